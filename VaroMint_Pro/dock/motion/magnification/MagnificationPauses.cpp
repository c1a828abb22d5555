#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauses.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauseHost.h"
#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double now() { return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count(); }

// Pauses timed to an animation follow the animation speed: none at all when animations are off.
double scaledPause(double duration) {
    return scaledAnimationDuration(duration, currentAnimationSpeed()).value_or(0.0);
}

}  // namespace

MagnificationPauses::MagnificationPauses(MagnificationPauseHost& host) : host_(host) {}

MagnificationPauses::~MagnificationPauses() {
    // The delayed steps capture this object; none may outlive it.
    structuralSlideWork_.cancel();
    expansionAnimationWork_.cancel();
    fileDragUnpauseWork_.cancel();
    scrollEndTask_.cancel();
}

void MagnificationPauses::pause(const Reason& reason) {
    reasons_.insert(reason);
    host_.publishPaused(true);
    resetPointerTracking();
    host_.easeToRest();
}

void MagnificationPauses::resume(const Reason& reason) {
    reasons_.remove(reason);
    if (reason.kind == Kind::scroll || reasons_.isEmpty()) host_.runOwedRecompute();
    if (!reasons_.isEmpty()) return;
    host_.restartPointerInput();
    host_.publishPaused(false);
    resetPointerTracking();
    host_.feedCurrentPointer(true);
}

void MagnificationPauses::resetPointerTracking() {
    frozenLiveHoldActive = false;
    host_.resetPointerTracking();
}

void MagnificationPauses::beginStructuralSlide(double duration) {
    structuralSlideWork_.cancel();
    structuralSlideActive_ = true;
    pause(Reason::of(Kind::structuralSlide));
    structuralSlideWork_ = scheduleOnMainAfter(scaledPause(duration), [this] { endStructuralSlide(); });
}

void MagnificationPauses::endStructuralSlide() {
    structuralSlideActive_ = false;
    structuralSlideWork_ = {};
    resume(Reason::of(Kind::structuralSlide));
    if (onStructuralSlideEnded) onStructuralSlideEnded();
}

void MagnificationPauses::beginAutoHideSlide() {
    revealSeedDeadline_ = 0;
    reasons_.insert(Reason::of(Kind::autoHideSlide));
    host_.publishPaused(true);
    // The pointer is forgotten when the slide's pause ends, not now.
    host_.easeToRest();
}

void MagnificationPauses::scheduleRevealSeed(double delay) {
    if (isPaused()) return;
    revealSeedDeadline_ = now() + delay + kRevealSeedSlack;
    host_.feedCurrentPointer(false);
}

QUuid MagnificationPauses::beginPopover(bool live) {
    const QUuid token = QUuid::createUuid();
    if (live) {
        frozenLivePopoverIDs_.insert(token);
        host_.clearNearestSlot();
    } else {
        pause(Reason::popover(token));
        host_.markPaused();
    }
    return token;
}

void MagnificationPauses::endPopover(const QUuid& token) {
    if (!frozenLivePopoverIDs_.remove(token)) resume(Reason::popover(token));
    if (frozenLivePopoverIDs_.isEmpty() && frozenLiveHoldActive) {
        frozenLiveHoldActive = false;
        host_.releaseLiveHold();
    }
    host_.feedCurrentPointer(false);
}

void MagnificationPauses::beginFileDrag() {
    fileDragUnpauseWork_.cancel();
    fileDragUnpauseWork_ = {};
    ++fileDragTargetCount_;
    if (fileDragPaused_) return;
    fileDragPaused_ = true;
    pause(Reason::of(Kind::fileDrag));
}

void MagnificationPauses::endFileDrag() {
    fileDragTargetCount_ = std::max(fileDragTargetCount_ - 1, 0);
    if (!fileDragPaused_) return;
    fileDragUnpauseWork_.cancel();
    // A drag moving on to the next target enters it within this time.
    fileDragUnpauseWork_ = scheduleOnMainAfter(kFileDragEndDelay, [this] { finishFileDrag(); });
}

void MagnificationPauses::finishFileDrag() {
    if (fileDragTargetCount_ != 0) return;
    fileDragPaused_ = false;
    fileDragUnpauseWork_ = {};
    resume(Reason::of(Kind::fileDrag));
}

void MagnificationPauses::cancelFileDrag() {
    fileDragTargetCount_ = 0;
    fileDragUnpauseWork_.cancel();
    fileDragUnpauseWork_ = {};
    fileDragPaused_ = false;
    resume(Reason::of(Kind::fileDrag));
}

void MagnificationPauses::pauseForExpansionAnimation(double duration) {
    expansionAnimationWork_.cancel();
    reasons_.insert(Reason::of(Kind::expansionAnimation));
    host_.publishPaused(true);
    host_.easeToRest();
    host_.forgetContentPosition();
    expansionAnimationWork_ =
        scheduleOnMainAfter(scaledPause(duration), [this] { resume(Reason::of(Kind::expansionAnimation)); });
}

void MagnificationPauses::pauseForScroll(double hold) {
    const double t = now();
    const double end = t + hold;
    const bool scrolling = holds(Kind::scroll);
    // A scroll delivers offset changes at display rate: an end comfortably ahead that the new
    // one hardly moves is kept as it is.
    if (scrolling && scrollPauseUntil_ - t > kScrollPauseRescheduleThreshold &&
        !(end - scrollPauseUntil_ > kScrollPauseRescheduleThreshold))
        return;
    scrollPauseUntil_ = std::max(scrollPauseUntil_, end);
    if (!scrolling) pause(Reason::of(Kind::scroll));
    scheduleScrollEnd();
}

void MagnificationPauses::scheduleScrollEnd() {
    if (std::abs(scrollEndScheduledUntil_ - scrollPauseUntil_) < kScrollEndTolerance) return;
    scrollEndTask_.cancel();
    scrollEndScheduledUntil_ = scrollPauseUntil_;
    scrollEndTask_ = scheduleOnMainAfter(std::max(scrollPauseUntil_ - now(), 0.0), [this] { scrollEndDue(); });
}

void MagnificationPauses::scrollEndDue() {
    if (now() < scrollPauseUntil_) {
        scheduleScrollEnd();
        return;
    }
    endScrollPause();
}

void MagnificationPauses::endScrollPause() {
    const bool onlyScrollInTheMiddle =
        reasons_.size() == 1 && holds(Kind::scroll) && !scrollEndedPinnedToEdge;
    scrollPauseUntil_ = 0;
    scrollEndScheduledUntil_ = 0;
    scrollEndedPinnedToEdge = false;
    host_.runOwedRecompute();
    resume(Reason::of(Kind::scroll));
    // Scrolling stopped with the pointer resting over the content: magnify under it at once.
    if (onlyScrollInTheMiddle) host_.feedCurrentPointer(false);
}

void MagnificationPauses::tearDown() {
    structuralSlideWork_.cancel();
    structuralSlideWork_ = {};
    structuralSlideActive_ = false;
    resume(Reason::of(Kind::structuralSlide));
}

void MagnificationPauses::clearWithoutResuming() {
    reasons_.clear();
    scrollPauseUntil_ = 0;
    scrollEndScheduledUntil_ = 0;
    scrollEndedPinnedToEdge = false;
    scrollEndTask_.cancel();
    scrollEndTask_ = {};
}

}  // namespace varomint
