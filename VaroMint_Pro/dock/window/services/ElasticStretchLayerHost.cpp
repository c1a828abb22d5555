#include "VaroMint_Pro/dock/window/services/ElasticStretchLayerHost.h"

#include "VaroMint_Pro/dock/window/services/magnification/LayerHostTransforms.h"
#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"

#include <QGraphicsEffect>
#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

// Draws the host and its content through the stretch, over a bounding rectangle that takes in
// the stretched ends. A new stretch moves only the transform: the pictures the content keeps
// are composited again, not rebuilt.
class StretchEffect : public QGraphicsEffect {
public:
    explicit StretchEffect(const ElasticStretchLayerHost* host) : host_(host) {}

    // Qt passes the rectangle in the host's own or in its parent's coordinates, so the stretch
    // is added as margins around it.
    QRectF boundingRectFor(const QRectF& rect) const override {
        const QRectF own(host_->rect());
        const QRectF stretched = host_->stretchedRect();
        return rect.adjusted(-std::max(0.0, own.left() - stretched.left()), -std::max(0.0, own.top() - stretched.top()),
                             std::max(0.0, stretched.right() - own.right()),
                             std::max(0.0, stretched.bottom() - own.bottom()));
    }

    // Repaints the old and the new stretched area.
    void followStretch() { updateBoundingRect(); }

protected:
    void draw(QPainter* painter) override {
        if (host_->currentTransform().isIdentity()) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setTransform(host_->currentTransform(), true);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    const ElasticStretchLayerHost* host_;
};

}  // namespace

ElasticStretchLayerHost::ElasticStretchLayerHost(MagnificationCoordinator* coordinator, DockPosition dockPosition,
                                                 bool fillsBothAxes, std::optional<double> fixedCrossExtent,
                                                 QWidget* content, QWidget* parent)
    : QWidget(parent), position_(dockPosition), fillsBothAxes_(fillsBothAxes), fixedCrossExtent_(fixedCrossExtent),
      content_(content) {
    // The stretch is the host's own, like a layer transform, so it is drawn beyond the host's
    // rectangle rather than clipped at it.
    setGraphicsEffect(new StretchEffect(this));
    if (content_) content_->setParent(this);
    if (fixedCrossExtent_) {
        if (isHorizontal(position_)) setFixedHeight(qRound(*fixedCrossExtent_));
        else setFixedWidth(qRound(*fixedCrossExtent_));
    }
    if (coordinator) coordinator->registerStretchHost(this);
}

QTransform ElasticStretchLayerHost::stretchTransform(DockPosition position, double leading, double trailing,
                                                     const QSizeF& size, bool flipped) {
    const auto t = LayerHostTransforms::stretch(position, leading, trailing, size, {0, 0}, flipped);
    return t.value_or(QTransform());
}

void ElasticStretchLayerHost::applyStretch(double leading, double trailing) {
    leading_ = leading;
    trailing_ = trailing;
    updateTransform();
}

void ElasticStretchLayerHost::updateTransform() {
    const QTransform next = stretchTransform(position_, leading_, trailing_, size(), true);
    if (next == transform_) return;
    transform_ = next;
    if (auto* effect = dynamic_cast<StretchEffect*>(graphicsEffect())) effect->followStretch();
}

QSize ElasticStretchLayerHost::sizeHint() const {
    if (fillsBothAxes_) return {10, 10};
    return content_ ? content_->sizeHint() : QSize(10, 10);
}

void ElasticStretchLayerHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
    updateTransform();
}

}  // namespace varomint
