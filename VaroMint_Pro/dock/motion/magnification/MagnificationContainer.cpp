#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransformView.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QShowEvent>

namespace varomint {

namespace {

constexpr double kCrossfadeSeconds = 0.15;

TileSlotRegistration::Tile tileOf(const MagnificationContainer::Config& c) {
    return {.id = c.id,
            .iconSize = c.iconSize,
            .dockPosition = c.dockPosition,
            .slotSpan = c.slotSpan,
            .flexibleContent = c.flexibleContent,
            .region = c.region,
            .magnifies = c.magnifies};
}

MagnificationLayerHost::Settings hostSettings(const MagnificationContainer::Config& c) {
    return {.dockPosition = c.dockPosition,
            .fallbackSize = TileSlotRegistration::fallbackSize(tileOf(c)),
            .contentsScaleBoost = c.contentsScaleBoost,
            .continuousRenderSync = c.continuousRenderSync,
            .contentReportsDrawingChanges = c.contentReportsDrawingChanges,
            .contentReportsOnlyWhenEveryViewDoes = c.contentReportsOnlyWhenEveryViewDoes,
            .contentCrossfadeKey = c.contentCrossfadeKey,
            .contentCrossfadeDuration = MagnificationContainer::crossfadeDuration(),
            .reflection = c.reflection,
            .reflectionOutwardInset = c.reflectionOutwardInset};
}

}  // namespace

QWidget* MagnificationContainer::dockMagnification(QWidget* content, const Config& config, QWidget* parent) {
    if (!config.coordinator) {
        if (parent) content->setParent(parent);
        return content;
    }
    return new MagnificationContainer(config, content, parent);
}

MagnificationContainer::MagnificationContainer(const Config& config, QWidget* content, QWidget* parent)
    : QWidget(parent), config_(config), content_(content),
      registration_(config.coordinator, tileOf(config), [this] { return callbacks(); }) {
    if (config_.flexibleContent) {
        // Laid out as it is (the slot takes its extent from the frame) and drawn magnified.
        content_->setParent(this);
        transformView_ = new MagnificationTransformView(transforms_, config_.dockPosition, this);
    } else {
        host_ = new MagnificationLayerHost(proxy_, hostSettings(config_), content_, this);
        // Drawn on the container, so that only the row clips the magnified tile.
        host_->drawOn(this);
    }
    registration_.onDisappeared = [this] { clearNearest(); };
    // A fixed-size tile keeps its size and placement in the row when it is wrapped.
    content_->installEventFilter(this);
    followContentSize();
}

QWidget* MagnificationContainer::contentOf(QWidget* tile) {
    if (auto* nudged = qobject_cast<ElasticNudgeLayerHost*>(tile)) return nudged->content() ? nudged->content() : tile;
    auto* container = qobject_cast<MagnificationContainer*>(tile);
    return container && container->content_ ? container->content_ : tile;
}

void MagnificationContainer::followContentSize() {
    if (!content_ || content_->minimumSize() != content_->maximumSize()) return;
    if (content_->minimumSize() != minimumSize() || minimumSize() != maximumSize())
        setFixedSize(content_->minimumSize());
}

MagnificationContainer::~MagnificationContainer() {
    for (const QPointer<QWidget>& w : std::as_const(watched_)) {
        if (w) w->removeEventFilter(this);
    }
    if (registration_.intendedSlotId()) registration_.disappeared();
}

double MagnificationContainer::crossfadeDuration() {
    return scaledAnimationDuration(kCrossfadeSeconds, currentAnimationSpeed()).value_or(0.0);
}

void MagnificationContainer::setConfig(const Config& config) {
    const Config old = std::exchange(config_, config);
    const QRectF frame = slotFrame();
    if (config_.id != old.id) registration_.setId(config_.id, frame);
    registration_.setIconSize(config_.iconSize, frame);
    registration_.setSlotSpan(config_.slotSpan, frame);
    registration_.setMagnifies(config_.magnifies, frame);
    if (host_) host_->update(hostSettings(config_), content_);
    if (transformView_) transformView_->setDockPosition(config_.dockPosition);
    updateGeometry();
}

QWidget* MagnificationContainer::space() const {
    if (config_.magnificationSpace) return config_.magnificationSpace;
    if (namedSpace_) return namedSpace_;
    QWidget* found = parentWidget();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* named = w->property(kSpaceProperty).value<QWidget*>()) {
            found = named;
            break;
        }
    }
    // Measured on every move of the tile: the walk is kept while its whole parent chain is
    // watched (as it is for a space beside the tile).
    if (!watched_.isEmpty() && found && !found->isAncestorOf(this)) namedSpace_ = found;
    return found;
}

QRectF MagnificationContainer::slotFrame() const {
    QWidget* s = space();
    QPoint origin = pos();
    if (s && s != this && s->isAncestorOf(this)) origin = mapTo(s, QPoint(0, 0));
    else if (s && s != this && s->window() == window())
        origin = mapTo(window(), QPoint(0, 0)) - s->mapTo(window(), QPoint(0, 0));
    return QRectF(origin, size());
}

QSize MagnificationContainer::sizeHint() const {
    if (host_) return host_->sizeHint();
    return content_ ? content_->sizeHint() : QWidget::sizeHint();
}

TileSlotRegistration::Callbacks MagnificationContainer::callbacks() {
    QPointer<MagnificationContainer> self(this);
    if (config_.flexibleContent) {
        return {.onUpdate =
                    [self](double scale, double nudge, double tilt, bool nearest) {
                        if (self) self->transforms_.receiveUpdate(scale, nudge, tilt, nearest, self->config_.nearestSink);
                    },
                .onBounceUpdate =
                    [self](double offset, double rotation) {
                        if (self) self->transforms_.updateBounce(offset, rotation);
                    },
                .onEaseToRest =
                    [self] {
                        if (self) self->transforms_.easeToRest();
                    }};
    }
    return {.onUpdate = [self](double scale, double nudge, double tilt, bool nearest) {
                if (self) self->receiveProxyUpdate(scale, nudge, tilt, nearest);
            },
            .onBounceUpdate = [self](double offset, double rotation) {
                if (!self) return;
                self->proxy_.values.bounceOffset = offset;
                self->proxy_.values.bounceRotation = rotation;
                self->proxy_.apply(false);
            },
            .onEaseToRest = [self] {
                if (self) self->proxy_.resetToRest();
            }};
}

void MagnificationContainer::receiveProxyUpdate(double scale, double nudge, double tilt, bool isNearest) {
    proxy_.values.scale = scale;
    proxy_.values.nudge = nudge;
    proxy_.values.tilt = tilt;
    if (isNearest == proxy_.isNearest) {
        proxy_.apply(false);
        return;
    }
    proxy_.setNearest(isNearest);
    // The nearest tile is drawn over its neighbours in its row.
    if (isNearest) raise();
    proxy_.apply(false);
    if (config_.nearestSink) config_.nearestSink->setValue(isNearest);
}

void MagnificationContainer::clearNearest() {
    if (config_.nearestSink) config_.nearestSink->setValue(false);
}

void MagnificationContainer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    watchAncestors();
    const QRectF frame = slotFrame();
    lastCentre_ = TileSlotRegistration::slotCenter(frame, config_.dockPosition);
    registration_.appeared(frame);
}

void MagnificationContainer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    registration_.disappeared();
}

void MagnificationContainer::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followCentre();
}

void MagnificationContainer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (host_) host_->setGeometry(rect());
    else if (content_) content_->setGeometry(rect());
    followCentre();
}

bool MagnificationContainer::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) followNewAncestors();
    return QWidget::event(event);
}

bool MagnificationContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) followContentSize();
        return QWidget::eventFilter(watched, event);
    }
    // A parent between the tile and the icon row moved (a scrolled row, say).
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) followCentre();
    else if (event->type() == QEvent::ParentChange ||
             (event->type() == QEvent::DynamicPropertyChange &&
              static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kSpaceProperty))
        followNewAncestors();
    return QWidget::eventFilter(watched, event);
}

void MagnificationContainer::followNewAncestors() {
    namedSpace_.clear();
    if (watched_.isEmpty()) return;
    for (const QPointer<QWidget>& w : std::as_const(watched_))
        if (w) w->removeEventFilter(this);
    watched_.clear();
    if (!isVisible()) return;
    watchAncestors();
    followCentre();
}

void MagnificationContainer::watchAncestors() {
    if (!watched_.isEmpty()) return;
    QWidget* s = space();
    for (QWidget* w = parentWidget(); w && w != s; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_.append(w);
    }
    // A space beside the tile rather than around it moves on its own.
    if (s && s != this && !s->isAncestorOf(this)) {
        s->installEventFilter(this);
        watched_.append(s);
    }
}

void MagnificationContainer::followCentre() {
    if (!isVisible()) return;
    const double centre = TileSlotRegistration::slotCenter(slotFrame(), config_.dockPosition);
    if (lastCentre_ == centre) return;
    lastCentre_ = centre;
    registration_.centerChanged(centre);
}

}  // namespace varomint
