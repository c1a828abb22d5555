#pragma once

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionState.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollInput.h"
#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"
#include "VaroMint_Pro/panels/PanelDockHosts.h"
#include "Platform/exec/WorkItem.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <functional>

namespace varomint {

// The expansion of one dock window's second tier, and the popovers that keep it open. A
// trackpad gesture across the dock edge opens or closes the tier with a progress and a commit
// threshold; a run of wheel turns does so once enough has gathered. Each change of the tier
// holds `isTransitioning` for a moment. Main thread.
class DockExpansionController : public PanelExpansionController {
    Q_OBJECT

public:
    enum class GestureDirection { none, expanding, collapsing };

    static constexpr double kActivationThreshold = 25;
    static constexpr double kTriggerThreshold = 0.85;
    static constexpr double kProgressPublishThreshold = 0.05;
    static constexpr double kMaxProgress = 1.2;
    static constexpr double kMouseScrollThreshold = 3.0;
    static constexpr double kMouseScrollReset = 0.4;
    static constexpr double kTransition = 0.2;

    // Plays feedback at or above a threshold intensity; the system's haptics when none.
    using Haptic = std::function<void(HapticIntensity threshold)>;
    // Whether the file tray tier may open ("enableFileTray"), read at each use; the setting
    // when none.
    using TierEnabled = std::function<bool()>;

    // Whether the second tier has anything to show, read at each opening.
    using TierContent = std::function<bool()>;

    explicit DockExpansionController(QObject* parent = nullptr, Haptic haptic = {}, TierEnabled tierEnabled = {});
    ~DockExpansionController() override;

    DockExpansionState state() const { return state_; }
    bool isTransitioning() const { return isTransitioning_; }
    bool isGestureActive() const { return isGestureActive_; }
    // Media time in seconds of the last opening.
    double lastActivationTime() const { return lastActivationTime_; }
    // Tile clicks and window choices record when they happened.
    void setLastActivationTime(double mediaTime) { lastActivationTime_ = mediaTime; }
    // An open popover token or an outstanding dismissal grace token.
    bool hasOpenPopovers() const { return !popovers_.isEmpty() || !graces_.isEmpty(); }
    bool focusFileTrayOnOpen() const { return focusFileTrayOnOpen_; }
    // The footer zone took the request when it opened.
    void setFocusFileTrayOnOpen(bool focus) { focusFileTrayOnOpen_ = focus; }

    double gestureProgress() const { return gestureProgress_; }
    double internalProgress() const { return internalProgress_; }
    GestureDirection gestureDirection() const { return gestureDirection_; }
    double mouseScrollAccumulator() const { return mouseScrollAccumulator_; }

    // Opens the second tier when the file tray is on; `focusFileTray` also asks the tray to take
    // focus.
    virtual void expand(bool focusFileTray = false);
    void collapse();
    // Back to rest without effects: no gesture, state `expanded`.
    virtual void reset();
    // The dock's own scroll handling: `scrollToOpen` is "enableScrollToOpenFileTray".
    void handleScrollInput(ScrollInput::Device device, ScrollInput::Phases phase, bool scrollToOpen, double delta);

    // Until one is set, the tier's content is not asked about.
    void setTierContent(TierContent hasContent) { tierContent_ = std::move(hasContent); }

    void setState(DockExpansionState state);
    void setTransitioning(bool transitioning);
    void setGestureActive(bool active);

    QUuid beginPopover() override;
    void endPopover(const QUuid& token) override;
    void holdPopoverGrace(double seconds) override;

signals:
    void stateChanged(DockExpansionState state);
    void isTransitioningChanged(bool transitioning);
    void isGestureActiveChanged(bool active);
    void gestureProgressChanged(double progress);
    void hasOpenPopoversChanged(bool open);

private:
    void changePopovers(const auto& edit);
    void beginTransition();
    void clearGesture();
    void handleMouseScroll(bool allowed, double delta);
    void resetMouseScroll();
    void finishGesture(bool allowed);
    DockExpansionState resolvedGestureTarget(bool allowed) const;
    // An empty tier never opens: it would pause magnification and take the window's clicks
    // while showing nothing.
    bool tierMayOpen() const { return tierEnabled_() && (!tierContent_ || tierContent_()); }

    Haptic haptic_;
    TierEnabled tierEnabled_;
    TierContent tierContent_;

    DockExpansionState state_ = DockExpansionState::expanded;
    bool isTransitioning_ = false;
    bool isGestureActive_ = false;
    double gestureProgress_ = 0;
    double internalProgress_ = 0;
    GestureDirection gestureDirection_ = GestureDirection::none;
    bool hasTriggeredHaptic_ = false;
    double mouseScrollAccumulator_ = 0;
    platform::WorkItem mouseScrollReset_;
    platform::WorkItem transition_;
    bool focusFileTrayOnOpen_ = false;
    double lastActivationTime_ = 0;
    QSet<QUuid> popovers_;
    QHash<QUuid, platform::WorkItem> graces_;
};

}  // namespace varomint
