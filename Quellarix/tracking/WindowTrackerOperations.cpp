#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/windowserver/ScreenshotService.h"

#include <QHash>

namespace quellarix {

namespace {

using MinimizedStates = QHash<quint32, bool>;

// Reads "AXMinimized" of each window: a busy application (-25204) leaves the window out, any
// other failure counts as not minimized.
MinimizedStates readMinimizedStates(platform::AX& ax, const std::vector<CapturedWindow>& windows) {
    MinimizedStates states;
    for (const CapturedWindow& window : windows) {
        const auto value = ax.copyAttributeValue(window.axElement, platform::kAXMinimizedAttribute);
        if (!value) {
            if (value.error() == platform::AXError::cannotComplete) continue;
            states.insert(window.id, false);
            continue;
        }
        const std::optional<bool> flag = value->toBool();
        states.insert(window.id, flag.value_or(false));
    }
    return states;
}

}  // namespace

bool WindowTracker::skipsOperation(qint32 pid) const { return repository_->isIgnoredOrExcluded(pid); }

void WindowTracker::updateStoredWindow(quint32 windowID, qint32 pid, StoredFlag flag, bool value) {
    const ChangeReport report = repository_->updateWindows(pid, [&](WindowSet& set) {
        const CapturedWindow* found = findWindow(set, windowID);
        if (!found) return;
        CapturedWindow replacement = *found;
        if (flag == StoredFlag::minimized)
            replacement.isMinimized = value;
        else
            replacement.isFullscreen = value;
        set.erase(CapturedWindow(*found));
        set.insert(std::move(replacement));
    });
    publishChangeReport(report);
}

void WindowTracker::markOwnerHidden(qint32 pid, bool hidden) { setOwnerHiddenInStore(pid, hidden); }

platform::Task<WindowOperationResult<>> WindowTracker::closeWindow(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.close();
    // A window that did not close must neither be suppressed nor reported gone.
    if (!result) co_return result;
    repository_->suppressWindow(window.id, pid);
    send(WindowEvent::WindowDisappeared{window.id});
    co_return result;
}

platform::Task<WindowOperationResult<>> WindowTracker::minimizeWindow(CapturedWindow window) {
    const auto self = shared_from_this();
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

platform::Task<WindowOperationResult<>> WindowTracker::restoreWindow(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.restore();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::minimized, false);
    markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<bool>> WindowTracker::toggleMinimized(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return window.isMinimized;
    WindowOperationResult<bool> result = co_await window.toggleMinimize();
    if (!result) co_return result;
    const bool minimized = *result;
    updateStoredWindow(window.id, pid, StoredFlag::minimized, minimized);
    if (!minimized) markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<>> WindowTracker::focusWindow(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.focus();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::minimized, false);
    markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<>> WindowTracker::hideOwner(CapturedWindow window) {
    const auto self = shared_from_this();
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

platform::Task<WindowOperationResult<>> WindowTracker::unhideOwner(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.unhideOwner();
    if (!result) co_return result;
    markOwnerHidden(pid, false);
    co_return result;
}

platform::Task<WindowOperationResult<bool>> WindowTracker::toggleOwnerHidden(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return window.isOwnerHidden;
    WindowOperationResult<bool> result = co_await window.toggleOwnerHidden();
    if (!result) co_return result;
    markOwnerHidden(pid, *result);
    co_return result;
}

platform::Task<WindowOperationResult<>> WindowTracker::enterFullScreen(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.enterFullScreen();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::fullscreen, true);
    co_return result;
}

platform::Task<WindowOperationResult<>> WindowTracker::exitFullScreen(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.exitFullScreen();
    if (!result) co_return result;
    updateStoredWindow(window.id, pid, StoredFlag::fullscreen, false);
    co_return result;
}

platform::Task<WindowOperationResult<>> WindowTracker::toggleFullScreen(CapturedWindow window) {
    const auto self = shared_from_this();
    const qint32 pid = window.ownerPID;
    if (skipsOperation(pid)) co_return WindowOperationResult<>{};
    WindowOperationResult<> result = co_await window.toggleFullScreen();
    if (!result) co_return result;
    // The passed value may be stale, so the flag stored is the one the window reports now.
    const std::optional<bool> fullScreen = co_await readFullScreen(window.axElement);
    if (fullScreen) updateStoredWindow(window.id, pid, StoredFlag::fullscreen, *fullScreen);
    co_return result;
}

platform::Task<std::optional<bool>> WindowTracker::readFullScreen(platform::AXElement element) {
    co_await platform::on(axQueue_);
    const auto read = isFullscreen(element);
    co_await platform::on(globalQueue());
    if (!read) co_return std::nullopt;
    co_return read->value_or(false);
}

platform::Task<QList<CapturedWindow>> WindowTracker::reconcileMinimizedState(qint32 pid) {
    const auto self = shared_from_this();
    if (repository_->isIgnoredOrExcluded(pid)) co_return QList<CapturedWindow>{};
    const std::vector<CapturedWindow> stored = repository_->windows(pid);
    if (stored.empty()) co_return QList<CapturedWindow>{};

    platform::Queue* axQueue = &axQueue_;
    platform::AX* ax = &platform_.ax();
    auto start = [axQueue, ax, stored](platform::Continuation<MinimizedStates> continuation) {
        axQueue->post([ax, stored, continuation] { continuation.resume(readMinimizedStates(*ax, stored)); });
    };
    const platform::Result<MinimizedStates> read = co_await platform::withContinuation<MinimizedStates>(start);
    const MinimizedStates states = read ? *read : MinimizedStates{};

    int corrected = 0;
    for (const CapturedWindow& window : stored) {
        const auto it = states.constFind(window.id);
        if (it != states.constEnd() && *it != window.isMinimized) ++corrected;
    }
    if (corrected == 0) co_return QList<CapturedWindow>(stored.begin(), stored.end());

    const ChangeReport report = repository_->updateWindows(pid, [&states](WindowSet& set) {
        WindowSet replaced;
        for (CapturedWindow window : set) {
            const auto it = states.constFind(window.id);
            if (it != states.constEnd()) window.isMinimized = *it;
            replaced.insert(std::move(window));
        }
        set.swap(replaced);
    });
    publishChangeReport(report);
    Logger::debug(QStringLiteral("Reconciled minimized state"), QStringLiteral("pid=%1, corrected=%2").arg(pid).arg(corrected));
    co_return windows(pid);
}

std::optional<QImage> WindowTracker::capturePreview(quint32 windowID) {
    const ScreenshotService service = discovery().screenshotService;
    auto image = service.captureWindow(windowID);
    if (!image) return std::nullopt;
    repository_->storePreview(*image, windowID);
    send(WindowEvent::PreviewCaptured{windowID, *image});
    return *image;
}

platform::Task<QList<CapturedWindow>> WindowTracker::refreshStalePreviews(qint32 pid) {
    const auto self = shared_from_this();
    const std::vector<CapturedWindow> stored = repository_->windows(pid);
    const WindowRepository::IDSet fresh = repository_->freshPreviewIDs(pid);
    for (const CapturedWindow& window : stored) {
        if (fresh.contains(window.id)) continue;
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled) break;
        capturePreview(window.id);
    }
    co_return windows(pid);
}

platform::Task<void> WindowTracker::refreshPreviews(qint32 pid) {
    auto refreshed = co_await refreshStalePreviews(pid);
    (void)refreshed;
}

platform::Task<std::optional<QImage>> WindowTracker::captureWindowPreview(quint32 windowID) {
    const auto self = shared_from_this();
    co_return capturePreview(windowID);
}

platform::Task<QList<CapturedWindow>> WindowTracker::trackAndRefreshPreviews(platform::RunningApplicationRef app) {
    const auto self = shared_from_this();
    auto tracked = co_await trackApplication(app);
    (void)tracked;
    co_return co_await refreshStalePreviews(app->processIdentifier());
}

}  // namespace quellarix
