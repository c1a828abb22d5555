#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace platform {
class Screens;
}

namespace varomint {

// The displays as the platform reports them now; nothing is kept between calls. Frames and
// points are in screen coordinates (bottom-left origin), except the rectangles of
// screenWithLargestOverlap and overlapSummary, which are in window-server coordinates like the
// display bounds.
class ScreenLayout {
public:
    explicit ScreenLayout(platform::Screens& screens);

    QList<platform::Screen> screens() const;
    // "NSScreenNumber", 0 when missing.
    static quint32 displayID(const platform::Screen& screen);
    // The key every per-display setting of the screen is looked up by: its stable identifier
    // (vendor, model and serial joined by "-"; the display's UUID text stands in for a serial
    // that is 0 or shared with another connected display, its name when it has no UUID) and the
    // other forms entries of the same display may stand under. Worked out afresh.
    DisplayKey computeDisplayKey(const platform::Screen& screen) const;
    // Whether a connected display other than `display` has this vendor, model and serial.
    bool hasDuplicateDisplayIdentity(quint32 vendor, quint32 model, quint32 serial, quint32 display) const;

    // The screen of the main display, else the one at (0, 0), else the key screen, else the first.
    std::optional<platform::Screen> mainDisplayScreen() const;
    std::optional<platform::Screen> screenContainingPoint(QPointF point) const;
    // The frame cut at the top of the visible frame: without the menu bar, with the strips the
    // visible frame leaves to the system Dock.
    static QRectF frameBelowMenuBar(const platform::Screen& screen);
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
