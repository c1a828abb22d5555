#pragma once

#include "VaroMint_Pro/settings/FontLineMetrics.h"

#include <QFont>

namespace varomint {

// The fonts the preview cards draw with, sized in points (one point is one device-independent
// pixel), so that measuring a card and drawing it agree whatever the desktop's font DPI.
namespace preview_card_fonts {

inline constexpr int kSystemFontSize = 13;
inline constexpr int kSmallSystemFontSize = 11;
inline constexpr int kSubheadlineSize = 11;
inline constexpr int kCaptionSize = 10;
inline constexpr int kLargeTitleSize = 26;

QFont systemFont(int pointSize, QFont::Weight weight = QFont::Normal);
FontLineMetrics lineMetrics(const QFont& font);

}  // namespace preview_card_fonts

}  // namespace varomint
