#include "VaroMint_Pro/previews/PreviewActionRunner.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/screens/Screen.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/model/WindowManipulationError.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/ApplicationNewWindow.h"
#include "VaroMint_Pro/previews/WindowActions.h"

namespace varomint {

using quellarix::CapturedWindow;
using quellarix::Quellarix;
using quellarix::WindowFillArea;
using quellarix::WindowOperationResult;

namespace {

QString errorText(const quellarix::WindowOperationError& error) {
    if (const auto* manipulation = std::get_if<quellarix::WindowManipulationError>(&error))
        return quellarix::errorDescription(*manipulation);
    switch (std::get<quellarix::AccessibilityError>(error)) {
    case quellarix::AccessibilityError::operationFailed: return QStringLiteral("operationFailed");
    case quellarix::AccessibilityError::timeout: return QStringLiteral("timeout");
    case quellarix::AccessibilityError::invalidElement: return QStringLiteral("invalidElement");
    }
    return {};
}

std::optional<WindowFillArea> fillArea(PreviewAction action) {
    switch (action) {
    case PreviewAction::maximize: return WindowFillArea::full;
    case PreviewAction::fillLeftHalf: return WindowFillArea::leftHalf;
    case PreviewAction::fillRightHalf: return WindowFillArea::rightHalf;
    case PreviewAction::fillTopHalf: return WindowFillArea::topHalf;
    case PreviewAction::fillBottomHalf: return WindowFillArea::bottomHalf;
    case PreviewAction::fillTopLeftQuarter: return WindowFillArea::topLeftQuarter;
    case PreviewAction::fillTopRightQuarter: return WindowFillArea::topRightQuarter;
    case PreviewAction::fillBottomLeftQuarter: return WindowFillArea::bottomLeftQuarter;
    case PreviewAction::fillBottomRightQuarter: return WindowFillArea::bottomRightQuarter;
    default: return std::nullopt;
    }
}

// The facade operation of a window action, or the window's own fill.
platform::Task<WindowOperationResult<>> runWindowAction(Quellarix& facade, PreviewAction action, CapturedWindow window) {
    if (const std::optional<WindowFillArea> area = fillArea(action))
        co_return co_await window.fill(*area, std::nullopt);
    switch (action) {
    case PreviewAction::focus:
        WindowActions::restoreIfStashed(window.id);
        co_return co_await facade.focusWindow(window);
    case PreviewAction::minimize: co_return co_await facade.minimizeWindow(window);
    case PreviewAction::restore: co_return co_await facade.restoreWindow(window);
    case PreviewAction::toggleMinimize: {
        const WindowOperationResult<bool> toggled = co_await facade.toggleMinimizeWindow(window);
        if (!toggled) co_return std::unexpected(toggled.error());
        co_return WindowOperationResult<>{};
    }
    case PreviewAction::hide: co_return co_await facade.hideApp(window);
    case PreviewAction::unhide: co_return co_await facade.unhideApp(window);
    case PreviewAction::toggleHidden: {
        const WindowOperationResult<bool> toggled = co_await facade.toggleAppHidden(window);
        if (!toggled) co_return std::unexpected(toggled.error());
        co_return WindowOperationResult<>{};
    }
    case PreviewAction::enterFullScreen: co_return co_await facade.enterFullScreen(window);
    case PreviewAction::exitFullScreen: co_return co_await facade.exitFullScreen(window);
    case PreviewAction::fullscreen: co_return co_await facade.toggleFullScreen(window);
    default: co_return WindowOperationResult<>{};
    }
}

}  // namespace

PreviewActionRunner::PreviewActionRunner(platform::Platform& platform, quellarix::Quellarix& facade, WindowActions& windows)
    : platform_(platform), facade_(facade), windows_(windows) {}

void PreviewActionRunner::logFailure(PreviewAction action, quint32 windowID, const QString& error) {
    debugLog(u"PreviewAction failed",
             QStringLiteral("action=%1 windowId=%2 error=%3").arg(toRaw(action)).arg(windowID).arg(error));
}

QString PreviewActionRunner::windowNotFoundReason() { return QStringLiteral("windowNotFound"); }

void PreviewActionRunner::perform(PreviewAction action, quint32 windowID, std::function<void()> onQuitRequested,
                                  ActionFailedCallback onFailed) {
    platform::spawn(platform_.executor().main(), run(QPointer<PreviewActionRunner>(this), facade_, action, windowID,
                                                     std::move(onQuitRequested), std::move(onFailed)));
}

platform::Task<void> PreviewActionRunner::run(QPointer<PreviewActionRunner> self, Quellarix& facade, PreviewAction action,
                                              quint32 windowID, std::function<void()> onQuitRequested,
                                              ActionFailedCallback onFailed) {
    if (action == PreviewAction::bringToCurrentSpace) {
        const auto moved = facade.bringWindowToCurrentSpace(windowID);
        if (!moved) {
            logFailure(action, windowID, moved.error().description());
            if (onFailed) onFailed(moved.error().description());
            co_return;
        }
    }
    const std::optional<CapturedWindow> window = co_await facade.windowWithID(windowID);
    if (!window) {
        if (onFailed) onFailed(windowNotFoundReason());
        co_return;
    }

    switch (action) {
    case PreviewAction::bringToCurrentSpace: {
        WindowActions::restoreIfStashed(window->id);
        const WindowOperationResult<> focused = co_await facade.focusWindow(*window);
        if (focused && self) self->windows_.centerMouseInFocusedWindow(*window);
        co_return;
    }
    case PreviewAction::newWindow: {
        (void)ApplicationNewWindow::open(window->ownerApplication());
        co_return;
    }
    case PreviewAction::close: {
        const WindowOperationResult<> closed = co_await facade.closeWindow(*window);
        (void)closed;  // panels show the result through the window list
        co_return;
    }
    case PreviewAction::quit:
    case PreviewAction::forceQuit: {
        // As every quit path does, windows parked off every desktop space come back first.
        ActiveWindowHider::restoreStashedWindows(window->ownerPID);
        window->quitOwner(action == PreviewAction::forceQuit);
        if (onQuitRequested) onQuitRequested();
        co_return;
    }
    default:
        break;
    }
    const WindowOperationResult<> result = co_await runWindowAction(facade, action, *window);
    if (!result) {
        logFailure(action, windowID, errorText(result.error()));
        if (onFailed) onFailed(errorText(result.error()));
        co_return;
    }
    if (action == PreviewAction::focus && self) self->windows_.centerMouseInFocusedWindow(*window);
}

}  // namespace varomint
