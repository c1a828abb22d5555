#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransformView.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransforms.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace varomint {

namespace {

// Draws the surface through the view's current transform, over a bounding rectangle that takes
// in the transformed drawing.
class TransformEffect : public QGraphicsEffect, public DrawingChangeListener {
public:
    TransformEffect(const MagnificationTransformView& view, QWidget* surface) : view_(view), surface_(surface) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        // Qt passes the rectangle in the surface's own or in its parent's coordinates, so the
        // drawing's reach is added as margins around it.
        const QRectF own(QPointF(0, 0), rect.size());
        const QRectF drawn = view_.drawnRect();
        return rect.adjusted(-std::max(0.0, own.left() - drawn.left()), -std::max(0.0, own.top() - drawn.top()),
                             std::max(0.0, drawn.right() - own.right()), std::max(0.0, drawn.bottom() - own.bottom()));
    }

    void follow() { updateBoundingRect(); }

    // DrawingChangeListener: a view on the surface changed its drawing.
    void drawingChanged() override {
        kept_.reset();
        ++changesTold_;
    }

protected:
    // Qt renders a widget effect's source anew on every draw (it keeps pictures only for
    // graphics items), and each render walks the whole window. The drawing moves on every frame
    // of a magnification while its content stays, so its picture is kept while the content's
    // views say when their drawing changes.
    void draw(QPainter* painter) override {
        const QPaintDevice* device = painter->device();
        const double dpr = device ? device->devicePixelRatio() : 1;
        bool keeps = contentReportsChanges();
        if (!keeps || !kept_ || kept_->devicePixelRatio != dpr) {
            kept_.reset();
            const quint64 told = changesTold_;
            QPoint offset;
            // Drawn without Qt's render pass where the surface's views can be.
            QPixmap drawing = surface_ ? pictureOfViewsUnder(*surface_, dpr) : QPixmap();
            if (drawing.isNull()) drawing = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
            if (drawing.isNull()) return;
            kept_ = Kept{std::move(drawing), offset, dpr};
            // A change told while the surface was drawn leaves the picture for this draw only.
            keeps = keeps && changesTold_ == told;
            if (keeps && !watching_ && surface_) {
                // What Qt draws anew without a report (a resize, a palette) drops the picture too.
                watchViewTree(*surface_, *this);
                watching_ = true;
            }
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setTransform(view_.currentTransform(), true);
        painter->drawPixmap(kept_->offset, kept_->drawing);
        painter->restore();
        if (!keeps) kept_.reset();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The surface moved along the row, or raised over its neighbours, draws as it did.
        const bool surfaceOnlyPlaced =
            watched == surface_ && (event->type() == QEvent::Move || event->type() == QEvent::ZOrderChange);
        if (!surfaceOnlyPlaced && drawsAnewInWatchedTree(*this, *watched, *event)) kept_.reset();
        return QGraphicsEffect::eventFilter(watched, event);
    }

private:
    struct Kept {
        QPixmap drawing;
        QPoint offset;
        double devicePixelRatio = 1;
    };

    // The surface (a flexible tile's container) draws nothing of its own: what shows is its views'.
    bool contentReportsChanges() const {
        return surface_ && !surface_->autoFillBackground() && everyViewUnderReportsDrawingChanges(*surface_);
    }

    const MagnificationTransformView& view_;
    QPointer<QWidget> surface_;
    std::optional<Kept> kept_;
    quint64 changesTold_ = 0;
    bool watching_ = false;
};

}  // namespace

MagnificationTransformView::MagnificationTransformView(MagnificationTransforms& transforms, DockPosition dockPosition,
                                                       QWidget* surface)
    : QObject(surface), transforms_(transforms), dockPosition_(dockPosition), surface_(surface),
      drawn_(target()), easeSession_(transforms.easeSession()) {
    surface_->setGraphicsEffect(new TransformEffect(*this, surface_));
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
