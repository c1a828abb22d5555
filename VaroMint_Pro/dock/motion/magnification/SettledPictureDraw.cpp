#include "VaroMint_Pro/dock/motion/magnification/SettledPictureDraw.h"

#include <QPainter>
#include <QtMath>

namespace varomint {

void SettledPictureDraw::draw(QPainter& painter, const QRectF& target, const QPixmap& picture) {
    drewKept_ = false;
    const QRectF source(picture.rect());
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        pictureKey_ = 0;
        kept_ = QPixmap();
        painter.drawPixmap(target, picture, source);
        return;
    }
    // What the scaled drawing gives depends on the target's size and where it falls within a
    // device pixel, not on which pixel: a tile the row moves by whole pixels keeps its drawing.
    const QRectF onDevice = target.translated(device.dx(), device.dy());
    const QPointF origin(std::floor(onDevice.left()), std::floor(onDevice.top()));
    const QRectF within = onDevice.translated(-origin);
    const bool settled = picture.cacheKey() == pictureKey_ && within == withinPixel_;
    pictureKey_ = picture.cacheKey();
    withinPixel_ = within;
    if (!settled) {
        kept_ = QPixmap();
        painter.drawPixmap(target, picture, source);
        return;
    }
    // Over a clear picture, source-over leaves every drawn pixel as it came.
    if (kept_.isNull()) {
        const QSize size(int(std::ceil(within.right())), int(std::ceil(within.bottom())));
        if (size.isEmpty()) return;
        kept_ = QPixmap(size);
        kept_.fill(Qt::transparent);
        QPainter p(&kept_);
        p.setRenderHints(painter.renderHints());
        p.drawPixmap(within, picture, source);
    }
    painter.drawPixmap(origin - QPointF(device.dx(), device.dy()), kept_);
    drewKept_ = true;
}

}  // namespace varomint
