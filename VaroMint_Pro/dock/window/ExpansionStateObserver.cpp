#include "VaroMint_Pro/dock/window/ExpansionStateObserver.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include "Platform/core/Platform.h"
#include "Platform/input/Input.h"

namespace varomint {

namespace {

using Reason = MagnificationPauseReason;

}  // namespace

ExpansionStateObserver::ExpansionStateObserver(DockExpansionController& expansion,
                                               MagnificationCoordinator& magnification, PanelCoordinator& panel,
                                               Callbacks callbacks, QObject* parent)
    : QObject(parent), magnification_(magnification), panel_(panel), callbacks_(std::move(callbacks)) {
    connect(&expansion, &DockExpansionController::stateChanged, this, &ExpansionStateObserver::handleStateChange);
    connect(&expansion, &DockExpansionController::isTransitioningChanged, this, [this](bool transitioning) {
        if (!transitioning && callbacks_.onTransitionEnded) callbacks_.onTransitionEnded();
    });
    connect(&expansion, &DockExpansionController::isGestureActiveChanged, this,
            &ExpansionStateObserver::handleGestureActiveChange);
    connect(&expansion, &DockExpansionController::hasOpenPopoversChanged, this, [this](bool open) {
        if (!open && callbacks_.onPopoverDismissed) callbacks_.onPopoverDismissed();
    });
}

void ExpansionStateObserver::handleStateChange(DockExpansionState state) {
    const bool superExpanded = state == DockExpansionState::superExpanded;
    magnification_.edgeZoneDisabled = superExpanded;
    if (superExpanded) panel_.hide(true);
    magnification_.pauseForExpansionAnimation(kExpansionPauseSeconds);
    if (superExpanded) {
        magnification_.pause(Reason::of(Reason::Kind::fileTrayOpen));
    } else {
        magnification_.resume(Reason::of(Reason::Kind::fileTrayOpen));
    }
    if (callbacks_.onExpansionChanged) callbacks_.onExpansionChanged();
}

void ExpansionStateObserver::handleGestureActiveChange(bool active) {
    if (!active) {
        magnification_.resume(Reason::of(Reason::Kind::expansionGesture));
        return;
    }
    // A position stored by an earlier pause is the one the gesture started from.
    if (!magnification_.expansionPauseMousePos) {
        magnification_.expansionPauseMousePos = platform::Platform::current().input().mouseLocation();
    }
    magnification_.pause(Reason::of(Reason::Kind::expansionGesture));
    magnification_.state().markPaused();
}

}  // namespace varomint
