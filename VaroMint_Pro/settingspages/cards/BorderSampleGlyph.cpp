#include "VaroMint_Pro/settingspages/cards/BorderSampleGlyph.h"

namespace varomint {

BorderSampleGlyph::BorderSampleGlyph(double /*opacity*/, double /*width*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
