#include "VaroMint_Pro/previews/VaroMintService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/model/WindowManipulationError.h"
#include "Quellarix/model/WindowNumber.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/spaces/WindowStash.h"
#include "Quellarix/windowserver/ScreenCoordinates.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/previews/PointerCentring.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/ApplicationNewWindow.h"

#include <cmath>

namespace varomint {

namespace K = SettingsKeys;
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

// A stashed window is moved back to the current desktop space before it is focused.
void restoreIfStashed(quint32 windowID) {
    if (quellarix::WindowStash::isWindowStashed(windowID)) ActiveWindowHider::restoreWindow(windowID);
}

// The facade operation of a window action, or the window's own fill.
platform::Task<WindowOperationResult<>> runWindowAction(PreviewAction action, CapturedWindow window) {
    Quellarix& facade = Quellarix::shared();
    if (const std::optional<WindowFillArea> area = fillArea(action))
        co_return co_await window.fill(*area, std::nullopt);
    switch (action) {
    case PreviewAction::focus:
        restoreIfStashed(window.id);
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

// --- Focusing ---

platform::Task<void> VaroMintService::focusWindow(qint64 windowID) {
    const std::optional<quint32> number = quellarix::windowNumber(windowID);
    if (!number) co_return;
    QPointer<VaroMintService> self(this);
    const std::optional<CapturedWindow> window = co_await Quellarix::shared().windowWithID(*number);
    if (!window || !self) co_return;
    restoreIfStashed(window->id);
    const WindowOperationResult<> focused = co_await Quellarix::shared().focusWindow(*window);
    if (!focused || !self) co_return;
    self->centerMouseInFocusedWindow(*window);
}

platform::Task<void> VaroMintService::focusEntry(qint64 entryID) {
    if (entryID >= 0) {
        co_await focusWindow(entryID);
        co_return;
    }
    if (entryID < qint64(std::numeric_limits<qint32>::min())) co_return;
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(qint32(-entryID));
    if (!app) co_return;
    const std::shared_ptr<quellarix::AppWindowState> state = Quellarix::shared().appWindowState(*app);
    if (state && state->hasWindows()) {
        co_await focusApplicationWindow(state, app, false);
        co_return;
    }
    if (app->isHidden()) app->unhide();
    app->activate();
}

platform::Task<void> VaroMintService::focusApplicationWindow(std::shared_ptr<quellarix::AppWindowState> state,
                                                             platform::RunningApplicationRef application,
                                                             bool skipMinimizedRestore) {
    QPointer<VaroMintService> self(this);
    if (!state || !application) co_return;
    const QList<CapturedWindow> initial = state->windows();
    const bool wasEmpty = initial.isEmpty();
    const quint32 target = wasEmpty ? 0 : initial.first().id;
    Quellarix& facade = Quellarix::shared();
    const auto bringForward = [&application] {
        if (application->isHidden()) application->unhide();
        application->activate(0);
    };
    if (!skipMinimizedRestore) {
        if (application->isHidden()) application->unhide();
        application->activate(platform::kActivateAllWindows);
        const QList<CapturedWindow> current = state->windows();
        for (const CapturedWindow& window : current) {
            if (!window.isMinimized) continue;
            const WindowOperationResult<> restored = co_await facade.restoreWindow(window);
            (void)restored;  // one failed restore does not stop the others
        }
    }
    if (wasEmpty) {
        bringForward();
        co_return;
    }
    const std::optional<CapturedWindow> window = co_await facade.windowWithID(target);
    if (!window) {
        bringForward();
        co_return;
    }
    restoreIfStashed(target);
    const WindowOperationResult<> focused = co_await facade.focusWindow(*window);
    if (!focused || !self) co_return;
    self->centerMouseInFocusedWindow(*window);
}

platform::Task<void> VaroMintService::closeWindow(qint64 windowID) {
    const std::optional<quint32> number = quellarix::windowNumber(windowID);
    if (!number) co_return;
    QPointer<VaroMintService> self(this);
    const std::optional<CapturedWindow> window = co_await Quellarix::shared().windowWithID(*number);
    if (!window || !self) co_return;
    const WindowOperationResult<> closed = co_await Quellarix::shared().closeWindow(*window);
    (void)closed;
}

// --- Pointer centring ---

void VaroMintService::centerMouseInFocusedWindow(const CapturedWindow& window) const {
    if (!Defaults::standard().get(K::centerMouseInFocusedWindow())) return;
    const auto position = quellarix::position(window.axElement);
    const auto size = quellarix::size(window.axElement);
    PointerCentringInput input;
    if (position && *position && std::isfinite((*position)->x()) && std::isfinite((*position)->y()))
        input.windowPosition = **position;
    if (size && *size && std::isfinite((*size)->width()) && std::isfinite((*size)->height())) input.windowSize = **size;
    const ScreenFunctions screens = screenFunctions();
    input.displayContaining = [&screens](const QRectF& frame) -> std::optional<std::uint32_t> {
        const auto screen = screens.screenWithLargestOverlap(screens.screens(), frame);
        if (!screen) return std::nullopt;
        return ScreenFunctions::displayID(*screen);
    };
    input.pointerDisplay = pointerDisplayID();
    if (const std::optional<QPointF> target = pointerCentringTarget(true, input))
        platform_.windowServer().warpMouseCursorPosition(*target);
}

platform::Task<WindowOperationResult<>> VaroMintService::focusAndCenter(CapturedWindow window) {
    QPointer<VaroMintService> self(this);
    restoreIfStashed(window.id);
    const WindowOperationResult<> focused = co_await Quellarix::shared().focusWindow(window);
    if (!focused) co_return focused;
    if (self) self->centerMouseInFocusedWindow(window);
    co_return focused;
}

// --- Preview actions ---

void VaroMintService::logPreviewActionFailure(PreviewAction action, quint32 windowID, const QString& error) {
    debugLog(u"PreviewAction failed",
             QStringLiteral("action=%1 windowId=%2 error=%3").arg(toRaw(action)).arg(windowID).arg(error));
}

QString VaroMintService::windowNotFoundReason() { return QStringLiteral("windowNotFound"); }

void VaroMintService::performPreviewAction(PreviewAction action, quint32 windowID,
                                           std::function<void()> onQuitRequested, ActionFailedCallback onFailed) {
    spawnOnMain(previewActionTask(QPointer<VaroMintService>(this), action, windowID, std::move(onQuitRequested),
                                  std::move(onFailed)));
}

platform::Task<void> VaroMintService::previewActionTask(QPointer<VaroMintService> self, PreviewAction action,
                                                        quint32 windowID, std::function<void()> onQuitRequested,
                                                        ActionFailedCallback onFailed) {
    Quellarix& facade = Quellarix::shared();
    if (action == PreviewAction::bringToCurrentSpace) {
        const auto moved = facade.bringWindowToCurrentSpace(windowID);
        if (!moved) {
            logPreviewActionFailure(action, windowID, moved.error().description());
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
        restoreIfStashed(window->id);
        const WindowOperationResult<> focused = co_await facade.focusWindow(*window);
        if (focused && self) self->centerMouseInFocusedWindow(*window);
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
    const WindowOperationResult<> result = co_await runWindowAction(action, *window);
    if (!result) {
        logPreviewActionFailure(action, windowID, errorText(result.error()));
        if (onFailed) onFailed(errorText(result.error()));
        co_return;
    }
    if (action == PreviewAction::focus && self) self->centerMouseInFocusedWindow(*window);
}

// --- Placement ---

bool VaroMintService::framesMatch(const QRectF& a, const QRectF& b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

platform::Task<void> VaroMintService::applyOverlapFrame(CapturedWindow window, QPointF origin, QSizeF size) {
    const WindowOperationResult<> first = co_await window.setPosition(origin);
    (void)first;
    const auto slept = co_await platform::sleep(overlapResizePreMoveDelay);
    (void)slept;
    const WindowOperationResult<> second = co_await window.setPosition(origin);
    if (!second) co_return;
    const WindowOperationResult<> resized = co_await window.setSize(size);
    (void)resized;
}

platform::Task<void> VaroMintService::moveWindowAfterDrag(quint32 windowID, QPointF point, quint64 spaceID) {
    QPointer<VaroMintService> self(this);
    Quellarix& facade = Quellarix::shared();
    std::optional<CapturedWindow> window = co_await facade.windowWithID(windowID);
    if (!window || !self) co_return;
    const QPointF target = quellarix::ScreenCoordinates::flipPoint(point);
    const WindowOperationResult<> placed = co_await window->setPosition(target);
    (void)placed;
    (void)facade.moveWindowByIDToSpace(windowID, spaceID);
    const WindowOperationResult<> placedAgain = co_await window->setPosition(target);
    (void)placedAgain;
    restoreIfStashed(windowID);
    const WindowOperationResult<> focused = co_await facade.focusWindow(*window);
    if (!self) co_return;
    if (focused) self->centerMouseInFocusedWindow(*window);
    if (quellarix::WindowSpaces::spacesForWindow(windowID).contains(spaceID)) co_return;
    (void)facade.moveWindowByIDToSpace(windowID, spaceID);
    const WindowOperationResult<> placedLast = co_await window->setPosition(target);
    (void)placedLast;
    if (self) self->centerMouseInFocusedWindow(*window);
}

}  // namespace varomint
