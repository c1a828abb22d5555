#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace varomint {

class DockMagnificationState;

// The thin bar beside a paging dock tile that shows the active item: a faint track and a
// brighter segment sliding along it, running across the dock. It is as long as the room the
// tile offers, shortened where the dock background's rounded ends would cut it.
struct IndicatorStrip {
    static constexpr double kPageThickness = 3;
    static constexpr double kPageLengthInset = 3;

    struct Layout {
        double inset = 0;          // of the track from each end of the available length
        double trackLength = 0;
        double segmentLength = 0;
        double segmentOffset = 0;  // from the start of the available length
        bool operator==(const Layout&) const = default;
    };

    // How the strip finds its length: a fixed one, or measured (and fitted to the rounded ends).
    struct Measuring {
        std::optional<double> fixedAvailableLength;
        bool usesRoundedDockAvailableLength = true;
        bool operator==(const Measuring&) const = default;
    };
    // While the dock magnifies the bar keeps the unmagnified icon's length as tiles grow
    // around it; at rest (no state, not magnifying, or paused) it measures its room again.
    static Measuring magnificationAware(const DockMagnificationState* state, double iconSize);

    int count = 0;
    int activeIndex = 0;
    bool isVerticalDock = false;
    double thickness = kPageThickness;
    double lengthInset = kPageLengthInset;

    // The length left of `measured` where the dock's rounded ends (radius `radius`, frame
    // `dockFrame`) cut into a strip centred at `stripCenter`; only when the bars are fitted
    // inside the dock background.
    double availableLength(double measured, bool roundedDockLength, bool sizeBarsInsideDockContainer,
                           const QRectF& dockFrame, QPointF stripCenter, double radius) const;
    // The same, a fixed length taken as it is.
    double availableLength(const Measuring& measuring, double measured, bool sizeBarsInsideDockContainer,
                           const QRectF& dockFrame, QPointF stripCenter, double radius) const;
    Layout layOut(double available) const;
    // Draws the strip centred in `rect` (the measured room; a vertical bar for a horizontal
    // dock), the segment `segmentOffset` along it (the animated value of the layout's).
    void paint(QPainter& painter, const QRectF& rect, double available, double segmentOffset,
               const QColor& primary, const QColor& secondary) const;
};

}  // namespace varomint
