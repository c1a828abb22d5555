#include "VaroMint_Pro/filetray/footer/FooterZoneSlotEntrance.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

FooterZoneSlotEntrance::FooterZoneSlotEntrance(bool scales, QObject* parent) : QGraphicsEffect(parent), scales_(scales) {}

void FooterZoneSlotEntrance::setAppearance(double appearance) {
    appearance = std::clamp(appearance, 0.0, 1.0);
    if (appearance == appearance_) return;
    appearance_ = appearance;
    update();
}

void FooterZoneSlotEntrance::draw(QPainter* painter) {
    if (appearance_ <= 0) return;
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset);
    const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
    const QRectF at(QPointF(offset), size);
    const double scale = scales_ ? kEnterScale + (1 - kEnterScale) * appearance_ : 1.0;
    painter->save();
    painter->setOpacity(painter->opacity() * appearance_);
    painter->translate(at.center());
    painter->scale(scale, scale);
    painter->drawPixmap(QPointF(-size.width() / 2, -size.height() / 2), picture);
    painter->restore();
}

}  // namespace varomint
