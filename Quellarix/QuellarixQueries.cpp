#include "Quellarix/Quellarix.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <algorithm>

namespace quellarix {

namespace {

// Most recent interaction first, equal times in the store's order.
QList<CapturedWindow> mostRecentFirst(std::vector<CapturedWindow> windows) {
    std::stable_sort(windows.begin(), windows.end(), [](const CapturedWindow& a, const CapturedWindow& b) {
        return a.lastInteractionTime > b.lastInteractionTime;
    });
    return QList<CapturedWindow>(std::make_move_iterator(windows.begin()), std::make_move_iterator(windows.end()));
}

platform::Duration seconds(double value) {
    return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(value));
}

}  // namespace

// --- Queries ---

platform::Task<QList<CapturedWindow>> Quellarix::allWindows() {
    co_await platform::on(mainQueue());
    co_return mostRecentFirst(repository_->allWindows());
}

platform::Task<QList<CapturedWindow>> Quellarix::windowsForBundleIdentifier(QString bundleIdentifier) {
    co_await platform::on(mainQueue());
    co_return mostRecentFirst(repository_->windowsForBundleID(bundleIdentifier));
}

platform::Task<QList<CapturedWindow>> Quellarix::windowsForPID(qint32 pid) {
    co_await platform::on(mainQueue());
    co_return mostRecentFirst(repository_->windows(pid));
}

platform::Task<QList<CapturedWindow>> Quellarix::windowsForApplication(platform::RunningApplicationRef application) {
    co_return co_await windowsForPID(application->processIdentifier());
}

platform::Task<std::optional<CapturedWindow>> Quellarix::windowWithID(quint32 windowID) {
    co_await platform::on(mainQueue());
    if (auto stored = repository_->window(windowID)) co_return stored;
    const WindowDiscovery discovery = tracker_->discovery();
    co_return co_await discovery.resolveWindow(windowID);
}

platform::Task<void> Quellarix::trackApplication(platform::RunningApplicationRef application) {
    co_await platform::on(mainQueue());
    const std::shared_ptr<WindowTracker> tracker = tracker_;
    auto tracked = co_await tracker->trackApplication(application);
    (void)tracked;
    auto refreshed = co_await tracker->refreshStalePreviews(application->processIdentifier());
    (void)refreshed;
}

platform::Task<void> Quellarix::refreshStalePreviews(platform::RunningApplicationRef application) {
    co_await platform::on(mainQueue());
    const std::shared_ptr<WindowTracker> tracker = tracker_;
    auto refreshed = co_await tracker->refreshStalePreviews(application->processIdentifier());
    (void)refreshed;
}

platform::Task<QList<CapturedWindow>> Quellarix::reconcileMinimizedState(platform::RunningApplicationRef application) {
    co_await platform::on(mainQueue());
    const std::shared_ptr<WindowTracker> tracker = tracker_;
    co_return co_await tracker->reconcileMinimizedState(application->processIdentifier());
}

platform::Task<std::optional<QImage>> Quellarix::captureWindowPreview(quint32 windowID) {
    co_await platform::on(mainQueue());
    if (auto cached = repository_->freshPreview(windowID)) co_return cached;
    co_return co_await capturePreview(windowID);
}

platform::Task<std::optional<QImage>> Quellarix::capturePreview(quint32 windowID) {
    co_await platform::on(mainQueue());
    const std::shared_ptr<WindowTracker> tracker = tracker_;
    platform::Queue& main = mainQueue();
    // The tracker's capture reads its discovery's settings, stores the image and sends
    // previewCaptured; a refused or failed capture gives none.
    auto image = co_await captureOffMain(tracker, windowID);
    co_await platform::on(main);
    co_return image;
}

platform::Task<std::optional<QImage>> Quellarix::captureOffMain(std::shared_ptr<WindowTracker> tracker,
                                                                quint32 windowID) {
    co_await platform::on(platform::Platform::current().executor().global(platform::QoS::userInitiated));
    co_return co_await tracker->captureWindowPreview(windowID);
}

platform::Task<void> Quellarix::performFullScan() {
    co_await platform::on(mainQueue());
    const std::shared_ptr<WindowTracker> tracker = tracker_;
    co_await tracker->performFullScan();
}

// --- Window operations ---

template <typename Result>
platform::Task<Result> Quellarix::viaTracker(std::shared_ptr<WindowTracker> tracker, TrackerOperation<Result> operation,
                                             CapturedWindow window, platform::Queue* main) {
    co_await platform::on(*main);
    co_return co_await (tracker.get()->*operation)(std::move(window));
}

platform::Task<WindowOperationResult<>> Quellarix::closeWindow(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::closeWindow, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::minimizeWindow(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::minimizeWindow, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::restoreWindow(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::restoreWindow, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<bool>> Quellarix::toggleMinimizeWindow(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::toggleMinimized, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::focusWindow(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::focusWindow, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::hideApp(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::hideOwner, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::unhideApp(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::unhideOwner, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<bool>> Quellarix::toggleAppHidden(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::toggleOwnerHidden, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::enterFullScreen(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::enterFullScreen, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::exitFullScreen(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::exitFullScreen, std::move(window), &mainQueue());
}

platform::Task<WindowOperationResult<>> Quellarix::toggleFullScreen(CapturedWindow window) {
    return viaTracker(tracker_, &WindowTracker::toggleFullScreen, std::move(window), &mainQueue());
}

// --- Quit ---

void Quellarix::quitApplication(const CapturedWindow& window, bool force, double timeoutSeconds) {
    const platform::RunningApplicationRef application = platform_.workspace().runningApplication(window.ownerPID);
    if (!application) return;
    if (force)
        application->forceTerminate();
    else
        application->terminate();
    platform::spawn(mainQueue(), watchQuit(weak_from_this(), application, timeoutSeconds));
}

platform::Task<void> Quellarix::watchQuit(std::weak_ptr<Quellarix> weak, platform::RunningApplicationRef application,
                                          double timeoutSeconds) {
    const qint32 pid = application->processIdentifier();
    const platform::Clock& clock = platform::Platform::current().clock();
    const platform::Duration deadline = clock.continuous() + seconds(timeoutSeconds);
    while (clock.continuous() < deadline) {
        auto slept = co_await platform::sleep(seconds(kQuitCheckInterval));
        (void)slept;  // a cancelled sleep counts as slept
        if (application->isTerminated()) {
            if (const auto self = weak.lock()) self->applicationDidQuit(pid);
            co_return;
        }
    }
    Logger::debug(QStringLiteral("App ignored quit request"), QStringLiteral("pid=%1").arg(pid));
}

void Quellarix::applicationDidQuit(qint32 pid) {
    launching_->remove(pid);
    tracked_->remove(pid);
    badges_->forget(pid);
    windowStates_->retire(pid);
    const std::vector<CapturedWindow> windows = repository_->windows(pid);
    repository_->removeApplication(pid);
    for (const CapturedWindow& window : windows) invalidateWindow(window.id);
}

}  // namespace quellarix
