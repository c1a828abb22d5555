#pragma once

#include <QColor>

namespace varomint {

// The value the fraction `t` of the way from `from` to `to` (an opacity, a blur, an offset).
constexpr double mix(double from, double to, double t) { return from + (to - from) * t; }

// The colour the fraction `t` of the way from `from` to `to`, alpha included.
QColor mixed(const QColor& from, const QColor& to, double t);

// The colour at `opacity` of its own alpha.
QColor withOpacity(QColor color, double opacity);

// The colour with its alpha replaced by `alpha` (0...1).
QColor withAlpha(QColor color, double alpha);

// The 8-bit level an opacity (0...1) is drawn at: an animation step that leaves the level of
// every opacity a drawing uses where it was changes none of its pixels.
constexpr int opacityLevel(double opacity) {
    const double clamped = opacity < 0 ? 0 : opacity > 1 ? 1 : opacity;
    return int(clamped * 255 + 0.5);
}

}  // namespace varomint
