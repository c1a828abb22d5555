#include "Quellarix/model/WindowFillArea.h"

namespace quellarix {

QRectF frame(WindowFillArea area, const QRectF& visibleFrame) {
    const qreal minX = visibleFrame.x();
    const qreal minY = visibleFrame.y();
    const qreal w = visibleFrame.width();
    const qreal h = visibleFrame.height();
    const qreal midX = minX + w / 2;
    const qreal midY = minY + h / 2;
    switch (area) {
    case WindowFillArea::full: return visibleFrame;
    case WindowFillArea::leftHalf: return {minX, minY, w * 0.5, h};
    case WindowFillArea::rightHalf: return {midX, minY, w * 0.5, h};
    case WindowFillArea::topHalf: return {minX, midY, w, h * 0.5};
    case WindowFillArea::bottomHalf: return {minX, minY, w, h * 0.5};
    case WindowFillArea::topLeftQuarter: return {minX, midY, w * 0.5, h * 0.5};
    case WindowFillArea::topRightQuarter: return {midX, midY, w * 0.5, h * 0.5};
    case WindowFillArea::bottomLeftQuarter: return {minX, minY, w * 0.5, h * 0.5};
    case WindowFillArea::bottomRightQuarter: return {midX, minY, w * 0.5, h * 0.5};
    }
    return visibleFrame;
}

}  // namespace quellarix
