#include "VaroMint_Pro/settingspages/cards/IndicatorGlyph.h"

namespace varomint {

IndicatorGlyph::IndicatorGlyph(RunningAppIndicatorStyle /*style*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
