#include "VaroMint_Pro/previews/PreviewService.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SettingsKeys.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::ProcessEvent;
using quellarix::WindowEvent;

// --- Event dispatch ---

void PreviewService::handleWindowEvent(const WindowEvent& event) {
    const bool avoidOverlap = [] { return Defaults::standard().get(K::avoidDockOverlap()); }();
    if (const auto* appeared = std::get_if<WindowEvent::WindowAppeared>(&event.payload)) {
        const CapturedWindow& window = appeared->window;
        recordWindowOwner(window);
        lastWindowQuit_.cancelPending(window.ownerPID, QStringLiteral("window-appeared"));
        if (!avoidOverlap) return;
        mutateEventState([&](WindowEventState& s) { s.overlap.lastObservedBoundsByWindowID[window.id] = window.bounds; });
        dockOverlap_.scheduleCheck(window.id);
    } else if (const auto* changed = std::get_if<WindowEvent::WindowChanged>(&event.payload)) {
        const CapturedWindow& window = changed->window;
        recordWindowOwner(window);
        if (!avoidOverlap) return;
        const auto& observed = eventState_.state().overlap.lastObservedBoundsByWindowID;
        if (const auto it = observed.constFind(window.id); it != observed.constEnd() && *it == window.bounds) return;
        mutateEventState([&](WindowEventState& s) { s.overlap.lastObservedBoundsByWindowID[window.id] = window.bounds; });
        dockOverlap_.scheduleCheck(window.id);
    } else if (const auto* gone = std::get_if<WindowEvent::WindowDisappeared>(&event.payload)) {
        const quint32 id = gone->windowID;
        if (onWindowDisappeared_) onWindowDisappeared_(id);
        const auto owner = eventState_.state().ownerPIDByWindowID.constFind(id);
        if (owner == eventState_.state().ownerPIDByWindowID.constEnd()) return;
        const qint32 pid = *owner;
        mutateEventState([&](WindowEventState& s) { s.ownerPIDByWindowID.remove(id); });
        const bool wasKnown = forgetWindow(id, pid);
        dockOverlap_.clearWindow(id);
        lastWindowQuit_.windowDisappeared(pid, id, wasKnown);
    } else if (std::holds_alternative<WindowEvent::SystemWoke>(event.payload)) {
        lastWindowQuit_.beginWakeSuppression();
    } else if (std::holds_alternative<WindowEvent::WakeRecoveryCompleted>(event.payload)) {
        lastWindowQuit_.endWakeRecovery();
    }
}

void PreviewService::handleProcessEvent(const ProcessEvent& event) {
    if (const auto* terminated = std::get_if<ProcessEvent::ApplicationTerminated>(&event.payload)) {
        lastWindowQuit_.cancelPending(terminated->pid, QStringLiteral("app-terminated"));
        forgetApplicationWindows(terminated->pid);
    } else if (const auto* activated = std::get_if<ProcessEvent::ApplicationActivated>(&event.payload)) {
        if (!activated->application) return;
        const qint32 pid = activated->application->processIdentifier();
        if (eventState_.state().lastWindowQuit.pendingTasksByPID.contains(pid) &&
            !eventState_.state().windowIDsByPID.contains(pid))
            lastWindowQuit_.cancelPending(pid, QStringLiteral("windowless-app-activated"));
    }
}

// --- Ownership ---

void PreviewService::recordWindowOwner(const CapturedWindow& window) {
    const auto previous = eventState_.state().ownerPIDByWindowID.constFind(window.id);
    if (previous != eventState_.state().ownerPIDByWindowID.constEnd() && *previous != window.ownerPID)
        forgetWindow(window.id, *previous);
    if (eventState_.state().ownerPIDByWindowID.value(window.id, -1) == window.ownerPID &&
        eventState_.state().windowIDsByPID.value(window.ownerPID).contains(window.id))
        return;  // nothing changes, so observers are not told
    mutateEventState([&](WindowEventState& s) {
        s.ownerPIDByWindowID.insert(window.id, window.ownerPID);
        s.windowIDsByPID[window.ownerPID].insert(window.id);
    });
}

bool PreviewService::forgetWindow(quint32 windowID, qint32 pid) {
    if (!eventState_.state().windowIDsByPID.contains(pid)) return false;
    bool wasThere = false;
    mutateEventState([&](WindowEventState& s) {
        QSet<quint32>& ids = s.windowIDsByPID[pid];
        wasThere = ids.remove(windowID);
        if (ids.isEmpty()) s.windowIDsByPID.remove(pid);
    });
    return wasThere;
}

void PreviewService::forgetApplicationWindows(qint32 pid) {
    const QSet<quint32> ids = eventState_.state().windowIDsByPID.value(pid);
    mutateEventState([&](WindowEventState& s) {
        s.windowIDsByPID.remove(pid);
        for (const quint32 id : ids) s.ownerPIDByWindowID.remove(id);
    });
    for (const quint32 id : ids) dockOverlap_.clearWindow(id);
}

}  // namespace varomint
