#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace varomint {

// The running indicator of a launching tile: a row of dots (one per window, at least one) or,
// with no dots, one bar with rounded ends, the whole of it fading between full and a quarter
// opacity for as long as the launch lasts (about 32 s at most).
struct LaunchingIndicatorPulse {
    static constexpr double kHalfCycle = 0.6;
    static constexpr double kRepeats = 26.666666;
    static constexpr double kLowOpacity = 0.25;

    QColor color;
    int dotCount = 1;
    double barLength = 0;
    double thickness = 3;
    double dotSize = 3;
    double dotSpacing = 3;
    bool isHorizontal = true;

    // The shapes in a view of `size`: dots, or the bar when there are no dots.
    QList<QRectF> shapes(QSizeF size) const;
    // The pulse's opacity `elapsed` seconds after it started at the global animation speed
    // `speed`; steady at 1 where the speed allows no animation and once the pulse ran out.
    static double opacity(double elapsed, double speed);
    void paint(QPainter& painter, QSizeF size, double opacity) const;
};

}  // namespace varomint
