#include "VaroMint_Pro/dock/view/row/FeatheredRowEffect.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace varomint {

FeatheredRowEffect::FeatheredRowEffect(QWidget* row)
    : QGraphicsEffect(row), row_(row), leadingDistance_(0, [this](double) { follow(); }),
      trailingDistance_(0, [this](double) { follow(); }), leadingOpacity_(0, [this](double) { follow(); }),
      trailingOpacity_(0, [this](double) { follow(); }) {
    setEnabled(false);
}

FeatheredEdgeMask FeatheredRowEffect::feathering() const {
    FeatheredEdgeMask f = mask_.feather();
    f.leadingFadeDistance = leadingDistance_.value();
    f.trailingFadeDistance = trailingDistance_.value();
    f.leadingFadeOpacity = leadingOpacity_.value();
    f.trailingFadeOpacity = trailingOpacity_.value();
    return f;
}

void FeatheredRowEffect::setMask(const OverflowFeatherMask& mask, const QRectF& maskedRow) {
    const bool same = placed_ && maskedRow == maskedRow_ && mask.feather() == mask_.feather() &&
                      mask.liveRect(maskedRow.size()) == mask_.liveRect(maskedRow_.size());
    mask_ = mask;
    maskedRow_ = maskedRow;
    if (same) return;
    const FeatheredEdgeMask target = mask.feather();
    const auto move = [this](AnimatedValue& value, double to) {
        if (placed_) value.spring(to, kEdgeSpring);
        else value.set(to);
    };
    move(leadingDistance_, target.leadingFadeDistance.value_or(target.fadeDistance));
    move(trailingDistance_, target.trailingFadeDistance.value_or(target.fadeDistance));
    move(leadingOpacity_, target.leadingFadeOpacity);
    move(trailingOpacity_, target.trailingFadeOpacity);
    placed_ = true;
    follow();
}

// On while an end fades or is still fading out; enabling or disabling repaints by itself.
void FeatheredRowEffect::follow() {
    const bool enable = (leadingOpacity_.value() > 0 || trailingOpacity_.value() > 0) && maskedRow_.width() >= 1 &&
                        maskedRow_.height() >= 1;
    if (enable != isEnabled()) setEnabled(enable);
    else if (enable) update();
}

void FeatheredRowEffect::applyMask(QPixmap& layer) const {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(maskedRow_.topLeft());
    // What lies outside the mask is cut off, as the hard clip did; inside, the mask's alpha stays.
    if (const std::optional<QRectF> live = mask_.liveRect(maskedRow_.size())) {
        QPainterPath outside;
        outside.addRect(QRectF(QPointF(0, 0), layer.deviceIndependentSize()).translated(-maskedRow_.topLeft()));
        QPainterPath kept;
        kept.addRect(*live);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(outside.subtracted(kept), Qt::transparent);
    }
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    mask_.paint(p, maskedRow_.size(), feathering());
}

void FeatheredRowEffect::draw(QPainter* painter) {
    if (!row_) return drawSource(painter);
    // Each tile is drawn on its own, at the origin of its own picture: Qt misplaces a child's
    // effect drawn inside a parent's effect, or rendered at an offset. The dock's tiles draw
    // through their magnification layers, which paint themselves; an effect that asks Qt for its
    // tile's picture gets none here, so a bare tile with such a look is not drawn while the row
    // fades.
    const qreal density = painter->device()->devicePixelRatio();
    const auto canvas = [density](QSize size) {
        QPixmap picture((QSizeF(size) * density).toSize());
        picture.setDevicePixelRatio(density);
        picture.fill(Qt::transparent);
        return picture;
    };
    QPixmap layer = canvas(row_->size());
    {
        QPainter onto(&layer);
        for (QObject* child : row_->children()) {
            auto* tile = qobject_cast<QWidget*>(child);
            if (!tile || tile->isWindow() || !tile->isVisibleTo(row_)) continue;
            // A tile's own effect may draw beyond it (a magnified icon).
            const QGraphicsEffect* own = tile->graphicsEffect();
            const QRect reach = own && own->isEnabled() ? own->boundingRect().toAlignedRect() : tile->rect();
            const QRect placed = reach.translated(tile->pos());
            if (!placed.intersects(row_->rect())) continue;  // scrolled out of the row
            QPixmap picture = canvas(reach.size());
            tile->render(&picture, QPoint(), QRegion(reach), QWidget::DrawChildren);
            onto.drawPixmap(placed.topLeft(), picture);
        }
    }
    applyMask(layer);
    painter->drawPixmap(QPointF(0, 0), layer);
}

}  // namespace varomint
