#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"

#include <optional>
#include <vector>

namespace varomint {

// The tasks and monitors of the switcher's sessions: the key registration (from start to stop),
// the fetch of a session's list, the delayed presentation or the reload, the outside-click
// monitor and the observers of the shared panel's frame. Dropping it cancels everything.
struct WindowSwitcherLifecycle {
    std::optional<KeyboardInputRouter::Registration> keyboardRegistration;
    std::optional<platform::TaskHandle<void>> activationTask;
    std::optional<platform::TaskHandle<void>> presentationTask;
    platform::Subscription outsideClickMonitor;
    std::vector<platform::Subscription> panelFrameObservers;

    WindowSwitcherLifecycle() = default;
    WindowSwitcherLifecycle(const WindowSwitcherLifecycle&) = delete;
    WindowSwitcherLifecycle& operator=(const WindowSwitcherLifecycle&) = delete;
    ~WindowSwitcherLifecycle() {
        if (keyboardRegistration) keyboardRegistration->cancel();
        keyboardRegistration.reset();
        removeOutsideClickMonitor();
        removePanelFrameObservers();
        cancelTasks();
    }

    void cancelTasks() {
        if (activationTask) activationTask->cancel();
        if (presentationTask) presentationTask->cancel();
        activationTask.reset();
        presentationTask.reset();
    }
    void removeOutsideClickMonitor() { outsideClickMonitor.cancel(); }
    void removePanelFrameObservers() {
        for (platform::Subscription& observer : panelFrameObservers) observer.cancel();
        panelFrameObservers.clear();
    }
};

}  // namespace varomint
