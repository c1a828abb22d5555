#include "VaroMint_Pro/settingspages/cards/WidgetStyleGlyph.h"

namespace varomint {

WidgetStyleGlyph::WidgetStyleGlyph(bool /*card*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
