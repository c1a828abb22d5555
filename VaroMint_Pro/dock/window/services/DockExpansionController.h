#pragma once

#include "VaroMint_Pro/dock/window/services/DockExpansionState.h"
#include "VaroMint_Pro/panels/PanelDockHosts.h"
#include "Platform/exec/WorkItem.h"

#include <QHash>
#include <QSet>
#include <QUuid>

namespace varomint {

// The expansion of one dock window's second tier, and the popovers that keep it open. The
// gesture and the tier animation belong to the dock's motion; this holds the state they drive
// and what the window code reads. Main thread.
class DockExpansionController : public PanelExpansionController {
    Q_OBJECT

public:
    explicit DockExpansionController(QObject* parent = nullptr);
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

    // Whether the settings let the second tier open; the dock's motion sets it.
    void setExpansionAllowed(bool allowed) { expansionAllowed_ = allowed; }
    // Opens the second tier when allowed; `focusFileTray` also asks the tray to take focus.
    virtual void expand(bool focusFileTray = false);
    // Back to rest: no gesture, state `expanded`.
    virtual void reset();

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
    void hasOpenPopoversChanged(bool open);

private:
    void changePopovers(const auto& edit);

    DockExpansionState state_ = DockExpansionState::expanded;
    bool isTransitioning_ = false;
    bool isGestureActive_ = false;
    bool expansionAllowed_ = true;
    bool focusFileTrayOnOpen_ = false;
    double lastActivationTime_ = 0;
    QSet<QUuid> popovers_;
    QHash<QUuid, platform::WorkItem> graces_;
};

}  // namespace varomint
