#include "VaroMint_Pro/settingspages/cards/RadiusSampleGlyph.h"

namespace varomint {

RadiusSampleGlyph::RadiusSampleGlyph(double /*radius*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
