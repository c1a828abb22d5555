#include "VaroMint_Pro/settingspages/cards/BackgroundStyleGlyph.h"

namespace varomint {

BackgroundStyleGlyph::BackgroundStyleGlyph(DockBackgroundStyle /*style*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
