#pragma once

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionState.h"

#include <QObject>

#include <functional>

namespace varomint {

class DockExpansionController;
class MagnificationCoordinator;
class PanelCoordinator;

// Turns changes of a dock window's expansion into what must go with them: magnification paused
// or resumed for the right reason, the shared panel closed when the second tier opens, and the
// container told. Only changes count, never the initial values. Main thread.
class ExpansionStateObserver : public QObject {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void()> onPopoverDismissed;
        std::function<void()> onExpansionChanged;
        std::function<void()> onTransitionEnded;
    };

    ExpansionStateObserver(DockExpansionController& expansion, MagnificationCoordinator& magnification,
                           PanelCoordinator& panel, Callbacks callbacks, QObject* parent = nullptr);

    // How long magnification rests while the tier animates, before the animation speed.
    static constexpr double kExpansionPauseSeconds = 0.3;

private:
    void handleStateChange(DockExpansionState state);
    void handleGestureActiveChange(bool active);

    MagnificationCoordinator& magnification_;
    PanelCoordinator& panel_;
    Callbacks callbacks_;
};

}  // namespace varomint
