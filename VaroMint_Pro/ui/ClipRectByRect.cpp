#include "VaroMint_Pro/ui/ClipRectByRect.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace varomint {

void drawClipRectByRect(QPainter& painter, const QRectF& bounds, const std::function<void()>& draw) {
    const QRegion clip = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    const QTransform device = painter.deviceTransform();
    if (clip.rectCount() <= 1 || device.type() > QTransform::TxTranslate) {
        draw();
        return;
    }
    const QRect onDevice = bounds.translated(device.dx(), device.dy()).toAlignedRect();
    for (const QRect& r : clip) {
        if (!r.intersects(onDevice)) continue;
        painter.save();
        painter.setClipRect(QRectF(r).translated(-device.dx(), -device.dy()), Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

}  // namespace varomint
