#include "VaroMint_Pro/dock/interaction/WindowCycler.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/spaces/WindowStash.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"

#include <algorithm>

namespace varomint {

using quellarix::CapturedWindow;

namespace {

constexpr auto kTag = u"[WindowCycler]";

QString describe(const quellarix::WindowOperationError& error) {
    if (const auto* manipulation = std::get_if<quellarix::WindowManipulationError>(&error))
        return quellarix::errorDescription(*manipulation);
    return QStringLiteral("accessibility error %1").arg(int(std::get<quellarix::AccessibilityError>(error)));
}

QList<quint32> numbersOf(const QList<CapturedWindow>& windows) {
    QList<quint32> out;
    out.reserve(windows.size());
    for (const CapturedWindow& w : windows) out << w.id;
    return out;
}

}  // namespace

platform::Task<quellarix::WindowOperationResult<>> bringWindowToFront(
    std::shared_ptr<quellarix::Quellarix> facade, CapturedWindow window,
    std::function<void(const CapturedWindow&)> centreMouse) {
    if (quellarix::WindowStash::isWindowStashed(window.id)) ActiveWindowHider::restoreWindow(window.id);
    const quellarix::WindowOperationResult<> focused = co_await facade->focusWindow(window);
    if (focused && centreMouse) centreMouse(window);
    co_return focused;
}

WindowCycler::WindowCycler(platform::Queue& main, quellarix::Quellarix& facade, Services services)
    : main_(main), facade_(facade.shared_from_this()), services_(std::move(services)) {}

WindowCycler::~WindowCycler() {
    for (const platform::TaskHandle<void>& task : std::as_const(tasks_)) task.cancel();
}

void WindowCycler::start(platform::Task<void> task) {
    tasks_.removeIf([](const platform::TaskHandle<void>& t) { return t.isDone(); });
    tasks_.append(platform::spawn(main_, std::move(task)));
}

void WindowCycler::launch(const DockAppState& state, const QString& why, const QString& detail) const {
    debugLog(kTag, QStringLiteral("launch (%1) key=%2%3").arg(why, state.key, detail));
    if (services_.launch)
        services_.launch(state);
    else
        state.activateOrLaunch();
}

void WindowCycler::reset() {
    lastAppKey_.reset();
    lastWindowID_.reset();
    cycleOrder_.clear();
}

void WindowCycler::cycle(const DockAppState& state) {
    if (!state.runningApp) return launch(state, QStringLiteral("no runningApp"));
    const auto windowState = facade_->appWindowState(*state.runningApp);
    if (!windowState->hasWindows())
        return launch(state, QStringLiteral("no windows"), QStringLiteral(" pid=%1").arg(state.runningApp->processIdentifier()));
    // Read after the test above: the last window may have closed in between.
    const QList<CapturedWindow> windows = windowState->windows();
    if (windows.isEmpty()) return launch(state, QStringLiteral("cycle empty"));

    qsizetype index = 0;
    if (lastAppKey_ == state.key) {
        const QList<quint32> current = numbersOf(windows);
        cycleOrder_.removeIf([&](quint32 n) { return !current.contains(n); });
        // Windows opened since the last click go to the end, most recent first.
        for (quint32 n : current)
            if (!cycleOrder_.contains(n)) cycleOrder_ << n;
        const qsizetype position = lastWindowID_ ? std::max<qsizetype>(0, cycleOrder_.indexOf(*lastWindowID_)) : 0;
        index = (position + 1) % cycleOrder_.size();
        debugLog(kTag, QStringLiteral("cycle key=%1 windowId=%2 index=%3/%4")
                           .arg(state.key)
                           .arg(cycleOrder_[index])
                           .arg(index)
                           .arg(cycleOrder_.size()));
        const quint32 targetNumber = cycleOrder_[index];
        const auto target = std::ranges::find(windows, targetNumber, &CapturedWindow::id);
        bringForward(state.key, *target);
        return;
    }
    lastAppKey_ = state.key;
    cycleOrder_ = numbersOf(windows);
    // The active application moves past its most recent window; one in the background brings it.
    index = state.runningApp->isActive() && windows.size() >= 2 ? 1 : 0;
    debugLog(kTag, QStringLiteral("initial focus key=%1 windowId=%2 startIndex=%3 totalWindows=%4")
                       .arg(state.key)
                       .arg(windows[index].id)
                       .arg(index)
                       .arg(windows.size()));
    bringForward(state.key, windows[index]);
}

void WindowCycler::bringForward(const QString& key, const CapturedWindow& target) {
    lastWindowID_ = target.id;
    start([](std::shared_ptr<quellarix::Quellarix> facade, CapturedWindow window, QString appKey,
             std::function<void(const CapturedWindow&)> centre) -> platform::Task<void> {
        const auto result = co_await bringWindowToFront(std::move(facade), window, std::move(centre));
        const QString text = QStringLiteral("key=%1 windowId=%2").arg(appKey).arg(window.id);
        if (result)
            debugLog(kTag, QStringLiteral("bringToFront OK ") + text);
        else
            debugLog(kTag, QStringLiteral("bringToFront FAILED ") + text + QStringLiteral(" error=") + describe(result.error()));
    }(facade_, target, key, services_.centreMouse));
}

void WindowCycler::activateWindowTile(const DockAppState& state) {
    if (!state.windowID || !state.runningApp) return cycle(state);
    const QList<CapturedWindow> windows = facade_->appWindowState(*state.runningApp)->windows();
    const auto found = std::ranges::find(windows, *state.windowID, &CapturedWindow::id);
    if (found != windows.end()) {
        lastAppKey_ = state.key;
        lastWindowID_ = found->id;
        start([](std::shared_ptr<quellarix::Quellarix> facade, CapturedWindow window,
                 std::function<void(const CapturedWindow&)> centre) -> platform::Task<void> {
            (void)co_await bringWindowToFront(std::move(facade), window, std::move(centre));
        }(facade_, *found, services_.centreMouse));
        return;
    }
    focusKnownWindow(state);
}

void WindowCycler::focusKnownWindow(const DockAppState& state) {
    // Not among the application's windows: the library may still know it by number.
    start([](WindowCycler* self, DockAppState known) -> platform::Task<void> {
        const std::optional<CapturedWindow> window = co_await self->facade_->windowWithID(*known.windowID);
        if (co_await platform::isCancelled()) co_return;
        if (!window) {
            self->cycle(known);
            co_return;
        }
        self->lastAppKey_ = known.key;
        self->lastWindowID_ = window->id;
        (void)co_await bringWindowToFront(self->facade_, *window, self->services_.centreMouse);
    }(this, state));
}

}  // namespace varomint
