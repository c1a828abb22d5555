#pragma once

#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauseReason.h"

#include "Platform/exec/WorkItem.h"

#include <QSet>
#include <QUuid>

#include <functional>

namespace varomint {

class MagnificationPauseHost;

// Why a dock window's magnification stops following the pointer, and when each cause lets go:
// drags, panels, the second tier, slides and scrolling each hold their own reason, and
// magnification resumes only when none is left. Delays run on the platform's main queue (virtual
// in tests). Main thread.
class MagnificationPauses {
public:
    using Reason = MagnificationPauseReason;
    using Kind = MagnificationPauseReason::Kind;

    explicit MagnificationPauses(MagnificationPauseHost& host);
    ~MagnificationPauses();
    MagnificationPauses(const MagnificationPauses&) = delete;
    MagnificationPauses& operator=(const MagnificationPauses&) = delete;

    const QSet<Reason>& reasons() const { return reasons_; }
    bool isPaused() const { return !reasons_.isEmpty(); }
    bool holds(Kind kind) const { return reasons_.contains(Reason::of(kind)); }

    void pause(const Reason& reason);
    void resume(const Reason& reason);
    void resetPointerTracking();

    void beginStructuralSlide(double duration);
    void endStructuralSlide();
    bool isStructuralSlideActive() const { return structuralSlideActive_; }
    std::function<void()> onStructuralSlideEnded;

    void beginAutoHideSlide();
    void scheduleRevealSeed(double delay);
    // Media time until which viewport changes feed the pointer again; 0 for none.
    double revealSeedDeadline() const { return revealSeedDeadline_; }
    void clearRevealSeed() { revealSeedDeadline_ = 0; }

    QUuid beginPopover(bool live);
    void endPopover(const QUuid& token);
    bool hasFrozenLivePopovers() const { return !frozenLivePopoverIDs_.isEmpty(); }
    // Set by the pointer input while a live popover holds magnification where it is.
    bool frozenLiveHoldActive = false;

    void beginFileDrag();
    void endFileDrag();
    void cancelFileDrag();
    int fileDragTargetCount() const { return fileDragTargetCount_; }

    void pauseForExpansionAnimation(double duration);

    // The icon row scrolled: magnification waits until `hold` seconds after the last scroll.
    void pauseForScroll(double hold);
    void endScrollPause();
    // Set by the icon row: the scroll stopped at an end of the content.
    bool scrollEndedPinnedToEdge = false;
    double scrollPauseUntil() const { return scrollPauseUntil_; }

    // Ends a running structural slide without its callback (the dock goes away).
    void tearDown();
    // Forgets every reason and the scroll bookkeeping without resuming anything; delayed resumes
    // that fire later still run.
    void clearWithoutResuming();

    static constexpr double kScrollPauseRescheduleThreshold = 0.08;
    static constexpr double kScrollEndTolerance = 0.02;
    static constexpr double kFileDragEndDelay = 0.15;
    static constexpr double kRevealSeedSlack = 0.1;

private:
    void scheduleScrollEnd();
    void scrollEndDue();
    void finishFileDrag();

    MagnificationPauseHost& host_;
    QSet<Reason> reasons_;
    QSet<QUuid> frozenLivePopoverIDs_;
    bool structuralSlideActive_ = false;
    platform::WorkItem structuralSlideWork_;
    platform::WorkItem expansionAnimationWork_;
    bool fileDragPaused_ = false;
    int fileDragTargetCount_ = 0;
    platform::WorkItem fileDragUnpauseWork_;
    double revealSeedDeadline_ = 0;
    double scrollPauseUntil_ = 0;
    double scrollEndScheduledUntil_ = 0;
    platform::WorkItem scrollEndTask_;
};

}  // namespace varomint
