#include "VaroMint_Pro/settingspages/cards/SpacingSampleGlyph.h"

namespace varomint {

SpacingSampleGlyph::SpacingSampleGlyph(double /*spacing*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
