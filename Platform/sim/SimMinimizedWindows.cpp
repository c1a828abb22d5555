#include "Platform/sim/SimMinimizedWindows.h"

#include "Platform/sim/Desktop.h"

#include <utility>

namespace platform::sim {

QList<MinimizedWindows::Window> SimMinimizedWindows::windows() {
    QList<Window> out;
    for (const auto& [pid, window] : desktop_.minimizedWindows()) out.append(Window{window.id, window.title});
    return out;
}

bool SimMinimizedWindows::restore(quint32 windowID) {
    for (const auto& [pid, window] : desktop_.minimizedWindows()) {
        if (window.id != windowID) continue;
        if (!desktop_.setWindowMinimized(windowID, false)) return false;
        desktop_.activateApplication(pid);
        return true;
    }
    return false;
}

Subscription SimMinimizedWindows::observe(Cb<> changed) {
    return desktop_.subscribe([changed = std::move(changed)](const DesktopEvent& event) {
        using K = DesktopEvent::Kind;
        switch (event.kind) {
        case K::windowCreated:
        case K::windowDestroyed:
        case K::windowMinimized:
        case K::windowDeminiaturized:
        case K::windowTitleChanged:
        case K::applicationTerminated:
        case K::activationPolicyChanged: changed(); break;
        default: break;
        }
    });
}

}  // namespace platform::sim
