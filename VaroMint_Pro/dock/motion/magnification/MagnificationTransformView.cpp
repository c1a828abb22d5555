#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransformView.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransforms.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace varomint {

namespace {

// Draws the surface through the view's current transform, over a bounding rectangle that takes
// in the transformed drawing.
class TransformEffect : public QGraphicsEffect {
public:
    explicit TransformEffect(const MagnificationTransformView& view) : view_(view) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        // Qt passes the rectangle in the surface's own or in its parent's coordinates, so the
        // drawing's reach is added as margins around it.
        const QRectF own(QPointF(0, 0), rect.size());
        const QRectF drawn = view_.drawnRect();
        return rect.adjusted(-std::max(0.0, own.left() - drawn.left()), -std::max(0.0, own.top() - drawn.top()),
                             std::max(0.0, drawn.right() - own.right()), std::max(0.0, drawn.bottom() - own.bottom()));
    }

    void follow() { updateBoundingRect(); }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap drawing = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (drawing.isNull()) return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setTransform(view_.currentTransform(), true);
        painter->drawPixmap(offset, drawing);
        painter->restore();
    }

private:
    const MagnificationTransformView& view_;
};

}  // namespace

MagnificationTransformView::MagnificationTransformView(MagnificationTransforms& transforms, DockPosition dockPosition,
                                                       QWidget* surface)
    : QObject(surface), transforms_(transforms), dockPosition_(dockPosition), surface_(surface),
      drawn_(target()), easeSession_(transforms.easeSession()) {
    surface_->setGraphicsEffect(new TransformEffect(*this));
    connect(&transforms_, &MagnificationTransforms::changed, this, &MagnificationTransformView::follow);
}

MagnificationTransformView::~MagnificationTransformView() {
    rest_.stop();
    if (surface_) surface_->setGraphicsEffect(nullptr);
}

void MagnificationTransformView::setDockPosition(DockPosition dockPosition) {
    if (dockPosition == dockPosition_) return;
    dockPosition_ = dockPosition;
    redraw();
}

MagnificationTransformView::Drawn MagnificationTransformView::target() const {
    return {transforms_.renderScale(), transforms_.renderNudge(), transforms_.renderTilt(),
            transforms_.renderBounceOffset(), transforms_.renderBounceRotation()};
}

QTransform MagnificationTransformView::currentTransform() const {
    if (!surface_) return {};
    return MagnificationTransforms::renderTransform(dockPosition_, QSizeF(surface_->size()), drawn_.scale,
                                                   drawn_.nudge, drawn_.tilt, drawn_.bounceOffset,
                                                   drawn_.bounceRotation);
}

QRectF MagnificationTransformView::drawnRect() const {
    return surface_ ? currentTransform().mapRect(QRectF(surface_->rect())) : QRectF();
}

void MagnificationTransformView::follow() {
    if (transforms_.isNearest() != nearest_) {
        nearest_ = transforms_.isNearest();
        // The nearest tile draws over its neighbours.
        if (nearest_ && surface_) surface_->raise();
    }
    const Drawn to = target();
    // Only an update that ended a magnification animates: the frame loop's own updates are
    // already one per frame.
    if (transforms_.easeSession() != easeSession_) {
        easeSession_ = transforms_.easeSession();
        const std::optional<SpringCurve> spring =
            scaledSpring(SpringCurve(kRestResponse, 1), currentAnimationSpeed());
        if (spring) {
            const Drawn from = drawn_;
            rest_.start(*spring, [this, from, to](double p) {
                const auto mix = [p](double a, double b) { return a + (b - a) * p; };
                drawn_ = {mix(from.scale, to.scale), mix(from.nudge, to.nudge), mix(from.tilt, to.tilt),
                          mix(from.bounceOffset, to.bounceOffset), mix(from.bounceRotation, to.bounceRotation)};
                redraw();
            });
            return;
        }
    }
    rest_.stop();
    drawn_ = to;
    redraw();
}

void MagnificationTransformView::redraw() {
    if (!surface_) return;
    if (auto* effect = dynamic_cast<TransformEffect*>(surface_->graphicsEffect())) effect->follow();
    surface_->update();
}

}  // namespace varomint
