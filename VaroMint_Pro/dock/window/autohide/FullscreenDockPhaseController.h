#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhase.h"

#include <QRectF>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class AutoHideController;
class AutoHideState;
class DockAutoHideHost;
class DockEdgeSensor;

// The dock of one display over a full-screen space: slid off its edge ("parked") and faded out
// while presence lasts, revealed by resting the pointer on an edge sensor, dismissed again when
// the pointer leaves. Each slide bumps a generation so that the completion of a superseded slide
// does nothing. Shares the hide timer and slide gate of the auto-hide rules. Main thread only.
class FullscreenDockPhaseController {
public:
    static constexpr double kEdgeSensorHalfThickness = 2;  // points

    FullscreenDockPhaseController(DockAutoHideHost& host, AutoHideState& state, AutoHideController& autoHide,
                                  platform::Platform& platform);
    ~FullscreenDockPhaseController();
    FullscreenDockPhaseController(const FullscreenDockPhaseController&) = delete;
    FullscreenDockPhaseController& operator=(const FullscreenDockPhaseController&) = delete;

    // Runs the presence handlers when the host's presence flag changed since the last call.
    void refresh();

    void handleFullscreenPresenceGained();
    void handleFullscreenPresenceLost();
    void setFullscreenPhase(FullscreenDockPhase phase, QStringView event);
    void setFullscreenContentHidden(bool hidden);
    void setFullscreenSlidePauseHeld(bool held);
    void installFullscreenEdgeSensor();
    void removeFullscreenEdgeSensor();
    void handleEdgeEntered();
    void handleEdgeExited();
    void fireEdgeDwell();
    bool isPointerInEdgeStrip() const;
    void beginReveal();
    void finishRevealSlide(int generation);
    void startFullscreenDismissSlide(QStringView event);
    void dismissSlideSettled(int generation);
    void finishPresenceLost();
    void restoreParkedDock();
    void setRevealSlideHidden(bool hidden, bool animated);
    // A new host window: re-applies the fade and, under presence, parks the dock at once.
    void handleWindowRebind();
    void cancelAndClearEdgeDwell();
    // The container's teardown: the sensor goes and the pause is released.
    void teardown();

    // The screen strip the sensor covers.
    QRectF edgeStrip() const;

    FullscreenDockPhase phase() const { return phase_; }
    bool isParked() const { return revealSlideHidden_; }
    bool isContentHidden() const { return contentHidden_; }
    bool isSlidePauseHeld() const { return pauseHeld_; }
    int slideGeneration() const { return generation_; }
    bool hasEdgeSensor() const { return sensor_ != nullptr; }
    bool hasPendingEdgeDwell() const { return dwellWork_.has_value(); }

private:
    void afterSlide(int generation, void (FullscreenDockPhaseController::*completion)(int));
    bool rehide() const;

    DockAutoHideHost& host_;
    AutoHideState& state_;
    AutoHideController& autoHide_;
    platform::Platform& platform_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool lastPresence_ = false;
    FullscreenDockPhase phase_ = FullscreenDockPhase::none;
    bool revealSlideHidden_ = false;
    bool contentHidden_ = false;
    bool pauseHeld_ = false;
    int generation_ = 0;
    std::unique_ptr<DockEdgeSensor> sensor_;
    std::optional<platform::WorkItem> dwellWork_;
};

}  // namespace varomint
