#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/ui/PointerState.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace platform {
class Screens;
}

namespace varomint {

// The screen functions the program shares. Frames and points are in screen coordinates
// (bottom-left origin), except the rectangles of screenWithLargestOverlap and overlapSummary,
// which are in window-server coordinates like the display bounds.
class ScreenFunctions {
public:
    explicit ScreenFunctions(platform::Screens& screens);

    QList<platform::Screen> screens() const;
    // "NSScreenNumber", 0 when missing.
    static quint32 displayID(const platform::Screen& screen);
    // Vendor, model and serial joined by "-"; the display's UUID text stands in for a serial
    // that is 0 or shared with another connected display, its name when it has no UUID.
    QString stableIdentifier(const platform::Screen& screen) const;
    // The screen of the main display, else the one at (0, 0), else the key screen, else the first.
    std::optional<platform::Screen> mainDisplayScreen() const;
    std::optional<platform::Screen> screenContainingPoint(QPointF point) const;
    // The screen under the pointer, else the main display's screen.
    std::optional<platform::Screen> screenUnderMouse(const PointerState& pointer) const;
    // The screen whose display bounds intersect `rect` with the largest area, the earlier on a
    // tie; none when none intersects.
    std::optional<platform::Screen> screenWithLargestOverlap(const QList<platform::Screen>& screens,
                                                             const QRectF& rect) const;
    QRectF displayBounds(const platform::Screen& screen) const;
    // "<name>#<number> frame=(x, y, w, h) visible=(…) cg=(…)".
    QString logDescription(const platform::Screen& screen) const;
    // "<name>#<number>=(bounds):area=<area>" per screen, joined by " | ".
    QString overlapSummary(const QRectF& rect) const;

    // "(x, y, w, h)", "(x, y)" and "(w, h)", each number with a decimal fraction.
    static QString describe(const QRectF& rect);
    static QString describe(QPointF point);
    static QString describe(QSizeF size);
    static QString describeNumber(double value);

private:
    platform::Screens& screens_;
};

}  // namespace varomint
