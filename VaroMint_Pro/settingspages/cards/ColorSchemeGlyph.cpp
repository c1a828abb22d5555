#include "VaroMint_Pro/settingspages/cards/ColorSchemeGlyph.h"

namespace varomint {

ColorSchemeGlyph::ColorSchemeGlyph(AppColorSchemeOverride /*scheme*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
