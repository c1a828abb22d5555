#include "VaroMint_Pro/dock/navigation/DockNavController.h"

#include "Platform/exec/Queue.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <variant>

namespace varomint {

void DockNavController::updateKeyDownHold() {
    if (!keyboardInputRouter_) return;
    if (isActive_ || isLetterNavActive_)
        keyboardInputRouter_->insertKeyDownHold(this);
    else
        keyboardInputRouter_->removeKeyDownHold(this);
    keyboardInputRouter_->updateTapEnabled();
}

void DockNavController::setActive(bool active) {
    write(isActive_, active, &DockNavController::isActiveChanged);
    updateKeyDownHold();
}

void DockNavController::setLetterNavActive(bool active) {
    write(isLetterNavActive_, active, &DockNavController::isLetterNavActiveChanged);
    updateKeyDownHold();
}

void DockNavController::setFocusIndex(std::optional<int> index) {
    const bool hadFocus = focusIndex_.has_value();
    write(focusIndex_, index, &DockNavController::focusIndexChanged);
    if (hadFocus != index.has_value()) setActive(index.has_value());
}

void DockNavController::clearPopoverSelection() {
    setPopoverRequestIndex(std::nullopt);
    setSelectedWindowIndex(0);
    setPopoverWindowCount(0);
    setSelectedWindowId(std::nullopt);
}

void DockNavController::deactivate() {
    clearPopoverSelection();
    setFocusIndex(std::nullopt);
    if (isActive_) setActive(false);  // a navigation begun without a focus
    setActiveScreen(QString());
    cyclingWindowIndex_ = 0;
    savedApp_.reset();
    pendingRemovalTarget_.reset();
    setLetterNavActive(false);
    letterNavFilterLetter_.reset();
    letterNavMatchIndices_.clear();
    letterNavMatchPosition_ = 0;
}

std::optional<DockNavController::ScreenNavData> DockNavController::currentScreenData() const {
    if (activeScreen_.isEmpty()) return std::nullopt;
    const auto it = screenData_.constFind(activeScreen_);
    if (it == screenData_.constEnd()) return std::nullopt;
    return it->data;
}

int DockNavController::currentItemCount() const {
    if (!activeScreen_.isEmpty()) {
        const std::optional<ScreenNavData> data = currentScreenData();
        return data ? data->itemCount : 0;
    }
    return screenData_.isEmpty() ? 0 : screenData_.cbegin()->data.itemCount;
}

void DockNavController::toggleDockHidden(PanelCoordinator* panels) {
    setDockManuallyHidden(!isDockManuallyHidden_);
    if (!isDockManuallyHidden_) return;
    deactivate();
    if (panels) panels->hide(false);
}

void DockNavController::openControlPanelDrawer(const QString& displayUnderPointer) const {
    const auto under = screenData_.constFind(displayUnderPointer);
    if (under != screenData_.constEnd()) {
        if (under->data.openControlPanelDrawer) under->data.openControlPanelDrawer();
        return;
    }
    for (const RegisteredScreenNavData& registered : screenData_)
        if (registered.data.openControlPanelDrawer) {
            registered.data.openControlPanelDrawer();
            return;
        }
}

void DockNavController::registerKeyHandler() {
    if ((keyboardRegistration_ && !keyboardRegistration_->isCancelled()) || !keyboardInputRouter_) return;
    const QPointer<DockNavController> weak(this);
    keyboardRegistration_ = keyboardInputRouter_->registerHandler(
        KeyboardInputRouter::Priority::navigation, false,
        [weak](const platform::KeyEvent& event) { return weak && weak->handleKeyEvent(event); });
}

void DockNavController::unregisterKeyHandler() {
    if (keyboardRegistration_) keyboardRegistration_->cancel();
    keyboardRegistration_.reset();
}

void DockNavController::observeWake(quellarix::Quellarix& facade, platform::Queue& main) {
    // Events arrive on the thread that publishes them; the work belongs on the main queue.
    wakeCancellable_ = facade.windowEvents([weak = QPointer<DockNavController>(this), &main](const quellarix::WindowEvent& event) {
        if (!std::holds_alternative<quellarix::WindowEvent::WakeRecoveryCompleted>(event.payload)) return;
        main.post([weak] {
            if (weak) weak->reinstallAfterWake();
        });
    });
}

void DockNavController::reinstallAfterWake() {
    deactivate();
    if (keyboardInputRouter_) {
        for (KeyMonitorHolder* monitor : {&keyboardInputRouter_->flagsMonitor(), &keyboardInputRouter_->keyMonitor()})
            if (monitor->hasTap()) monitor->stop();
        keyboardInputRouter_->installMonitors();
    }
    registerKeyHandler();
    debugLog(u"[Nav] reinstalled keyboard monitor after wake");
}

}  // namespace varomint
