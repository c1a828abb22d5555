#include "VaroMint_Pro/weather/tile/WeatherTileLayout.h"

namespace varomint {

WeatherTileLayout WeatherTileLayout::forSize(QSizeF size, bool isVertical) {
    const double w = size.width(), h = size.height();
    const bool isLong = isVertical ? h > kLongRatio * w : w > kLongRatio * h;
    if (isVertical && h > kElongationRatio * w) return {Kind::tall, isLong};
    if (!isVertical && w > kElongationRatio * h) return {Kind::wide, isLong};
    return {Kind::compact, false};
}

}  // namespace varomint
