#include "VaroMint_Pro/dock/icons/AppTileClickHandler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/Clock.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/spaces/WindowStash.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"

#include <algorithm>

namespace varomint {

using quellarix::CapturedWindow;
using quellarix::WindowStash;

// What a task needs of the click: copies and weak references, never the handler.
struct AppTileClickHandler::Job {
    Tap tap;
    platform::RunningApplicationRef app;
    std::weak_ptr<quellarix::Quellarix> facade;
    Services services;
    std::shared_ptr<bool> inFlight;

    QString key() const { return QStringLiteral("key=") + tap.state.key; }
    void cycle() const {
        if (services.cycle) services.cycle(tap.state);
    }
    void hidePanelIfShown() const;
    // The windows once the library has re-read their minimized flags; none when the facade
    // is gone or the task was cancelled meanwhile.
    platform::Task<std::optional<QList<CapturedWindow>>> reconciledWindows() const;
};

namespace {

// The tile's previews are hidden, animated, when they are what the panel shows.
void hidePanelShowing(PanelCoordinator* panels, const QString& iconId) {
    if (panels && panels->currentlyDisplayedID() == iconId) panels->hide(true);
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Clears the in-flight flag on every way out of a toggle, a cancellation included.
struct InFlightReset {
    std::shared_ptr<bool> flag;
    ~InFlightReset() { *flag = false; }
};

double mediaTime() {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

}  // namespace

void AppTileClickHandler::Job::hidePanelIfShown() const { hidePanelShowing(services.panels, tap.iconId); }

platform::Task<std::optional<QList<CapturedWindow>>> AppTileClickHandler::Job::reconciledWindows() const {
    auto live = facade.lock();
    if (!live) co_return std::nullopt;
    QList<CapturedWindow> windows = co_await live->reconcileMinimizedState(app);
    if (co_await platform::isCancelled()) co_return std::nullopt;
    co_return windows;
}

AppTileClickHandler::AppTileClickHandler(platform::Queue& main, quellarix::Quellarix& facade, Services services)
    : main_(main), facade_(facade.shared_from_this()), services_(std::move(services)) {}

AppTileClickHandler::~AppTileClickHandler() {
    for (const platform::TaskHandle<void>& task : std::as_const(tasks_)) task.cancel();
}

void AppTileClickHandler::start(platform::Task<void> task) {
    tasks_.removeIf([](const platform::TaskHandle<void>& t) { return t.isDone(); });
    tasks_.append(platform::spawn(main_, std::move(task)));
}

void AppTileClickHandler::handleTap(const Tap& tap) {
    const DockAppState& state = tap.state;
    const QString key = QStringLiteral("key=") + state.key;

    if (tap.commandHeld) {
        if (services_.selection) services_.selection->toggleApp(state.id, state);
        return;
    }
    if (services_.selection) services_.selection->clear();
    if (services_.expansion) services_.expansion->setLastActivationTime(mediaTime());
    if (tap.settings.dockPreviewHideOnIconClick) hidePanelShowing(services_.panels, tap.iconId);

    if (!state.runningApp) {
        debugLog(u"[AppTap] launch (not running)", key);
        if (state.pinnedItem && services_.optimisticLaunch) services_.optimisticLaunch->begin();
        state.activateOrLaunch();
        return;
    }
    const platform::RunningApplicationRef& app = state.runningApp;
    const qint32 pid = app->processIdentifier();

    const QList<quint32> stashed =
        services_.activeWindowHider ? services_.activeWindowHider->hiddenWindowIDs(pid) : QList<quint32>();
    if (!stashed.isEmpty()) {
        debugLog(u"[AppTap] restore stashed windows", key);
        services_.activeWindowHider->restoreHiddenWindows(pid);
        auto job = std::make_shared<Job>(Job{tap, app, facade_, services_, inFlight_});
        start(focusRestoredWindow(std::move(job), stashed.first()));
        return;
    }

    const bool isActive = app->isActive();
    if (isActive && tap.settings.clickAction == DockClickAction::doNothing) {
        debugLog(u"[AppTap] do nothing for active app", key);
        return;
    }

    // A tile without a process id counts as having windows, so it is never reopened.
    const bool hasWindows = !state.pid || facade_->appWindowStateForPID(*state.pid)->hasWindows();
    if (!hasWindows) {
        debugLog(u"[AppTap] reopen (no windows)", key + QStringLiteral(" pid=%1").arg(pid));
        if (!state.isAccessibilityExcluded()) platform::Platform::current().workspace().sendReopenEvent(pid);
        app->activate();
        return;
    }
    if (state.windowID) {
        debugLog(u"[AppTap] focus bound window", key + QStringLiteral(" windowId=%1").arg(*state.windowID));
        if (services_.activateWindowTile) services_.activateWindowTile(state);
        return;
    }

    const QList<CapturedWindow> windows = facade_->appWindowState(*app)->windows();
    debugLog(u"[AppTap] running app tap",
             key + QStringLiteral(" pid=%1 isActive=%2 isHidden=%3 windowCount=%4 clickAction=%5 singleWindowFallback=%6")
                       .arg(pid)
                       .arg(boolText(isActive), boolText(app->isHidden()))
                       .arg(windows.size())
                       .arg(toRaw(tap.settings.clickAction), toRaw(tap.settings.singleWindowFallback)));
    if (tap.settings.clickAction != DockClickAction::cycleWindows) {
        runClickAction(tap, &AppTileClickHandler::toggleAppWindows);
    } else if (tap.settings.singleWindowFallback != SingleWindowFallback::doNothing && isActive && windows.size() == 1) {
        runClickAction(tap, &AppTileClickHandler::toggleSingleWindow);
    } else if (services_.cycle) {
        services_.cycle(state);
    }
}

void AppTileClickHandler::runClickAction(const Tap& tap, Body body) {
    if (*inFlight_) {
        debugLog(u"[AppTap] drop click (toggle in flight)", QStringLiteral("key=") + tap.state.key);
        return;
    }
    *inFlight_ = true;
    start(body(std::make_shared<Job>(Job{tap, tap.state.runningApp, facade_, services_, inFlight_})));
}

platform::Task<void> AppTileClickHandler::toggleAppWindows(std::shared_ptr<Job> job) {
    InFlightReset reset{job->inFlight};
    const std::optional<QList<CapturedWindow>> reconciled = co_await job->reconciledWindows();
    auto facade = job->facade.lock();
    if (!reconciled || !facade) co_return;
    const QList<CapturedWindow>& windows = *reconciled;
    const DockClickAction action = job->tap.settings.clickAction;
    const platform::RunningApplicationRef& app = job->app;

    const bool anyMinimized = std::ranges::any_of(windows, &CapturedWindow::isMinimized);
    const QString detail = job->key() + QStringLiteral(" action=") + toRaw(action);
    if (action == DockClickAction::hide ? app->isHidden() : anyMinimized) {
        debugLog(u"[AppTap] restoreAppWindows", detail);
        if (action == DockClickAction::hide) {
            app->unhide();
        } else {
            for (const CapturedWindow& window : windows) {
                if (!window.isMinimized) continue;
                (void)co_await facade->restoreWindow(window);  // a failure goes on with the next window
                if (co_await platform::isCancelled()) co_return;
            }
        }
        app->activate();
    } else if (app->isActive()) {
        debugLog(u"[AppTap] hideAppWindows", detail);
        job->hidePanelIfShown();
        co_await hideAppWindows(job, windows);
    } else {
        job->cycle();
    }
}

platform::Task<void> AppTileClickHandler::hideAppWindows(std::shared_ptr<Job> job, QList<CapturedWindow> windows) {
    if (job->tap.settings.clickAction == DockClickAction::hide) {
        job->app->hide();
        co_return;
    }
    auto facade = job->facade.lock();
    if (!facade) co_return;
    for (const CapturedWindow& window : windows) {
        if (window.isMinimized || WindowStash::isWindowStashed(window.id)) continue;
        (void)co_await facade->minimizeWindow(window);  // a failure goes on with the next window
        if (co_await platform::isCancelled()) co_return;
    }
}

platform::Task<void> AppTileClickHandler::toggleSingleWindow(std::shared_ptr<Job> job) {
    InFlightReset reset{job->inFlight};
    const std::optional<QList<CapturedWindow>> reconciled = co_await job->reconciledWindows();
    auto facade = job->facade.lock();
    if (!reconciled || !facade) co_return;
    const QList<CapturedWindow>& windows = *reconciled;
    const SingleWindowFallback fallback = job->tap.settings.singleWindowFallback;
    const platform::RunningApplicationRef& app = job->app;
    if (windows.size() != 1) {  // the count changed since the click
        job->cycle();
        co_return;
    }
    const CapturedWindow& window = windows.first();
    const QString detail = job->key() + QStringLiteral(" fallback=") + toRaw(fallback);
    if (fallback == SingleWindowFallback::hide ? app->isHidden() : window.isMinimized) {
        debugLog(u"[AppTap] restoreSingleWindow", detail);
        if (fallback == SingleWindowFallback::hide) {
            app->unhide();
        } else {
            (void)co_await facade->restoreWindow(window);  // the application comes forward anyway
            if (co_await platform::isCancelled()) co_return;
        }
        app->activate();
    } else {
        debugLog(u"[AppTap] hideSingleWindow", detail);
        job->hidePanelIfShown();
        co_await hideSingleWindow(job, window);
    }
}

platform::Task<void> AppTileClickHandler::hideSingleWindow(std::shared_ptr<Job> job, CapturedWindow window) {
    if (job->tap.settings.singleWindowFallback == SingleWindowFallback::hide) {
        job->app->hide();
        co_return;
    }
    if (window.isMinimized || WindowStash::isWindowStashed(window.id)) co_return;
    auto facade = job->facade.lock();
    if (facade) (void)co_await facade->minimizeWindow(window);
}

platform::Task<void> AppTileClickHandler::focusRestoredWindow(std::shared_ptr<Job> job,
                                                              std::optional<quint32> windowID) {
    (void)co_await platform::sleep(kRestoreFocusDelay);
    // The tile went away during the pause: nothing more is done for it.
    if (co_await platform::isCancelled()) co_return;
    auto facade = job->facade.lock();
    if (!facade) co_return;
    const platform::RunningApplicationRef app = job->app;
    co_await facade->trackApplication(app);
    if (co_await platform::isCancelled()) co_return;

    std::optional<CapturedWindow> window;
    if (windowID) {
        const QList<CapturedWindow> windows = facade->appWindowState(*app)->windows();
        const auto found = std::ranges::find(windows, *windowID, &CapturedWindow::id);
        if (found != windows.end()) window = *found;
    }
    if (!window) {
        app->activate();
        co_return;
    }
    if (WindowStash::isWindowStashed(window->id)) ActiveWindowHider::restoreWindow(window->id);
    const auto focused = co_await facade->focusWindow(*window);
    if (focused && !co_await platform::isCancelled() && job->services.centerMouseInFocusedWindow)
        job->services.centerMouseInFocusedWindow(*window);
}

}  // namespace varomint
