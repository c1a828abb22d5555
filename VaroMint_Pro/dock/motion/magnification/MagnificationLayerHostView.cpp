#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"

#include "VaroMint_Pro/dock/motion/magnification/ContentsScaleBoost.h"
#include "VaroMint_Pro/dock/motion/magnification/LayerHostTransforms.h"
#include "VaroMint_Pro/dock/motion/effects/IconEffectsPainter.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// The spring a layer host commits its transforms with: damping 26, stiffness 300, mass 1.
const SpringCurve kCommitSpring = SpringCurve::physical(1, 300, 26);

std::optional<double> positiveExtent(int value) {
    if (value > 0) return double(value);
    return std::nullopt;
}

// `rect` moved so that its top left falls on a whole pixel of the device `device` maps to.
QRectF onWholeDevicePixels(const QRectF& rect, const QTransform& device) {
    if (device.type() > QTransform::TxScale) return rect;
    bool invertible = false;
    const QTransform back = device.inverted(&invertible);
    if (!invertible) return rect;
    const QPointF at = device.map(rect.topLeft());
    return QRectF(back.map(QPointF(std::round(at.x()), std::round(at.y()))), rect.size());
}

// Draws the host through its layer, on the widget that shows it, over a bounding rectangle that
// takes in the transformed drawing; the widget's own painting and its children's are replaced.
class LayerEffect : public QGraphicsEffect {
public:
    LayerEffect(MagnificationLayerHostView* host, QWidget* surface) : host_(host), surface_(surface) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        // Qt passes the rectangle in the surface's own or in its parent's coordinates, so the
        // drawing's reach is added as margins around it.
        const QPointF offset = host_ == surface_ ? QPointF() : QPointF(host_->mapTo(surface_, QPoint(0, 0)));
        const QRectF own(surface_->rect());
        const QRectF drawn = host_->drawnRect().translated(offset);
        return rect.adjusted(-std::max(0.0, own.left() - drawn.left()), -std::max(0.0, own.top() - drawn.top()),
                             std::max(0.0, drawn.right() - own.right()), std::max(0.0, drawn.bottom() - own.bottom()));
    }

    // The drawing's reach moved. Qt's own notice of that (updateBoundingRect) repaints the whole
    // parent, for a dock's background the whole window, on every frame of a stretch: only where
    // the drawing was and is now is drawn again, as part of the parent's repaint (which draws the
    // surface there too, so the surface needs no repaint of its own: each widget marked dirty costs
    // Qt a pass over its siblings at every frame).
    void follow() {
        QWidget* parent = surface_->parentWidget();
        if (!parent) {
            updateBoundingRect();
            surface_->update();
            return;
        }
        const QRect now = boundingRectFor(QRectF(surface_->geometry())).toAlignedRect();
        parent->update(QRegion(now) + (reached_.isNull() ? QRect() : reached_));
        reached_ = now;
    }

protected:
    void draw(QPainter* painter) override {
        // A repaint the content asks for covers only its own, unmagnified area: the magnified
        // drawing beyond it would keep the frame before (a page's old look around the new one).
        // Such a partial drawing is followed by one of the whole reach; that one asks for no
        // other, so a reach the window always clips cannot start a loop. A layer drawn as laid
        // out puts the content's pixels where Qt repaints them, so it needs none; nor does a
        // part drawn again wholly beside the content's area, which is another drawing's.
        const QRectF reach = boundingRectFor(QRectF(surface_->rect()));
        // Qt hands a widget's effect the area to draw as the paint engine's system clip.
        const QRegion drawn = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
        const QRect deviceReach = painter->deviceTransform().mapRect(reach).toAlignedRect();
        const bool partial = (!drawn.isEmpty() && !(QRegion(deviceReach) - drawn).isEmpty()) ||
                             (painter->hasClipping() && !painter->clipBoundingRect().contains(reach));
        const QPoint hostOffset = host_ == surface_ ? QPoint() : host_->mapTo(surface_, QPoint(0, 0));
        painter->save();
        painter->translate(hostOffset);
        const QRegion area = partial ? hostArea(*painter, drawn) : QRegion();
        if (partial && !followingUp_ && !host_->drawsAsLaidOut() && host_->mayBringNewDrawing(area)) {
            followingUp_ = true;
            QMetaObject::invokeMethod(surface_, "update", Qt::QueuedConnection);
        } else {
            followingUp_ = false;
        }
        host_->paintLayer(*painter, area);
        painter->restore();
    }

private:
    // The drawn device area in the coordinates of the painter (the host's), taking in every
    // partly covered point; empty when it cannot be mapped back.
    static QRegion hostArea(const QPainter& painter, const QRegion& device) {
        bool invertible = false;
        const QTransform back = painter.deviceTransform().inverted(&invertible);
        if (!invertible || device.isEmpty()) return {};
        QRegion area;
        for (const QRect& r : device) area += back.mapRect(QRectF(r)).toAlignedRect();
        return area;
    }

    MagnificationLayerHostView* host_;
    QWidget* surface_;
    QRect reached_;  // in the parent's coordinates, at the last follow()
    bool followingUp_ = false;
};

}  // namespace

MagnificationLayerHostView::MagnificationLayerHostView(QWidget* parent) : QWidget(parent) {
    drawOn(this);
    layer_.bounds = size();
    layer_.onPresentationChanged = [this] { presentationChanged(); };
}

MagnificationLayerHostView::~MagnificationLayerHostView() {
    layer_.onPresentationChanged = {};
    crossfade_.stop();
    // The effect calls back into this view; ~QWidget would run it on a half-destroyed object.
    if (surface_) surface_->setGraphicsEffect(nullptr);
}

void MagnificationLayerHostView::drawOn(QWidget* surface) {
    if (surface_ == surface) return;
    if (surface_) surface_->setGraphicsEffect(nullptr);
    surface_ = surface;
    if (surface_) surface_->setGraphicsEffect(new LayerEffect(this, surface_));
}

void MagnificationLayerHostView::setRootView(QWidget* content, bool measureNow) {
    // The same content again draws as it did: its own changes are told or repainted as they come.
    const bool newContent = content_ != content;
    if (newContent) {
        if (content_) {
            content_->deleteLater();
        }
        content_ = content;
        if (content_) {
            content_->setParent(this);
            content_->setGeometry(rect());
            content_->show();
            if (contentReportsDrawingChanges_) watchContentTree(content_);
            // A different earlier boost reaches the new content's own pictures at once.
            if (ContentsScaleBoost::isBoosted(contentsScaleBoost_))
                ContentsScaleBoost::applyToViews(content_, targetRenderScale());
        }
    }
    cachedIdealSizeIsStale_ = true;
    if (newContent) invalidateContentPicture();
    if (measureNow) refreshCachedIdealSize();
}

MagnificationLayerHostView::IdealSize MagnificationLayerHostView::idealSize() const {
    if (usesCachedIdealSize) {
        if (cachedIdealSizeIsStale_) refreshCachedIdealSize();
        return cachedIdealSize_;
    }
    if (!content_) return {};
    const QSize hint = content_->sizeHint();
    return {positiveExtent(hint.width()), positiveExtent(hint.height())};
}

void MagnificationLayerHostView::refreshCachedIdealSize() const {
    if (content_) {
        const QSize hint = content_->sizeHint();
        cachedIdealSize_ = {positiveExtent(hint.width()), positiveExtent(hint.height())};
    } else {
        cachedIdealSize_ = {};
    }
    cachedIdealSizeIsStale_ = false;
}

void MagnificationLayerHostView::updateContentCrossfade(const QVariant& key, double duration) {
    if (!key.isValid()) {
        lastCrossfadeKey_ = QVariant();
        return;
    }
    if (lastCrossfadeKey_.isValid() && lastCrossfadeKey_ != key && duration > 0 && content_) {
        ensurePicture(contentReportsNow());
        fadeFrom_ = picture_;
        // The fade goes to the content as it draws now.
        invalidateContentPicture();
        fadeProgress_ = 0;
        crossfade_.start(seconds(duration), TimingCurve::easeInOut(), [this](double p) {
            fadeProgress_ = p;
            requestRepaint();
        });
    }
    lastCrossfadeKey_ = key;
}

void MagnificationLayerHostView::commitTransform(const QTransform& transform, bool animated, const QString& key) {
    const bool spring = animated && !skipsAnimation(currentAnimationSpeed());
    if (layer_.hasAnimation(key) && appliedAnimated_ && layer_.transform() == transform) {
        layer_.setTransform(transform);
        return;
    }
    appliedAnimated_ = spring;
    const QTransform from = layer_.presentationTransform();
    layer_.removeAnimation(key);
    if (spring) {
        if (const auto scaled = scaledSpring(kCommitSpring, currentAnimationSpeed()))
            layer_.addTransformSpring(key, from, transform, *scaled);
    }
    layer_.setTransform(transform);
}

void MagnificationLayerHostView::setStretch(double leading, double trailing, DockPosition dockPosition, bool animated) {
    appliedTransform_ = {MagnificationAppliedTransform::Kind::stretch, {}, leading, trailing, NudgeEdge::leading,
                         dockPosition};
    const auto t = LayerHostTransforms::stretch(dockPosition, leading, trailing, size(), layer_.anchorPoint,
                                                parentIsFlipped());
    if (t) commitTransform(*t, animated, QStringLiteral("elasticRest"));
}

void MagnificationLayerHostView::setNudge(NudgeEdge edge, double leading, double trailing, DockPosition dockPosition,
                                          bool animated) {
    appliedTransform_ = {MagnificationAppliedTransform::Kind::nudge, {}, leading, trailing, edge, dockPosition};
    commitTransform(LayerHostTransforms::nudge(edge, dockPosition, leading, trailing, parentIsFlipped()), animated,
                    QStringLiteral("elasticNudge"));
}

void MagnificationLayerHostView::setIconTransform(const IconMagnificationValues& values, bool animated) {
    setRenderSyncActive(values.scale > ContentsScaleBoost::kThreshold);
    appliedTransform_ = {MagnificationAppliedTransform::Kind::icon, values, 0, 0, NudgeEdge::leading,
                         values.dockPosition};
    const auto t = LayerHostTransforms::icon(values, size(), layer_.anchorPoint, parentIsFlipped());
    if (t) commitTransform(*t, animated, QStringLiteral("magnificationRest"));
}

void MagnificationLayerHostView::applyStoredTransform(bool animated) {
    const MagnificationAppliedTransform stored = appliedTransform_;
    switch (stored.kind) {
    case MagnificationAppliedTransform::Kind::icon: setIconTransform(stored.icon, animated); break;
    case MagnificationAppliedTransform::Kind::stretch:
        setStretch(stored.leading, stored.trailing, stored.dockPosition, animated);
        break;
    case MagnificationAppliedTransform::Kind::nudge:
        setNudge(stored.edge, stored.leading, stored.trailing, stored.dockPosition, animated);
        break;
    case MagnificationAppliedTransform::Kind::none: break;
    }
}

void MagnificationLayerHostView::setContentsScaleBoost(double boost) {
    const double previous = contentsScaleBoost_;
    contentsScaleBoost_ = boost;
    if (boost == previous || !content_) return;
    // Lowering the boost to 1 renders at the plain window density again.
    ContentsScaleBoost::applyToViews(content_, targetRenderScale());
    requestRepaint();
}

void MagnificationLayerHostView::setRenderSyncActive(bool active) {
    if (active == renderSyncActive_) return;
    if (active && !ContentsScaleBoost::isBoosted(contentsScaleBoost_)) return;
    renderSyncActive_ = active;
    if (!active) {
        if (content_) ContentsScaleBoost::applyRenderDensity(content_, false, 0);
        renderSyncObserver_.cancel();
        return;
    }
    if (content_) {
        ContentsScaleBoost::applyToViews(content_, targetRenderScale());
        ContentsScaleBoost::applyRenderDensity(content_, true, targetRenderScale());
        invalidateContentPicture();
    }
    if (continuousRenderSync && !renderSyncObserver_.isActive()) {
        QPointer<MagnificationLayerHostView> self(this);
        renderSyncObserver_ = platform::Platform::current().executor().addBeforeWaitingObserver(
            kRenderSyncOrder, [self] {
                if (self) self->syncRender();
            });
    }
}

void MagnificationLayerHostView::syncRender() {
    if (!content_ || !ContentsScaleBoost::isBoosted(contentsScaleBoost_)) return;
    const double scale = targetRenderScale();
    ContentsScaleBoost::applyToViews(content_, scale);
    // Drawn at another density than the boost asks for now (a new window, say): render again.
    if (!picture_.isNull() && ContentsScaleBoost::needsRescale(picture_.devicePixelRatio(), scale))
        invalidateContentPicture();
}

void MagnificationLayerHostView::invalidateContentPicture() {
    pictureStale_ = true;
    requestRepaint();
}

void MagnificationLayerHostView::setContentReportsDrawingChanges(bool reports) {
    if (reports == contentReportsDrawingChanges_) return;
    contentReportsDrawingChanges_ = reports;
    if (reports && content_) watchContentTree(content_);
    invalidateContentPicture();
}

void MagnificationLayerHostView::setContentReportsOnlyWhenEveryViewDoes(bool onlyThen) {
    if (onlyThen == reportsOnlyWhenEveryViewDoes_) return;
    reportsOnlyWhenEveryViewDoes_ = onlyThen;
    invalidateContentPicture();
}

bool MagnificationLayerHostView::contentReportsNow() const {
    if (!contentReportsDrawingChanges_) return false;
    // Asked on every paint: the views a content holds change with it, and so may their effects.
    return !reportsOnlyWhenEveryViewDoes_ || !content_ || everyViewReportsDrawingChanges(*content_);
}

void MagnificationLayerHostView::drawingChanged() { drawingChanged_ = true; }

bool MagnificationLayerHostView::viewsReportDrawingChanges() const { return contentReportsNow(); }

void MagnificationLayerHostView::watchContentTree(QWidget* widget) { watchViewTree(*widget, *this); }

bool MagnificationLayerHostView::eventFilter(QObject* watched, QEvent* event) {
    // What Qt delivers as a render starts (the moves and resizes still pending) is in that render.
    if (contentReportsDrawingChanges_ && drawsAnewInWatchedTree(*this, *watched, *event) && !rendering_)
        drawingChanged_ = true;
    return QWidget::eventFilter(watched, event);
}

void MagnificationLayerHostView::requestRepaint() {
    if (surface_) surface_->update();
}

double MagnificationLayerHostView::windowBackingScaleFactor() const { return backingScale().value_or(0); }

std::optional<double> MagnificationLayerHostView::backingScale() const {
    // A host that is not inside a shown window has no backing store yet.
    const QWidget* top = window();
    if (!top || top == this || !top->windowHandle()) return std::nullopt;
    return top->windowHandle()->devicePixelRatio();
}

double MagnificationLayerHostView::targetRenderScale() const {
    return ContentsScaleBoost::boostScale(contentsScaleBoost_, backingScale());
}

QPixmap MagnificationLayerHostView::renderContent(QPixmap reuse) const {
    const double scale = targetRenderScale();
    const QSize pixels = (QSizeF(size()) * scale).toSize();
    if (!content_ || pixels.isEmpty()) return {};
    // A hovered tile is rendered on every frame of its hover: the same pixels take the new
    // drawing (one still shown elsewhere, a crossfade's start, is copied as it is painted on).
    QPixmap picture = reuse.size() == pixels ? std::move(reuse) : QPixmap(pixels);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    renderViewTree(*content_, picture, QRegion());
    return picture;
}

void MagnificationLayerHostView::renderContentInto(const QRegion& area) {
    const QRegion within = area & rect();
    if (within.isEmpty() || picture_.isNull() || !content_ || picture_.size() != (QSizeF(size()) * picture_.devicePixelRatio()).toSize() ||
        ContentsScaleBoost::needsRescale(picture_.devicePixelRatio(), targetRenderScale())) {
        pictureStale_ = true;
        return;
    }
    {
        QPainter clear(&picture_);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : within) clear.fillRect(r, Qt::transparent);
    }
    const QScopedValueRollback<bool> rendering(rendering_, true);
    renderViewTree(*content_, picture_, within);
}

void MagnificationLayerHostView::ensurePicture(bool contentReports) {
    // A content that says when its drawing changes is rendered again only then, enlarged or not.
    const bool continuous = renderSyncActive_ && continuousRenderSync && !contentReports;
    if (!pictureStale_ && !continuous && !picture_.isNull() &&
        !ContentsScaleBoost::needsRescale(picture_.devicePixelRatio(), targetRenderScale()))
        return;
    // Cleared first: a change the content tells while it renders is drawn at the next paint.
    drawingChanged_ = false;
    const QScopedValueRollback<bool> rendering(rendering_, true);
    picture_ = renderContent(std::move(picture_));
    pictureStale_ = false;
}

void MagnificationLayerHostView::setReflection(const std::optional<MagnificationLayerReflection>& reflection,
                                               DockPosition position, double outwardInset) {
    if (reflection == reflection_ && position == reflectionDockPosition_ && outwardInset == reflectionOutwardInset_)
        return;
    reflection_ = reflection;
    reflectionDockPosition_ = position;
    reflectionOutwardInset_ = outwardInset;
    updateReflection();
}

// Empty bounds keep the geometry they had.
void MagnificationLayerHostView::updateReflection() {
    if (!reflection_) {
        reflectionGeometry_.reset();
    } else if (auto g = IconReflectionGeometry::resolve(QSizeF(size()), *reflection_, reflectionDockPosition_,
                                                        reflectionOutwardInset_, parentIsFlipped())) {
        reflectionGeometry_ = std::move(g);
    }
    presentationChanged();
}

void MagnificationLayerHostView::setReflectionHop(double hop) {
    if (hop == reflectionHop_) return;
    reflectionHop_ = hop;
    if (reflectionGeometry_) presentationChanged();
}

QRectF MagnificationLayerHostView::drawnRect() const {
    QRectF drawn(rect());
    if (reflectionGeometry_) {
        const QTransform hop = reflectionGeometry_->horizontal ? QTransform::fromTranslate(0, reflectionHop_)
                                                               : QTransform::fromTranslate(reflectionHop_, 0);
        drawn = drawn.united((reflectionGeometry_->instanceTransform * hop).mapRect(QRectF(rect())));
    }
    return layer_.paintTransform().mapRect(drawn);
}

bool MagnificationLayerHostView::mayBringNewDrawing(const QRegion& area) const {
    if (contentReportsNow()) return drawingChanged_ || pictureStale_ || !reportedAtLastPaint_;
    return area.isEmpty() || area.intersects(rect());
}

bool MagnificationLayerHostView::drawsAsLaidOut() const {
    return layer_.paintTransform().isIdentity() && !reflectionGeometry_ && !crossfade_.isRunning();
}

void MagnificationLayerHostView::paintLayer(QPainter& painter, const QRegion& changed) {
    // A repaint the layer did not ask for comes from the content (or the window): the picture
    // is rendered again, only where it was asked for when that is known. The content asks in its
    // own, unmagnified rectangle, so only that part of a transformed layer's picture can have
    // changed; the rest of what is drawn again there is another drawing's. One that only moves
    // the layer draws the picture it has.
    // A content that says when its drawing changes keeps its picture through every other repaint;
    // its change is drawn in the next such repaint, which takes in every area asked for since.
    const bool reports = contentReportsNow();
    if (reports && !reportedAtLastPaint_) drawingChanged_ = true;
    reportedAtLastPaint_ = reports;
    if (!transformOnlyRepaint_ && (drawingChanged_ || !reports)) {
        if (changed.isEmpty() || pictureStale_) pictureStale_ = true;
        else if (const QRegion own = changed & rect(); !own.isEmpty()) {
            // Cleared first: a change the content tells while it renders is drawn at the next paint.
            drawingChanged_ = false;
            renderContentInto(own);
        }
    }
    transformOnlyRepaint_ = false;
    ensurePicture(reports);
    if (picture_.isNull()) return;
    if (reflectionGeometry_) {
        // The copy goes through the same transform as the icon, additive effects included.
        const QPointF anchor(width() * layer_.anchorPoint.x(), height() * layer_.anchorPoint.y());
        const IconEffectsPainter reflected{
            .bounds = QSizeF(size()),
            .anchorPoint = layer_.anchorPoint,
            .layerTransform = QTransform::fromTranslate(anchor.x(), anchor.y()) * layer_.paintTransform() *
                              QTransform::fromTranslate(-anchor.x(), -anchor.y()),
            .effects = {.reflectionBounce = reflectionHop_, .horizontal = isHorizontal(reflectionDockPosition_)},
            .reflection = reflectionGeometry_};
        painter.save();
        if (crossfade_.isRunning() && !fadeFrom_.isNull()) {
            painter.setOpacity(1 - fadeProgress_);
            reflected.paint(painter, fadeFrom_);
            painter.setOpacity(fadeProgress_);
        }
        reflected.paint(painter, picture_);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform transform = layer_.paintTransform();
    QRectF target(rect());
    // Magnification is mostly a scale and a move: drawn into the mapped rectangle, the picture
    // takes the raster engine's scaling path instead of a transformed fetch per pixel. A layer
    // only moved (a tile beyond the magnification's reach, pushed aside by it) stands on whole
    // device pixels: it is copied from its kept drawing as it goes, not sampled again from its
    // boosted picture at every fraction of a pixel it passes, and stays as sharp as at rest.
    if (transform.type() == QTransform::TxTranslate)
        target = onWholeDevicePixels(transform.mapRect(target), painter.deviceTransform());
    else if (transform.type() <= QTransform::TxScale) target = transform.mapRect(target);
    else painter.setTransform(transform, true);
    if (crossfade_.isRunning() && !fadeFrom_.isNull()) {
        painter.setOpacity(1 - fadeProgress_);
        painter.drawPixmap(target, fadeFrom_, QRectF(fadeFrom_.rect()));
        painter.setOpacity(fadeProgress_);
    }
    settledPicture_.draw(painter, target, picture_);
    painter.restore();
}

QSize MagnificationLayerHostView::sizeHint() const {
    if (!content_ || !maintainsIntrinsicContentSize) return QWidget::sizeHint();
    return content_->sizeHint();
}

void MagnificationLayerHostView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_) content_->setGeometry(rect());
    layer_.bounds = size();
    if (event->size() == event->oldSize()) return;
    if (reflection_) updateReflection();
    invalidateContentPicture();
    applyStoredTransform(appliedAnimated_);
}

bool MagnificationLayerHostView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange && !parentWidget()) setRenderSyncActive(false);
    // The content's size hint changed: measure again when asked, and tell the layout above
    // only when this host forwards such changes.
    if (event->type() == QEvent::LayoutRequest) {
        cachedIdealSizeIsStale_ = true;
        if (forwardsIntrinsicSizeInvalidation) updateGeometry();
        return true;
    }
    return QWidget::event(event);
}

void MagnificationLayerHostView::presentationChanged() {
    emit drawnRectChanged();
    transformOnlyRepaint_ = true;
    if (!surface_) return;
    if (auto* effect = dynamic_cast<LayerEffect*>(surface_->graphicsEffect())) effect->follow();
    else surface_->update();
}

}  // namespace varomint
