#pragma once

#include "VaroMint_Pro/settings/FontLineMetrics.h"
#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <QFont>

#include <optional>

namespace varomint {

// The system font size and the small system font size, in points.
inline constexpr double kSystemFontSize = 13;
inline constexpr double kSmallSystemFontSize = 11;

// The default size of a text style in points (device-independent pixels).
double systemFontSize(SystemTextStyle style);

// The system font at a size in points.
QFont systemFontOfSize(double pointSize, QFont::Weight weight = QFont::Normal);

// The system font of a text style at its default size; headline is bold unless a weight is given.
QFont systemFont(SystemTextStyle style, std::optional<QFont::Weight> weight = std::nullopt);

// The vertical metrics of `font` as it is drawn.
FontLineMetrics fontLineMetrics(const QFont& font);

}  // namespace varomint
