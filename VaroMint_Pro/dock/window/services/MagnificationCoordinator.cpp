#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"

#include "VaroMint_Pro/dock/model/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/dock/window/services/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/window/services/WindowMouseTracker.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/input/Input.h"

#include <limits>
#include <utility>

namespace varomint {

namespace {

double nowSeconds() {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

// Fixed pauses follow the animation speed: none at all when animations are off.
double scaledPause(double duration) {
    return scaledAnimationDuration(duration, currentAnimationSpeed()).value_or(0.0);
}

}  // namespace

MagnificationCoordinator::MagnificationCoordinator(QObject* parent) : PanelMagnificationCoordinator(parent) {}

WindowMouseTracker* MagnificationCoordinator::mouseTracker() const { return mouseTracker_; }

void MagnificationCoordinator::setMouseTracker(WindowMouseTracker* tracker) { mouseTracker_ = tracker; }

MagnificationCoordinator::~MagnificationCoordinator() {
    expansionPauseEnd_.cancel();
    structuralSlideEnd_.cancel();
    pointerExit_.cancel();
}

void MagnificationCoordinator::pause(const PauseReason& reason) {
    pauseReasons_.insert(reason);
    if (!state_.isPaused()) state_.markPaused();
    refreshMagnification();
}

void MagnificationCoordinator::resume(const PauseReason& reason) {
    if (!pauseReasons_.remove(reason)) return;
    if (!pauseReasons_.isEmpty()) return;
    if (recomputeDeferred_) recomputeSlotPositions();
    refreshMagnification();
}

void MagnificationCoordinator::pauseForExpansionAnimation(double duration) {
    expansionPauseEnd_.cancel();
    expansionPauseMousePos = platform::Platform::current().input().mouseLocation();
    pauseReasons_.insert(PauseReason::of(PauseReason::Kind::expansionAnimation));
    state_.markPaused();
    hoverEnteredFromContent_ = false;
    lastInputPosition_ = -std::numeric_limits<double>::infinity();
    QPointer<MagnificationCoordinator> self(this);
    expansionPauseEnd_ = scheduleOnMainAfter(scaledPause(duration), [self] {
        if (self) self->resume(PauseReason::of(PauseReason::Kind::expansionAnimation));
    });
}

void MagnificationCoordinator::beginAutoHideSlide() {
    pause(PauseReason::of(PauseReason::Kind::autoHideSlide));
    revealSeedDeadline_.reset();
}

void MagnificationCoordinator::scheduleRevealSeed(double delay) {
    if (isPaused()) return;
    revealSeedDeadline_ = nowSeconds() + delay + 0.1;
    if (mouseTracker_) mouseTracker_->reseed();
}

void MagnificationCoordinator::beginStructuralSlide(double duration) {
    structuralSlideEnd_.cancel();
    structuralSlideActive_ = true;
    pause(PauseReason::of(PauseReason::Kind::structuralSlide));
    QPointer<MagnificationCoordinator> self(this);
    structuralSlideEnd_ = scheduleOnMainAfter(scaledPause(duration), [self] {
        if (!self) return;
        self->endStructuralSlide();
        if (self && self->onStructuralSlideEnded) self->onStructuralSlideEnded();
    });
}

void MagnificationCoordinator::endStructuralSlide() {
    structuralSlideActive_ = false;
    resume(PauseReason::of(PauseReason::Kind::structuralSlide));
}

void MagnificationCoordinator::configureScreen(const QString& stableDisplayIdentifier) {
    screenIdentifier_ = stableDisplayIdentifier;
}

void MagnificationCoordinator::resetForProfileChange() {
    pauseReasons_.clear();
    state_.reset();
}

void MagnificationCoordinator::recomputeSlotPositions() { recomputeDeferred_ = false; }

void MagnificationCoordinator::refreshMagnification() {
    if (!enabled || isPaused()) state_.easeToRest();
    if (onTransformsAdvanced_) onTransformsAdvanced_();
}

void MagnificationCoordinator::tearDown() {
    pointerExit_.cancel();
    structuralSlideEnd_.cancel();
    if (structuralSlideActive_) endStructuralSlide();
}

void MagnificationCoordinator::updatePointer(int, const QPointF&) {}

void MagnificationCoordinator::schedulePointerExit() {
    if (!enabled || (pointerExit_.isValid() && !pointerExit_.isCancelled())) return;
    QPointer<MagnificationCoordinator> self(this);
    pointerExit_ = scheduleOnMainAfter(0.09, [self] {
        if (!self) return;
        self->pointerExit_ = {};
        self->handlePointerExit();
        // The pointer has left the dock: the hovered tile must not wait for its own exit.
        if (self->enabled && !self->isPaused()) self->runVisualHoverClear();
    });
}

bool MagnificationCoordinator::registerHoverEntry() {
    const double now = nowSeconds();
    recentHoverEntryTimes_.append(now);
    recentHoverEntryTimes_.removeIf([now](double t) { return now - t > 0.14; });
    return smoothedCursorSpeed > 1000 || recentHoverEntryTimes_.size() > 2;
}

void MagnificationCoordinator::setVisualHoverClear(const QString& id, std::function<void()> clear) {
    if (visualHoverClear_ && visualHoverClearId_ != id) runVisualHoverClear();
    visualHoverClearId_ = id;
    visualHoverClear_ = std::move(clear);
}

void MagnificationCoordinator::flushVisualHoverClear(const QString& id) {
    if (visualHoverClearId_ != id) return;
    visualHoverClearId_.clear();
    visualHoverClear_ = {};
}

void MagnificationCoordinator::runVisualHoverClear() {
    // Taken out first: the clear may register anew.
    auto clear = std::exchange(visualHoverClear_, {});
    visualHoverClearId_.clear();
    if (clear) clear();
}

void MagnificationCoordinator::registerStretchHost(ElasticStretchLayerHost* host) {
    stretchHosts_.removeIf([](const QPointer<ElasticStretchLayerHost>& h) { return h.isNull(); });
    if (!stretchHosts_.contains(host)) stretchHosts_.append(host);
    host->applyStretch(state_.leadingExpansion(), state_.trailingExpansion());
}

void MagnificationCoordinator::applyStretch() {
    for (const QPointer<ElasticStretchLayerHost>& host : std::as_const(stretchHosts_)) {
        if (host) host->applyStretch(state_.leadingExpansion(), state_.trailingExpansion());
    }
}

QUuid MagnificationCoordinator::beginPopover(bool keepLive) {
    const QUuid token = QUuid::createUuid();
    if (keepLive) {
        livePopovers_.insert(token);
    } else {
        pause(PauseReason::popover(token));
    }
    return token;
}

void MagnificationCoordinator::endPopover(const QUuid& token) {
    livePopovers_.remove(token);
    resume(PauseReason::popover(token));
}

QRectF MagnificationCoordinator::magnifiedSlotFrame(const QString&, const QRectF& baseFrame) const {
    return baseFrame;
}

void MagnificationCoordinator::setOnTransformsAdvanced(std::function<void()> callback) {
    onTransformsAdvanced_ = std::move(callback);
}

}  // namespace varomint
