#include "VaroMint_Pro/previews/cards/PreviewCardEffect.h"

#include "VaroMint_Pro/previews/cards/CardShadow.h"

#include <QPainter>

namespace varomint {

PreviewCardEffect::PreviewCardEffect(QWidget* card) : QGraphicsEffect(card), card_(card) {}

PreviewCardEffect::~PreviewCardEffect() = default;

void PreviewCardEffect::setCornerRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
}

void PreviewCardEffect::setHighlight(double highlight) {
    if (highlight == highlight_) return;
    highlight_ = highlight;
    update();
}

void PreviewCardEffect::setLayerOpacity(double opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    update();
}

QRectF PreviewCardEffect::boundingRectFor(const QRectF& rect) const {
    const double margin = CardShadow::kMargin;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void PreviewCardEffect::draw(QPainter* painter) {
    const QRectF card = sourceBoundingRect(Qt::LogicalCoordinates);
    if (card.isEmpty()) return;
    const double deviceScale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const CardShadow::Image shadow =
        CardShadow{(card.size() * deviceScale).toSize(), radius_, highlight_, deviceScale}.image();
    if (scale() == 1 && opacity_ == 1) {
        painter->drawPixmap(card.topLeft() + shadow.origin, shadow.pixmap);
        // Drawn where the painter stands: drawSource would add the card's offset a second time
        // when the panel is rendered into another painter.
        card_->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    painter->save();
    painter->setOpacity(painter->opacity() * opacity_);
    const QPointF centre = card.center();
    painter->translate(centre);
    painter->scale(scale(), scale());
    painter->translate(-centre);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, scale() != 1);
    painter->drawPixmap(card.topLeft() + shadow.origin, shadow.pixmap);
    painter->drawPixmap(offset, source);
    painter->restore();
}

}  // namespace varomint
