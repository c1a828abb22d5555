#include "Quellarix/tracking/TrackedWindowOperations.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"

namespace quellarix {

TrackedWindowOperations::TrackedWindowOperations(WindowTracker& tracker, WindowRepository& repository,
                                                 WindowEventPublisher& publisher, platform::Queue& axQueue,
                                                 platform::Queue& globalQueue, platform::Queue& mainQueue)
    : tracker_(tracker),
      repository_(repository),
      publisher_(publisher),
      axQueue_(axQueue),
      globalQueue_(globalQueue),
      mainQueue_(mainQueue) {}

bool TrackedWindowOperations::skipsOperation(qint32 pid) const { return repository_.isIgnoredOrExcluded(pid); }

void TrackedWindowOperations::updateStoredWindow(quint32 windowID, qint32 pid, StoredFlag flag, bool value) {
    const ChangeReport report = repository_.updateWindows(pid, [&](WindowSet& set) {
        const CapturedWindow* found = findWindow(set, windowID);
        if (!found) return;
        CapturedWindow replacement = *found;
        if (flag == StoredFlag::minimized) replacement.isMinimized = value;
        else replacement.isFullscreen = value;
        set.erase(CapturedWindow(*found));
        set.insert(std::move(replacement));
    });
    publisher_.publishChangeReport(report);
}

void TrackedWindowOperations::markOwnerHidden(qint32 pid, bool hidden) {
    const ChangeReport report = repository_.updateWindows(pid, [hidden](WindowSet& set) {
        WindowSet replaced;
        for (CapturedWindow window : set) {
            window.isOwnerHidden = hidden;
            replaced.insert(std::move(window));
        }
        set.swap(replaced);
    });
    publisher_.publishChangeReport(report);
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::closeWindow(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.close();
    // A window that did not close must neither be suppressed nor reported gone.
    if (!result) co_return result;
    repository_.suppressWindow(window.id, pid);
    publisher_.send(WindowEvent::WindowDisappeared{window.id});
    co_return result;
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::minimizeWindow(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    // Only the accessibility work: the store below is what records the new state.
    if (!window.isMinimized) {
        auto job = [element = window.axElement] { return CapturedWindow::setMinimized(element, true); };
        const WindowOperationResult<> result = co_await CapturedWindow::offMain(job);
        if (!result) co_return result;
    }
    updateStoredWindow(window.id, pid, StoredFlag::minimized, true);
    co_return WindowOperationResult<>{};
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::restoreWindow(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.restore();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::minimized, false);
    markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<bool>> TrackedWindowOperations::toggleMinimized(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return window.isMinimized;
    WindowOperationResult<bool> result = co_await window.toggleMinimize();
    if (!result) co_return result;
    const bool minimized = *result;
    updateStoredWindow(window.id, pid, StoredFlag::minimized, minimized);
    if (!minimized) markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::focusWindow(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.focus();
    if (!result) co_return result;
    // The library learns of the focus itself, so the store and the facade's observers follow.
    co_await platform::on(mainQueue_);
    if (focusObserver_) focusObserver_(window.id, pid);
    updateStoredWindow(window.id, pid, StoredFlag::minimized, false);
    markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::hideOwner(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    if (!window.isOwnerHidden) {
        auto job = [element = window.appAxElement] { return CapturedWindow::setOwnerHidden(element, true); };
        const WindowOperationResult<> result = co_await CapturedWindow::offMain(job);
        if (!result) co_return result;
    }
    markOwnerHidden(pid, true);
    co_return WindowOperationResult<>{};
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::unhideOwner(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.unhideOwner();
    if (!result) co_return result;
    markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<bool>> TrackedWindowOperations::toggleOwnerHidden(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return window.isOwnerHidden;
    WindowOperationResult<bool> result = co_await window.toggleOwnerHidden();
    if (!result) co_return result;
    markOwnerHidden(pid, *result);
    co_return result;
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::enterFullScreen(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.enterFullScreen();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::fullscreen, true);
    co_return result;
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::exitFullScreen(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.exitFullScreen();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::fullscreen, false);
    co_return result;
}

platform::Task<WindowOperationResult<>> TrackedWindowOperations::toggleFullScreen(CapturedWindow window) {
    const auto self = tracker_.shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.toggleFullScreen();
    if (!result) co_return result;
    // The passed value may be stale, so the flag stored is the one the window reports now.
    const std::optional<bool> fullScreen = co_await readFullScreen(window.axElement);
    if (fullScreen) updateStoredWindow(window.id, pid, StoredFlag::fullscreen, *fullScreen);
    co_return result;
}

platform::Task<std::optional<bool>> TrackedWindowOperations::readFullScreen(platform::AXElement element) {
    co_await platform::on(axQueue_);
    const auto read = isFullscreen(element);
    co_await platform::on(globalQueue_);
    if (!read) co_return std::nullopt;
    co_return read->value_or(false);
}

}  // namespace quellarix
