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

}  // namespace

MagnificationCoordinator::MagnificationCoordinator(QObject* parent) : PanelMagnificationCoordinator(parent) {
    pauses_.onStructuralSlideEnded = [this] {
        if (onStructuralSlideEnded) onStructuralSlideEnded();
    };
}

WindowMouseTracker* MagnificationCoordinator::mouseTracker() const { return mouseTracker_; }

void MagnificationCoordinator::setMouseTracker(WindowMouseTracker* tracker) { mouseTracker_ = tracker; }

MagnificationCoordinator::~MagnificationCoordinator() { pointerExit_.cancel(); }

void MagnificationCoordinator::pause(const PauseReason& reason) { pauses_.pause(reason); }

void MagnificationCoordinator::resume(const PauseReason& reason) { pauses_.resume(reason); }

void MagnificationCoordinator::pauseForExpansionAnimation(double duration) {
    expansionPauseMousePos = platform::Platform::current().input().mouseLocation();
    pauses_.pauseForExpansionAnimation(duration);
}

void MagnificationCoordinator::beginAutoHideSlide() { pauses_.beginAutoHideSlide(); }

void MagnificationCoordinator::scheduleRevealSeed(double delay) { pauses_.scheduleRevealSeed(delay); }

void MagnificationCoordinator::beginStructuralSlide(double duration) { pauses_.beginStructuralSlide(duration); }

void MagnificationCoordinator::PauseHost::publishPaused(bool paused) { c_.state_.setPaused(paused); }

void MagnificationCoordinator::PauseHost::markPaused() { c_.state_.markPaused(); }

void MagnificationCoordinator::PauseHost::resetPointerTracking() {
    c_.pointerExit_.cancel();
    c_.pointerExit_ = {};
    c_.hoverEnteredFromContent_ = false;
    c_.lastInputPosition_ = -std::numeric_limits<double>::infinity();
    c_.state_.setMagnifying(false, std::nullopt);
    c_.smoothedCursorSpeed = 0;
    c_.recentHoverEntryTimes_.clear();
}

void MagnificationCoordinator::PauseHost::easeToRest() { c_.refreshMagnification(); }

void MagnificationCoordinator::PauseHost::runOwedRecompute() {
    if (c_.recomputeDeferred_) c_.recomputeSlotPositions();
}

void MagnificationCoordinator::PauseHost::restartPointerInput() { c_.refreshMagnification(); }

void MagnificationCoordinator::PauseHost::releaseLiveHold() {
    c_.lastInputPosition_ = -std::numeric_limits<double>::infinity();
}

void MagnificationCoordinator::PauseHost::feedCurrentPointer(bool recordOnly) {
    // Noting the pointer without magnifying belongs to the pointer input.
    if (!recordOnly && c_.mouseTracker_) c_.mouseTracker_->reseed();
}

void MagnificationCoordinator::PauseHost::clearNearestSlot() { c_.state_.setNearest(1, 0); }

void MagnificationCoordinator::PauseHost::forgetContentPosition() {
    c_.state_.setMagnifying(c_.state_.isMagnifying(), std::nullopt);
    c_.hoverEnteredFromContent_ = false;
    c_.lastInputPosition_ = -std::numeric_limits<double>::infinity();
}

void MagnificationCoordinator::configureScreen(const QString& stableDisplayIdentifier) {
    screenIdentifier_ = stableDisplayIdentifier;
}

void MagnificationCoordinator::resetForProfileChange() {
    pauses_.clearWithoutResuming();
    state_.reset();
}

void MagnificationCoordinator::recomputeSlotPositions() { recomputeDeferred_ = false; }

void MagnificationCoordinator::refreshMagnification() {
    if (!enabled || isPaused()) state_.easeToRest();
    if (onTransformsAdvanced_) onTransformsAdvanced_();
}

void MagnificationCoordinator::tearDown() {
    pointerExit_.cancel();
    pauses_.tearDown();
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

QUuid MagnificationCoordinator::beginPopover(bool keepLive) { return pauses_.beginPopover(keepLive); }

void MagnificationCoordinator::endPopover(const QUuid& token) { pauses_.endPopover(token); }

QRectF MagnificationCoordinator::magnifiedSlotFrame(const QString&, const QRectF& baseFrame) const {
    return baseFrame;
}

void MagnificationCoordinator::setOnTransformsAdvanced(std::function<void()> callback) {
    onTransformsAdvanced_ = std::move(callback);
}

}  // namespace varomint
