#pragma once

#include <QPointF>
#include <QRectF>

namespace quellarix {

// Between the window server's top-left coordinates and AppKit's bottom-left ones. A flip is
// its own inverse; the primary screen's height is read anew at every call.
class ScreenCoordinates {
public:
    ScreenCoordinates() = delete;

    // The main display's screen, else the screen at (0, 0), else the first; 0 with no screens.
    static double primaryScreenHeight();
    static QPointF flipPoint(QPointF point);
    static QRectF flipRect(const QRectF& rect);
    static QRectF flip(const QRectF& rect) { return flipRect(rect); }
};

}  // namespace quellarix
