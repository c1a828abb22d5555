#pragma once

#include "VaroMint_Pro/settings/FontLineMetrics.h"

#include <QFont>

namespace varomint {

// Font measures of the preview cards; the fonts themselves come from ui/SystemFont.
namespace preview_card_fonts {

// The system font size and the small system font size, in points.
inline constexpr double kSystemFontSize = 13;
inline constexpr double kSmallSystemFontSize = 11;

FontLineMetrics lineMetrics(const QFont& font);

}  // namespace preview_card_fonts

}  // namespace varomint
