#pragma once

#include <QSizeF>

namespace varomint {

// How the weather tile arranges its texts for its size and the dock's orientation.
struct WeatherTileLayout {
    enum class Kind { compact, wide, tall };

    static constexpr double kElongationRatio = 1.4;
    static constexpr double kLongRatio = 2.5;

    Kind kind = Kind::compact;
    // A wide or tall tile that shows the condition text too.
    bool isLong = false;

    // Wide only on a horizontal dock and tall only on a vertical one, each when the long side is
    // more than 1.4 times the short one; long beyond 2.5 times. All comparisons are strict.
    static WeatherTileLayout forSize(QSizeF size, bool isVertical);

    bool operator==(const WeatherTileLayout&) const = default;
};

}  // namespace varomint
