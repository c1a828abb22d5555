#include "VaroMint_Pro/previews/WindowActions.h"

#include "Platform/core/Platform.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/model/WindowNumber.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/spaces/WindowStash.h"
#include "Quellarix/windowserver/ScreenCoordinates.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/PointerCentring.h"
#include "VaroMint_Pro/previews/PointerDisplay.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QPointer>

#include <cmath>
#include <limits>

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::Quellarix;
using quellarix::WindowOperationResult;

WindowActions::WindowActions(platform::Platform& platform, ScreenFunctionsState& screenMemory,
                             quellarix::Quellarix& facade, const PointerState& pointer)
    : platform_(platform), screenMemory_(screenMemory), facade_(facade), pointer_(pointer) {}

void WindowActions::restoreIfStashed(quint32 windowID) {
    if (quellarix::WindowStash::isWindowStashed(windowID)) ActiveWindowHider::restoreWindow(windowID);
}

// --- Focusing ---

platform::Task<void> WindowActions::focusWindow(qint64 windowID) {
    const std::optional<quint32> number = quellarix::windowNumber(windowID);
    if (!number) co_return;
    QPointer<WindowActions> self(this);
    const std::optional<CapturedWindow> window = co_await facade_.windowWithID(*number);
    if (!window || !self) co_return;
    restoreIfStashed(window->id);
    const WindowOperationResult<> focused = co_await facade_.focusWindow(*window);
    if (!focused || !self) co_return;
    self->centerMouseInFocusedWindow(*window);
}

platform::Task<void> WindowActions::focusEntry(qint64 entryID) {
    if (entryID >= 0) {
        co_await focusWindow(entryID);
        co_return;
    }
    if (entryID < qint64(std::numeric_limits<qint32>::min())) co_return;
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(qint32(-entryID));
    if (!app) co_return;
    const std::shared_ptr<quellarix::AppWindowState> state = facade_.appWindowState(*app);
    if (state && state->hasWindows()) {
        co_await focusApplicationWindow(state, app, false);
        co_return;
    }
    if (app->isHidden()) app->unhide();
    app->activate();
}

platform::Task<void> WindowActions::focusApplicationWindow(std::shared_ptr<quellarix::AppWindowState> state,
                                                             platform::RunningApplicationRef application,
                                                             bool skipMinimizedRestore) {
    QPointer<WindowActions> self(this);
    if (!state || !application) co_return;
    const QList<CapturedWindow> initial = state->windows();
    const bool wasEmpty = initial.isEmpty();
    const quint32 target = wasEmpty ? 0 : initial.first().id;
    Quellarix& facade = facade_;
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

platform::Task<void> WindowActions::closeWindow(qint64 windowID) {
    const std::optional<quint32> number = quellarix::windowNumber(windowID);
    if (!number) co_return;
    QPointer<WindowActions> self(this);
    const std::optional<CapturedWindow> window = co_await facade_.windowWithID(*number);
    if (!window || !self) co_return;
    const WindowOperationResult<> closed = co_await facade_.closeWindow(*window);
    (void)closed;
}

// --- Pointer centring ---

void WindowActions::centerMouseInFocusedWindow(const CapturedWindow& window) const {
    if (!Defaults::standard().get(K::centerMouseInFocusedWindow())) return;
    const auto position = quellarix::position(window.axElement);
    const auto size = quellarix::size(window.axElement);
    PointerCentringInput input;
    if (position && *position && std::isfinite((*position)->x()) && std::isfinite((*position)->y()))
        input.windowPosition = **position;
    if (size && *size && std::isfinite((*size)->width()) && std::isfinite((*size)->height())) input.windowSize = **size;
    const ScreenFunctions screens(platform_.screens(), screenMemory_);
    input.displayContaining = [&screens](const QRectF& frame) -> std::optional<std::uint32_t> {
        const auto screen = screens.screenWithLargestOverlap(screens.screens(), frame);
        if (!screen) return std::nullopt;
        return ScreenFunctions::displayID(*screen);
    };
    input.pointerDisplay = pointerDisplayID(screens, pointer_);
    if (const std::optional<QPointF> target = pointerCentringTarget(true, input))
        platform_.windowServer().warpMouseCursorPosition(*target);
}

platform::Task<WindowOperationResult<>> WindowActions::focusAndCenter(CapturedWindow window) {
    QPointer<WindowActions> self(this);
    restoreIfStashed(window.id);
    const WindowOperationResult<> focused = co_await facade_.focusWindow(window);
    if (!focused) co_return focused;
    if (self) self->centerMouseInFocusedWindow(window);
    co_return focused;
}

// --- Placement ---

platform::Task<void> WindowActions::moveWindowAfterDrag(quint32 windowID, QPointF point, quint64 spaceID) {
    QPointer<WindowActions> self(this);
    Quellarix& facade = facade_;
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
