#pragma once

#include <QRectF>

namespace quellarix {

// The screen areas a window can be made to fill.
enum class WindowFillArea {
    full,
    leftHalf,
    rightHalf,
    topHalf,
    bottomHalf,
    topLeftQuarter,
    topRightQuarter,
    bottomLeftQuarter,
    bottomRightQuarter,
};

// The area's rectangle within a visible frame, both in screen coordinates (origin bottom left,
// y up, so the top half starts at the middle). No rounding.
QRectF frame(WindowFillArea area, const QRectF& visibleFrame);

}  // namespace quellarix
