#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Platform/overview/WindowOverview.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/interaction/SystemDockItem.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/ApplicationNewWindow.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/switcher/DesktopSpaces.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

namespace varomint {

using quellarix::CapturedWindow;

IconGestureActionPerformer::IconGestureActionPerformer(platform::Queue& main, quellarix::Quellarix& facade,
                                                       ScreenFunctionsState& screenMemory, Services services)
    : main_(main), facade_(facade.shared_from_this()), screenMemory_(screenMemory), services_(std::move(services)) {}

IconGestureActionPerformer::~IconGestureActionPerformer() {
    for (const platform::TaskHandle<void>& task : std::as_const(tasks_)) task.cancel();
}

void IconGestureActionPerformer::start(platform::Task<void> task) {
    tasks_.removeIf([](const platform::TaskHandle<void>& t) { return t.isDone(); });
    tasks_.append(platform::spawn(main_, std::move(task)));
}

void IconGestureActionPerformer::report(const QString& message) const {
    debugLog(u"[IconGesture]", message);
    if (services_.report) services_.report(message);
}

void IconGestureActionPerformer::toggleHidden(const platform::RunningApplicationRef& app) {
    if (!app) return;
    if (app->isHidden())
        app->unhide();
    else
        app->hide();
}

void IconGestureActionPerformer::perform(const platform::RunningApplicationRef& app, IconGestureAction action,
                                         const std::function<void()>& showPreviews) {
    if (!app) return;
    switch (action) {
        case IconGestureAction::none: return;
        case IconGestureAction::quit:
            ActiveWindowHider::restoreStashedWindows(app->processIdentifier());
            app->terminate();
            return;
        case IconGestureAction::forceQuit: app->forceTerminate(); return;
        case IconGestureAction::hide: toggleHidden(app); return;
        case IconGestureAction::minimizeAll: minimizeOrRestoreAllWindows(app); return;
        case IconGestureAction::closeAll: closeAllWindows(app); return;
        case IconGestureAction::showWindowPreviews:
            if (showPreviews) showPreviews();
            return;
        case IconGestureAction::relaunch: relaunchApplication(app); return;
        case IconGestureAction::newWindow: openNewWindow(app); return;
        case IconGestureAction::showInFinder: showApplicationInFileManager(app); return;
        case IconGestureAction::showExpose: showExpose(app); return;
    }
}

void IconGestureActionPerformer::reportUnavailable() const {
    report(localizedText(u"This action is not available on this desktop.",
                         u"Message when a dock gesture's action cannot be done here"));
}

void IconGestureActionPerformer::openNewWindow(const platform::RunningApplicationRef& app) {
    if (!ApplicationNewWindow::open(app)) reportUnavailable();
}

void IconGestureActionPerformer::showApplicationInFileManager(const platform::RunningApplicationRef& app) {
    revealApplication(platform::Platform::current(), app->bundleIdentifier().value_or(QString()));
}

void IconGestureActionPerformer::showExpose(const platform::RunningApplicationRef& app) {
    QList<std::uint32_t> windowIds;
    for (const CapturedWindow& w : facade_->appWindowState(*app)->windows()) windowIds.append(w.id);
    start([](IconGestureActionPerformer* self, QString bundleIdentifier, QList<std::uint32_t> windows) -> platform::Task<void> {
        bool shown = co_await SystemDockItem::showExpose(std::move(bundleIdentifier));
        if (co_await platform::isCancelled()) co_return;
        // Without a system Dock the window manager's overview shows the application's windows.
        if (!shown) shown = co_await showInOverview(std::move(windows));
        if (!shown && !(co_await platform::isCancelled())) self->reportUnavailable();
    }(this, app->bundleIdentifier().value_or(QString()), std::move(windowIds)));
}

platform::Task<bool> IconGestureActionPerformer::showInOverview(QList<std::uint32_t> windowIds) {
    auto start = [windowIds = std::move(windowIds)](platform::Continuation<bool> resume) {
        platform::Platform::current().windowOverview().showWindows(windowIds, [resume](bool shown) { resume.resume(shown); });
    };
    const platform::Result<bool> shown = co_await platform::withContinuation<bool>(start);
    co_return shown && *shown;
}

void IconGestureActionPerformer::minimizeOrRestoreAllWindows(const platform::RunningApplicationRef& app) {
    const auto state = facade_->appWindowState(*app);
    const bool restore = state->allWindowsMinimized();
    start([](std::shared_ptr<quellarix::Quellarix> facade, QList<CapturedWindow> windows, bool restoring) -> platform::Task<void> {
        for (const CapturedWindow& w : windows) {
            if (restoring)
                (void)co_await facade->restoreWindow(w);
            else
                (void)co_await facade->minimizeWindow(w);
            if (co_await platform::isCancelled()) co_return;
        }
    }(facade_, state->windows(), restore));
}

void IconGestureActionPerformer::closeAllWindows(const platform::RunningApplicationRef& app) {
    start([](std::shared_ptr<quellarix::Quellarix> facade, QList<CapturedWindow> windows) -> platform::Task<void> {
        for (const CapturedWindow& w : windows) {
            (void)co_await facade->closeWindow(w);
            if (co_await platform::isCancelled()) co_return;
        }
    }(facade_, facade_->appWindowState(*app)->windows()));
}

void IconGestureActionPerformer::gatherWindowsToCurrentSpace(const platform::RunningApplicationRef& app) {
    const QList<DesktopSpace> desktops = desktopSpaces();
    if (desktops.isEmpty()) return;
    const platform::Screen screen =
        ScreenFunctions(platform::Platform::current().screens(), screenMemory_).screenUnderMouse(PointerState::system());
    std::optional<DesktopSpace> target;
    for (const DesktopSpace& d : desktops) {
        if (!d.isCurrent) continue;
        if (!target) target = d;
        if (d.screen && ScreenFunctions::displayID(*d.screen) == ScreenFunctions::displayID(screen)) {
            target = d;
            break;
        }
    }
    if (!target) return;
    QList<CapturedWindow> windows = windowsToMove(*facade_, app);
    if (windows.isEmpty()) return;
    start(moveAppWindowsToSpace(std::move(windows), screen, target->spaceID, app, true));
}

void IconGestureActionPerformer::relaunchApplication(const platform::RunningApplicationRef& app) {
    const std::optional<QUrl> bundle = app->bundleURL();
    if (!bundle) return;
    ActiveWindowHider::restoreStashedWindows(app->processIdentifier());
    app->terminate();
    start([](IconGestureActionPerformer* self, platform::RunningApplicationRef quitting, QUrl location) -> platform::Task<void> {
        for (int poll = 0; !quitting->isTerminated() && poll < kRelaunchPolls; ++poll) {
            (void)co_await platform::sleep(kRelaunchPollInterval);
            if (co_await platform::isCancelled()) co_return;
        }
        // Opening it while it still runs would only bring the old process forward.
        if (!quitting->isTerminated()) {
            const QString name = quitting->localizedName().value_or(location.fileName());
            self->report(localizedText(u"%1 did not quit, so it was not opened again.",
                                       u"Message when a relaunched app does not end")
                             .arg(name));
            co_return;
        }
        platform::Platform::current().workspace().openApplication(location);
    }(this, app, *bundle));
}

}  // namespace varomint
