// Window operations of CapturedWindow: focus, close, minimize, hide and full screen. Every
// accessibility write and action runs on the manipulation queue. A write or action the
// operation exists for fails the operation on any error code, so a flag is set on the copy
// only when the window really changed; steps that merely help (extra raising) stay
// best-effort and fail only when the target does not answer.
#include "Quellarix/model/CapturedWindow.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/model/FrontProcessEventRecord.h"
#include "Quellarix/model/ManipulationQueue.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"

#include <utility>

namespace quellarix {

namespace {

using platform::AXElement;
using platform::AXError;
using FocusOutcome = std::pair<bool, bool>;  // (owner hidden, window minimized)

constexpr quint32 kFrontProcessMode = 0x200;

WindowOperationResult<> succeeded() {
    return {};
}

std::unexpected<WindowOperationError> failure(WindowOperationError error) {
    return std::unexpected(std::move(error));
}

WindowOperationResult<> fromCode(AXError code) {
    if (code == AXError::success) return succeeded();
    return failure(AccessibilityError::operationFailed);
}

// The operation's own change: any error code fails it.
WindowOperationResult<> write(const AXElement& element, QLatin1StringView attribute, const platform::AXValue& value) {
    return fromCode(platform::Platform::current().ax().setAttributeValue(element, attribute, value));
}

WindowOperationResult<> act(const AXElement& element, QLatin1StringView action) {
    return fromCode(platform::Platform::current().ax().performAction(element, action));
}

// A helping step: only a target that does not answer fails it.
WindowOperationResult<> writeBestEffort(const AXElement& element, QLatin1StringView attribute,
                                        const platform::AXValue& value) {
    const AXError code = platform::Platform::current().ax().setAttributeValue(element, attribute, value);
    if (code == AXError::cannotComplete) return failure(AccessibilityError::operationFailed);
    return succeeded();
}

// A read that fails in any way counts as no value here.
template <typename T>
std::optional<T> valueOf(const AXRead<T>& read) {
    if (!read) return std::nullopt;
    return *read;
}

// Switches the window server's front process to the window's owner; missing entry points
// skip their call.
void makeProcessFrontmost(qint32 pid, quint32 windowID) {
    platform::Platform& platform = platform::Platform::current();
    const platform::ProcessSerialNumber psn = platform.windowServer().getProcessForPID(pid).value_or(
        platform::ProcessSerialNumber{});
    platform::SkyLight& skyLight = platform.skyLight();

    loadSkyLightSymbols();
    if (SkyLightSymbols::current().SLPSSetFrontProcessWithOptions)
        skyLight.SLPSSetFrontProcessWithOptions(psn, windowID, kFrontProcessMode);

    platform::SkyLight::EventRecord record = frontProcessEventRecord(windowID, 0x01);
    loadSkyLightSymbols();
    if (SkyLightSymbols::current().SLPSPostEventRecordTo) skyLight.SLPSPostEventRecordTo(psn, record);
    record[0x08] = 0x02;
    loadSkyLightSymbols();
    if (SkyLightSymbols::current().SLPSPostEventRecordTo) skyLight.SLPSPostEventRecordTo(psn, record);
}

WindowOperationResult<FocusOutcome> focusWork(const platform::RunningApplicationRef& app, const AXElement& window,
                                              qint32 pid, quint32 windowID) {
    if (app->isHidden()) app->unhide();
    // An unreadable minimized state leaves the window as it is; a failed un-minimize fails.
    if (valueOf(isMinimized(window)).value_or(false)) {
        if (auto restored = write(window, platform::kAXMinimizedAttribute, false); !restored)
            return failure(restored.error());
    }
    makeProcessFrontmost(pid, windowID);
    if (auto raised = act(window, platform::kAXRaiseAction); !raised) return failure(raised.error());
    // Making it main only helps the raise along; windows that refuse it are still in front.
    if (auto main = writeBestEffort(window, platform::kAXMainAttribute, true); !main) return failure(main.error());
    app->activate(0);
    return FocusOutcome{false, false};
}

WindowOperationResult<> enterFullScreenWork(const AXElement& window) {
    const auto zoom = valueOf(zoomButton(window));
    if (!zoom) return write(window, platform::kAXFullScreenAttribute, true);
    if (valueOf(isFullscreen(window)).value_or(false))
        return write(window, platform::kAXFullScreenAttribute, true);
    return act(*zoom, platform::kAXPressAction);
}

WindowOperationResult<> exitFullScreenWork(const AXElement& window) {
    const auto zoom = valueOf(zoomButton(window));
    if (zoom && valueOf(isFullscreen(window)).value_or(false))
        return act(*zoom, platform::kAXPressAction);
    return write(window, platform::kAXFullScreenAttribute, false);
}

WindowOperationResult<> toggleFullScreenWork(const AXElement& window) {
    if (const auto zoom = valueOf(zoomButton(window)))
        return act(*zoom, platform::kAXPressAction);
    const bool fullScreen = valueOf(isFullscreen(window)).value_or(false);
    return write(window, platform::kAXFullScreenAttribute, !fullScreen);
}

}  // namespace

WindowOperationResult<> CapturedWindow::setMinimized(const AXElement& window, bool minimized) {
    if (!minimized) return write(window, platform::kAXMinimizedAttribute, false);
    // An unreadable button counts as none: the attribute still minimizes.
    if (const auto button = valueOf(minimizeButton(window))) return act(*button, platform::kAXPressAction);
    return write(window, platform::kAXMinimizedAttribute, true);
}

WindowOperationResult<> CapturedWindow::setOwnerHidden(const AXElement& application, bool hidden) {
    return write(application, platform::kAXHiddenAttribute, hidden);
}

void CapturedWindow::quitOwner(bool force) const {
    const platform::RunningApplicationRef app = ownerApplication();
    if (!app) return;
    // A refusal is the application's answer to the request; nobody waits for it.
    if (force)
        app->forceTerminate();
    else
        app->terminate();
}

platform::Task<WindowOperationResult<>> CapturedWindow::focus() {
    const platform::RunningApplicationRef app = ownerApplication();
    if (!app) co_return failure(WindowManipulationError::applicationNotFound);
    auto job = [app, element = axElement, pid = ownerPID, windowID = id] {
        return focusWork(app, element, pid, windowID);
    };
    const WindowOperationResult<FocusOutcome> outcome = co_await ManipulationQueue::offMain(job);
    if (!outcome) co_return failure(outcome.error());
    isOwnerHidden = outcome->first;
    if (!outcome->second) isMinimized = false;
    co_return succeeded();
}

platform::Task<WindowOperationResult<>> CapturedWindow::close() {
    std::optional<AXElement> button = closeButton;
    if (!button) button = valueOf(quellarix::closeButton(axElement));
    if (!button) co_return failure(WindowManipulationError::closeButtonNotFound);
    auto job = [element = *button] { return act(element, platform::kAXPressAction); };
    const WindowOperationResult<> pressed = co_await ManipulationQueue::offMain(job);
    co_return pressed;
}

platform::Task<WindowOperationResult<>> CapturedWindow::minimize() {
    if (isMinimized) co_return succeeded();
    auto job = [element = axElement] { return setMinimized(element, true); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    if (!done) co_return done;
    isMinimized = true;
    co_return succeeded();
}

platform::Task<WindowOperationResult<>> CapturedWindow::restore() {
    if (!isMinimized) co_return succeeded();
    auto job = [element = axElement] { return setMinimized(element, false); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    if (!done) co_return done;
    const WindowOperationResult<> focused = co_await focus();
    if (!focused) co_return focused;
    isMinimized = false;
    co_return succeeded();
}

platform::Task<WindowOperationResult<bool>> CapturedWindow::toggleMinimize() {
    const bool was = isMinimized;
    auto job = [element = axElement, was] { return setMinimized(element, !was); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    if (!done) co_return failure(done.error());
    if (was) {
        const WindowOperationResult<> focused = co_await focus();
        if (!focused) co_return failure(focused.error());
    }
    isMinimized = !was;
    co_return !was;
}

platform::Task<WindowOperationResult<>> CapturedWindow::hideOwner() {
    if (isOwnerHidden) co_return succeeded();
    auto job = [element = appAxElement] { return setOwnerHidden(element, true); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    if (!done) co_return done;
    isOwnerHidden = true;
    co_return succeeded();
}

platform::Task<WindowOperationResult<>> CapturedWindow::unhideOwner() {
    if (!isOwnerHidden) co_return succeeded();
    auto job = [element = appAxElement] { return setOwnerHidden(element, false); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    if (!done) co_return done;
    const WindowOperationResult<> focused = co_await focus();
    if (!focused) co_return focused;
    isOwnerHidden = false;
    co_return succeeded();
}

platform::Task<WindowOperationResult<bool>> CapturedWindow::toggleOwnerHidden() {
    const bool was = isOwnerHidden;
    auto job = [element = appAxElement, was] { return setOwnerHidden(element, !was); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    if (!done) co_return failure(done.error());
    if (was) {
        const WindowOperationResult<> focused = co_await focus();
        if (!focused) co_return failure(focused.error());
    }
    isOwnerHidden = !was;
    co_return !was;
}

platform::Task<WindowOperationResult<>> CapturedWindow::enterFullScreen() {
    auto job = [element = axElement] { return enterFullScreenWork(element); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    co_return done;
}

platform::Task<WindowOperationResult<>> CapturedWindow::exitFullScreen() {
    auto job = [element = axElement] { return exitFullScreenWork(element); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    co_return done;
}

platform::Task<WindowOperationResult<>> CapturedWindow::toggleFullScreen() {
    auto job = [element = axElement] { return toggleFullScreenWork(element); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    co_return done;
}

}  // namespace quellarix
