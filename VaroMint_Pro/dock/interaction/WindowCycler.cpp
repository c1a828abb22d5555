#include "VaroMint_Pro/dock/interaction/WindowCycler.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/core/DebugLog.h"

namespace varomint {

using quellarix::CapturedWindow;

namespace {

platform::Task<void> focusWindow(std::weak_ptr<quellarix::Quellarix> weak, CapturedWindow window) {
    if (auto facade = weak.lock()) (void)co_await facade->focusWindow(std::move(window));
}

}  // namespace

WindowCycler::WindowCycler(platform::Queue& main, quellarix::Quellarix& facade)
    : main_(main), facade_(facade.shared_from_this()) {}

WindowCycler::~WindowCycler() { focusTask_.cancel(); }

void WindowCycler::cycle(const DockAppState& state) {
    const auto facade = facade_.lock();
    const QList<CapturedWindow> windows =
        facade && state.runningApp ? facade->appWindowState(*state.runningApp)->windows() : QList<CapturedWindow>();
    if (windows.isEmpty()) {
        debugLog(u"[WindowCycler] launch", QStringLiteral("key=%1 running=%2")
                                                .arg(state.key, state.runningApp ? QStringLiteral("true") : QStringLiteral("false")));
        reset();
        state.activateOrLaunch();
        return;
    }
    qsizetype next = 0;
    if (appKey_ == state.key && lastWindowID_) {
        const auto last = std::ranges::find(windows, *lastWindowID_, &CapturedWindow::id);
        if (last != windows.end()) next = ((last - windows.begin()) + 1) % windows.size();
    }
    focus(state, windows, next);
}

void WindowCycler::activateWindowTile(const DockAppState& state) {
    const auto facade = facade_.lock();
    if (facade && state.runningApp && state.windowID) {
        const QList<CapturedWindow> windows = facade->appWindowState(*state.runningApp)->windows();
        const auto bound = std::ranges::find(windows, *state.windowID, &CapturedWindow::id);
        if (bound != windows.end()) {
            focus(state, windows, bound - windows.begin());
            return;
        }
    }
    cycle(state);
}

void WindowCycler::reset() {
    appKey_.reset();
    lastWindowID_.reset();
}

void WindowCycler::focus(const DockAppState& state, const QList<CapturedWindow>& windows, qsizetype index) {
    const CapturedWindow& window = windows[index];
    debugLog(u"[WindowCycler] focus", QStringLiteral("key=%1 windowId=%2 index=%3 count=%4")
                                          .arg(state.key)
                                          .arg(window.id)
                                          .arg(index)
                                          .arg(windows.size()));
    appKey_ = state.key;
    lastWindowID_ = window.id;
    focusTask_.cancel();
    focusTask_ = platform::spawn(main_, focusWindow(facade_, window));
}

}  // namespace varomint
