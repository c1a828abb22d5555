#include "VaroMint_Pro/settingspages/dock/PinnedListEdgeFade.h"

#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace varomint {

namespace {

const FeatheredEdgeMask kEdgeFade{.position = DockPosition::left,
                                  .fadeDistance = 14,
                                  .leadingFadeDistance = std::nullopt,
                                  .trailingFadeDistance = std::nullopt,
                                  .leadingFadeOpacity = 1,
                                  .trailingFadeOpacity = 1,
                                  .edgeResponse = 1.15};

}  // namespace

void PinnedListEdgeFade::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    QImage faded = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter mask(&faded);
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        kEdgeFade.paint(mask, QRectF(QPointF(0, 0), QSizeF(faded.size())));
    }
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, faded);
    painter->setWorldTransform(world);
}

}  // namespace varomint
