#include "VaroMint_Pro/previews/WindowEventHandler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/DockOverlapAvoidance.h"
#include "VaroMint_Pro/previews/LastWindowQuitScheduler.h"
#include "VaroMint_Pro/previews/WindowEventStateStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::ProcessEvent;
using quellarix::Quellarix;
using quellarix::WindowEvent;

WindowEventHandler::WindowEventHandler(platform::Platform& platform, quellarix::Quellarix& facade, WindowEventStateStore& store,
                                       LastWindowQuitScheduler& lastWindowQuit, DockOverlapAvoidance& dockOverlap)
    : platform_(platform), facade_(facade), store_(store), lastWindowQuit_(lastWindowQuit), dockOverlap_(dockOverlap) {}

WindowEventHandler::~WindowEventHandler() {
    windowEventSubscription_.cancel();
    QObject::disconnect(processEventSubscription_);
}

void WindowEventHandler::setOnWindowDisappeared(WindowDisappearedCallback callback) {
    onWindowDisappeared_ = std::move(callback);
    emit onWindowDisappearedChanged();
}

void WindowEventHandler::subscribe() {
    Quellarix& facade = facade_;
    if (!windowEventSubscription_) {
        // The library sends from its own threads; each event is handled in its own main-queue turn.
        windowEventSubscription_ = facade.windowEvents(
            [self = QPointer<WindowEventHandler>(this), main = &platform_.executor().main()](const WindowEvent& event) {
                main->post([self, event] {
                    if (self) self->handleWindowEvent(event);
                });
            });
    }
    if (!processEventSubscription_) {
        processEventSubscription_ = facade.processEvents(
            this, [self = QPointer<WindowEventHandler>(this),
                   main = &platform_.executor().main()](const quellarix::ProcessEvent& event) {
                main->post([self, event] {
                    if (self) self->handleProcessEvent(event);
                });
            });
    }
    platform::spawn(platform_.executor().main(), seedOwnershipTask(QPointer<WindowEventHandler>(this)));
}

void WindowEventHandler::enqueueWindowEvent(const WindowEvent& event) {
    platform_.executor().main().post([self = QPointer<WindowEventHandler>(this), event] {
        if (self) self->handleWindowEvent(event);
    });
}

platform::Task<void> WindowEventHandler::seedWindowOwnership() {
    return seedOwnershipTask(QPointer<WindowEventHandler>(this));
}

platform::Task<void> WindowEventHandler::seedOwnershipTask(QPointer<WindowEventHandler> self) {
    if (!self) co_return;
    const QList<CapturedWindow> windows = co_await self->facade_.allWindows();
    if (!self) co_return;
    for (const CapturedWindow& window : windows) self->recordWindowOwner(window);
}

// --- Event dispatch ---

void WindowEventHandler::handleWindowEvent(const WindowEvent& event) {
    const bool avoidOverlap = [] { return Defaults::standard().get(K::avoidDockOverlap()); }();
    if (const auto* appeared = std::get_if<WindowEvent::WindowAppeared>(&event.payload)) {
        const CapturedWindow& window = appeared->window;
        recordWindowOwner(window);
        lastWindowQuit_.cancelPending(window.ownerPID, QStringLiteral("window-appeared"));
        if (!avoidOverlap) return;
        store_.mutate([&](WindowEventState& s) { s.overlap.lastObservedBoundsByWindowID[window.id] = window.bounds; });
        dockOverlap_.scheduleCheck(window.id);
    } else if (const auto* changed = std::get_if<WindowEvent::WindowChanged>(&event.payload)) {
        const CapturedWindow& window = changed->window;
        recordWindowOwner(window);
        if (!avoidOverlap) return;
        const auto& observed = store_.state().overlap.lastObservedBoundsByWindowID;
        if (const auto it = observed.constFind(window.id); it != observed.constEnd() && *it == window.bounds) return;
        store_.mutate([&](WindowEventState& s) { s.overlap.lastObservedBoundsByWindowID[window.id] = window.bounds; });
        dockOverlap_.scheduleCheck(window.id);
    } else if (const auto* gone = std::get_if<WindowEvent::WindowDisappeared>(&event.payload)) {
        const quint32 id = gone->windowID;
        if (onWindowDisappeared_) onWindowDisappeared_(id);
        const auto owner = store_.state().ownerPIDByWindowID.constFind(id);
        if (owner == store_.state().ownerPIDByWindowID.constEnd()) return;
        const qint32 pid = *owner;
        store_.mutate([&](WindowEventState& s) { s.ownerPIDByWindowID.remove(id); });
        const bool wasKnown = forgetWindow(id, pid);
        dockOverlap_.clearWindow(id);
        lastWindowQuit_.windowDisappeared(pid, id, wasKnown);
    } else if (std::holds_alternative<WindowEvent::SystemWoke>(event.payload)) {
        lastWindowQuit_.beginWakeSuppression();
    } else if (std::holds_alternative<WindowEvent::WakeRecoveryCompleted>(event.payload)) {
        lastWindowQuit_.endWakeRecovery();
    }
}

void WindowEventHandler::handleProcessEvent(const ProcessEvent& event) {
    if (const auto* terminated = std::get_if<ProcessEvent::ApplicationTerminated>(&event.payload)) {
        lastWindowQuit_.cancelPending(terminated->pid, QStringLiteral("app-terminated"));
        forgetApplicationWindows(terminated->pid);
    } else if (const auto* activated = std::get_if<ProcessEvent::ApplicationActivated>(&event.payload)) {
        if (!activated->application) return;
        const qint32 pid = activated->application->processIdentifier();
        if (store_.state().lastWindowQuit.pendingTasksByPID.contains(pid) &&
            !store_.state().windowIDsByPID.contains(pid))
            lastWindowQuit_.cancelPending(pid, QStringLiteral("windowless-app-activated"));
    }
}

// --- Ownership ---

void WindowEventHandler::recordWindowOwner(const CapturedWindow& window) {
    const auto previous = store_.state().ownerPIDByWindowID.constFind(window.id);
    if (previous != store_.state().ownerPIDByWindowID.constEnd() && *previous != window.ownerPID)
        forgetWindow(window.id, *previous);
    if (store_.state().ownerPIDByWindowID.value(window.id, -1) == window.ownerPID &&
        store_.state().windowIDsByPID.value(window.ownerPID).contains(window.id))
        return;  // nothing changes, so observers are not told
    store_.mutate([&](WindowEventState& s) {
        s.ownerPIDByWindowID.insert(window.id, window.ownerPID);
        s.windowIDsByPID[window.ownerPID].insert(window.id);
    });
}

bool WindowEventHandler::forgetWindow(quint32 windowID, qint32 pid) {
    if (!store_.state().windowIDsByPID.contains(pid)) return false;
    bool wasThere = false;
    store_.mutate([&](WindowEventState& s) {
        QSet<quint32>& ids = s.windowIDsByPID[pid];
        wasThere = ids.remove(windowID);
        if (ids.isEmpty()) s.windowIDsByPID.remove(pid);
    });
    return wasThere;
}

void WindowEventHandler::forgetApplicationWindows(qint32 pid) {
    const QSet<quint32> ids = store_.state().windowIDsByPID.value(pid);
    store_.mutate([&](WindowEventState& s) {
        s.windowIDsByPID.remove(pid);
        for (const quint32 id : ids) s.ownerPIDByWindowID.remove(id);
    });
    for (const quint32 id : ids) dockOverlap_.clearWindow(id);
}

}  // namespace varomint
