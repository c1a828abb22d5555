#include "VaroMint_Pro/dock/view/row/FeatheredRowEffect.h"

#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/WidgetPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace varomint {

FeatheredRowEffect::FeatheredRowEffect(QWidget* row, std::function<void()> settled)
    : QGraphicsEffect(row), row_(row), settled_(std::move(settled)), progress_(1, [this](double progress) {
          follow();
          // Come to rest after moving: the room the way took can go.
          if (progress >= 1 && from_.rect != to_.rect && !retargeting_) {
              from_ = to_;
              if (settled_) settled_();
          }
      }) {
    setEnabled(false);
}

FeatheredRowEffect::Shape FeatheredRowEffect::shapeOf(const OverflowFeatherMask& mask, const QSizeF& rowSize) {
    const FeatheredEdgeMask f = mask.feather();
    return {f.leadingFadeDistance.value_or(f.fadeDistance), f.trailingFadeDistance.value_or(f.fadeDistance),
            f.leadingFadeOpacity, f.trailingFadeOpacity, mask.liveRect(rowSize)};
}

FeatheredRowEffect::Shape FeatheredRowEffect::shown() const {
    const double t = progress_.value();
    if (t >= 1) return to_;
    const auto at = [t](double from, double to) { return mix(from, to, t); };
    Shape s{at(from_.leadingDistance, to_.leadingDistance), at(from_.trailingDistance, to_.trailingDistance),
            at(from_.leadingOpacity, to_.leadingOpacity), at(from_.trailingOpacity, to_.trailingOpacity), to_.rect};
    // A row that was, or becomes, a point has no rectangle to move from.
    if (from_.rect && to_.rect)
        s.rect = QRectF(QPointF(at(from_.rect->left(), to_.rect->left()), at(from_.rect->top(), to_.rect->top())),
                        QPointF(at(from_.rect->right(), to_.rect->right()), at(from_.rect->bottom(), to_.rect->bottom())));
    return s;
}

FeatheredEdgeMask FeatheredRowEffect::feathering() const {
    const Shape s = shown();
    FeatheredEdgeMask f = mask_.feather();
    f.leadingFadeDistance = s.leadingDistance;
    f.trailingFadeDistance = s.trailingDistance;
    f.leadingFadeOpacity = s.leadingOpacity;
    f.trailingFadeOpacity = s.trailingOpacity;
    return f;
}

std::optional<QRectF> FeatheredRowEffect::maskRect() const { return shown().rect; }

std::optional<QRectF> FeatheredRowEffect::reach() const {
    const std::optional<QRectF> now = maskRect();
    if (!now || !to_.rect) return to_.rect;
    return now->united(*to_.rect);
}

void FeatheredRowEffect::setMask(const OverflowFeatherMask& mask, const QSizeF& rowSize,
                                 std::optional<int> easeSession) {
    const Shape target = shapeOf(mask, rowSize);
    const bool newEdges = mask.scrollEdges != mask_.scrollEdges;
    const bool newSession = easeSession && easeSession_ && *easeSession != *easeSession_;
    mask_ = mask;
    rowSize_ = rowSize;
    easeSession_ = easeSession;
    if (placed_ && target == to_) return;
    // The way on starts where the mask stands now.
    const Shape now = shown();
    from_ = now;
    to_ = target;
    if (!placed_ || (!newEdges && !newSession)) {
        from_ = target;
        progress_.set(1);
    } else {
        // Where the speed allows no animation the mask is there at once, with nothing to settle.
        retargeting_ = true;
        progress_.set(0);
        progress_.spring(1, newEdges ? kEdgeSpring : kRestSpring);
        retargeting_ = false;
        if (progress_.value() >= 1) from_ = to_;
    }
    placed_ = true;
    follow();
}

void FeatheredRowEffect::placeRow(QPointF topLeft) {
    if (topLeft == rowOrigin_) return;
    rowOrigin_ = topLeft;
    if (isEnabled()) update();
}

// On while an end fades or is still fading out, or the mask moves; enabling or disabling
// repaints by itself.
void FeatheredRowEffect::follow() {
    const Shape s = shown();
    const bool moving = progress_.value() < 1 && from_.rect != to_.rect;
    const bool enable = (s.leadingOpacity > 0 || s.trailingOpacity > 0 || moving) && rowSize_.width() >= 1 &&
                        rowSize_.height() >= 1;
    if (enable != isEnabled()) setEnabled(enable);
    else if (enable) update();
}

void FeatheredRowEffect::applyMask(QPixmap& layer) const {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rowOrigin_);
    const std::optional<QRectF> live = maskRect();
    // What lies outside the mask is cut off, as the hard clip did; inside, the mask's alpha stays.
    if (live) {
        QPainterPath outside;
        outside.addRect(QRectF(QPointF(0, 0), layer.deviceIndependentSize()).translated(-rowOrigin_));
        QPainterPath kept;
        kept.addRect(*live);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(outside.subtracted(kept), Qt::transparent);
    }
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    mask_.paint(p, rowSize_, feathering(), live);
}

void FeatheredRowEffect::draw(QPainter* painter) {
    if (!row_) return drawSource(painter);
    // Each tile is drawn apart (see WidgetPictures.h). The dock's tiles draw
    // through their magnification layers, which paint themselves; an effect that asks Qt for its
    // tile's picture gets none here, so a bare tile with such a look is not drawn while the row
    // fades.
    const qreal density = painter->device()->devicePixelRatio();
    QPixmap layer = transparentPicture(row_->size(), density);
    {
        QPainter onto(&layer);
        for (QWidget* tile : shownChildWidgets(*row_)) {
            // A tile's own effect may draw beyond it (a magnified icon).
            const QGraphicsEffect* own = tile->graphicsEffect();
            const QRect reach = own && own->isEnabled() ? own->boundingRect().toAlignedRect() : tile->rect();
            const QRect placed = reach.translated(tile->pos());
            if (!placed.intersects(row_->rect())) continue;  // scrolled out of the row
            onto.drawPixmap(placed.topLeft(), pictureOf(*tile, reach, density));
        }
    }
    applyMask(layer);
    painter->drawPixmap(QPointF(0, 0), layer);
}

}  // namespace varomint
