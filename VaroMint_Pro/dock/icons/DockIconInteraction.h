#pragma once

#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/icons/DockIconInputs.h"

#include <functional>
#include <memory>

namespace varomint {

class DockHoverSessionGate;
class DockIconHoverState;

// How one dock tile behaves: the click and middle click, the visual hover committed after its
// delay (longer during a fast sweep) and ended after a short grace, one visual hover per
// magnification coordinator, the hover deferred while the dock scrolls, hover activation, the
// tile scrolling out of view, the launch bounce, wiggle and quit pulse, and the clean-up.
//
// The state lives in shared storage that deferred work holds only weakly, and going away
// cancels every step still pending, so no step acts for a tile that is gone. [main]
class DockIconInteraction {
public:
    static constexpr double kExitDelay = 0.06;
    static constexpr double kSweepEnterDelay = 0.16;
    static constexpr double kPointerSlack = 4;
    static constexpr double kWiggleCooldown = 2.0;
    static constexpr double kWiggleSuppressionAfterAppearance = 0.5;
    inline static const QString kSuppressionScope = QStringLiteral("dockIconVisual");

    DockIconInteraction(DockIconInputs inputs, DockIconEnvironment environment);
    ~DockIconInteraction();
    DockIconInteraction(const DockIconInteraction&) = delete;
    DockIconInteraction& operator=(const DockIconInteraction&) = delete;

    // A new tile value with the same identity: a changed state or window count drives the
    // launch bounce, the wiggle and the quit pulse.
    void setInputs(DockIconInputs inputs);
    const DockIconInputs& inputs() const;
    // Runs after every change the drawing shows (press, scroll visibility, wiggle, quit pulse).
    void setOnChanged(std::function<void()> changed);

    void handleTap();
    void handleMiddleClick();
    void handleHover(bool hovering);
    void handleScrollVisibility(bool visible);
    void setPressed(bool pressed);

    // Lifecycle: shown, and gone from view.
    void appear();
    void disappear();

    // The lifecycle handlers.
    void startLaunchBounce();
    void stopLaunchBounce();
    void triggerWiggle();
    void playQuitPulse();
    void cleanUp();

    DockIconHoverState& hoverState() const;
    const DockHoverSessionGate& hoverSession() const;
    bool isPressed() const;
    bool hoverActivated() const;
    bool isHoverActivationPending() const;
    bool isScrollVisible() const;
    int wiggleSession() const;
    double wiggleCooldownUntil() const;
    bool isLaunchBouncing() const;
    bool suppressWiggle() const;
    double quitPulseScale() const;
    bool isQuitPulsing() const;
    bool isPointerInside() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace varomint
