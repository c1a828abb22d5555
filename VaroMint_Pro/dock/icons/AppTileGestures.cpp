#include "VaroMint_Pro/dock/icons/AppTileGestures.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"

namespace varomint {

namespace {

platform::Task<void> closeWindow(quellarix::Quellarix& facade, quellarix::CapturedWindow window) {
    // A window that refuses to close stays; the click asks nothing more.
    (void)co_await facade.closeWindow(std::move(window));
}

}  // namespace

AppTileGestures::AppTileGestures(AppTileGestureServices services, AppTileGestureInputs inputs, QObject* parent)
    : QObject(parent), services_(std::move(services)), inputs_(std::move(inputs)) {}

AppTileGestures::~AppTileGestures() { disarmGestures(); }

bool AppTileGestures::takesMiddleClick(IconGestureAction middleClickAction, bool applicationRuns) {
    return middleClickAction != IconGestureAction::none && applicationRuns;
}

bool AppTileGestures::handlesMiddleClick() const {
    return takesMiddleClick(inputs_.middleClickAction, bool(inputs_.runningApp));
}

void AppTileGestures::handleMiddleClick() {
    if (!inputs_.runningApp) return;
    if (inputs_.windowID && closesTheWindowOnly(inputs_.middleClickAction) && closeBoundWindow()) return;
    if (services_.perform) services_.perform(inputs_.runningApp, showPreviews(), inputs_.middleClickAction);
}

void AppTileGestures::performGestureAction(IconGestureAction action) {
    if (action == IconGestureAction::none || !inputs_.runningApp) return;
    if (services_.perform) services_.perform(inputs_.runningApp, showPreviews(), action);
}

bool AppTileGestures::closeBoundWindow() {
    if (!services_.facade) return false;
    const std::shared_ptr<quellarix::AppWindowState> state = services_.facade->appWindowState(*inputs_.runningApp);
    if (!state) return false;
    for (const quellarix::CapturedWindow& window : state->windows()) {
        if (window.id != *inputs_.windowID) continue;
        platform::spawn(platform::Platform::current().executor().main(), closeWindow(*services_.facade, window));
        return true;
    }
    return false;
}

std::function<void()> AppTileGestures::showPreviews() const {
    if (!inputs_.enableWindowPreviews || inputs_.bundleIdentifier.isEmpty()) return {};
    return inputs_.requestPreviews;
}

IconGestureBindings AppTileGestures::bindings() const {
    return services_.bindings ? services_.bindings() : IconGestureBindings{};
}

void AppTileGestures::armGestures() {
    if (!inputs_.enableIconGestures || !inputs_.runningApp) return;
    const IconGestureBindings bound = bindings();
    if (services_.pinchMonitor &&
        (bound.pinchIn != IconGestureAction::none || bound.pinchOut != IconGestureAction::none)) {
        const QPointer self(this);
        pinchTicket_ = services_.pinchMonitor->registerHandlers({
            .guard = [guard = services_.isPointerInsideDockWindow] { return guard && guard(); },
            .pinchIn = [self] { if (self) self->pinchIn(); },
            .pinchOut = [self] { if (self) self->pinchOut(); },
        });
    }
    DockScrollRouter* router = services_.scrollRouter;
    if (bound.swipeToward != IconGestureAction::none && router && !gestureScrollRegistered_) {
        gestureScrollRegistered_ = true;
        resetSwipe();
        router->overlayHandler = nullptr;
        router->selectiveOverlayHandler = [self = QPointer(this)](const ScrollInput& input) {
            return self && self->handleGestureScroll(input);
        };
        router->overlayOwner = scrollOwnerId();
        router->setOverlayBlocksScroll(false);
        router->setOverlayAcceptsWheelFallback(false);
    }
}

void AppTileGestures::disarmGestures() {
    if (pinchTicket_ && services_.pinchMonitor) services_.pinchMonitor->unregister(*pinchTicket_);
    pinchTicket_.reset();
    if (!gestureScrollRegistered_) return;
    gestureScrollRegistered_ = false;
    resetSwipe();
    if (services_.scrollRouter) services_.scrollRouter->releaseOverlay(scrollOwnerId());
}

bool AppTileGestures::handleGestureScroll(const ScrollInput& input) {
    if (input.device != ScrollInput::Device::fluidGesture) return false;
    if (input.phase.testFlag(ScrollInput::Phase::began)) resetSwipe();
    if (input.phase.testAnyFlags(ScrollInput::Phase::ended | ScrollInput::Phase::cancelled)) {
        resetSwipe();
        return false;
    }
    if (input.delta >= 0) return false;
    if (services_.expansionController &&
        services_.expansionController->state() == DockExpansionState::superExpanded)
        return false;
    swipeAccumulator_ += input.delta;
    if (!swipeFired_ && swipeAccumulator_ < kSwipeThreshold) {
        swipeFired_ = true;
        if (services_.haptic) services_.haptic();
        performGestureAction(bindings().swipeToward);
    }
    return true;
}

void AppTileGestures::pinchIn() { performGestureAction(bindings().pinchIn); }

void AppTileGestures::pinchOut() { performGestureAction(bindings().pinchOut); }

void AppTileGestures::resetSwipe() {
    swipeAccumulator_ = 0;
    swipeFired_ = false;
}

}  // namespace varomint
