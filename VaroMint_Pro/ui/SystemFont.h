#pragma once

#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <QFont>

#include <optional>

namespace varomint {

// The default size of a text style in points (device-independent pixels).
double systemFontSize(SystemTextStyle style);

// The system font at a size in points.
QFont systemFontOfSize(double pointSize, QFont::Weight weight = QFont::Normal);

// The system font of a text style at its default size; headline is bold unless a weight is given.
QFont systemFont(SystemTextStyle style, std::optional<QFont::Weight> weight = std::nullopt);

}  // namespace varomint
