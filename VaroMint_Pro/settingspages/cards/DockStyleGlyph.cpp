#include "VaroMint_Pro/settingspages/cards/DockStyleGlyph.h"

namespace varomint {

DockStyleGlyph::DockStyleGlyph(DockStyle /*style*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
