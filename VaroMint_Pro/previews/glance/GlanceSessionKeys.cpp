// What glance does while its panel shows: the session keys (cycle, actions, Escape), the
// panel's hover and click, and the commit when the switcher closes.
#include "VaroMint_Pro/previews/glance/GlanceController.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/input/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/GlancePanelRules.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include <algorithm>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const Defaults& settings() { return Defaults::standard(); }

QLatin1StringView flag(bool value) { return value ? QLatin1StringView("true") : QLatin1StringView("false"); }

}  // namespace

bool GlanceController::handleSessionKey(const platform::KeyEvent& event) {
    if (!isShowing_ || !settings().get(K::enableGlance())) return false;
    if (event.isKeyDown() && event.keyCode == kEscapeKeyCode) {
        debugLog(u"[Glance] escape — session cancelled");
        cancelled_ = true;
        return false;  // the system switcher closes on it too
    }
    return handleCycleKey(event) || handleActionKey(event);
}

bool GlanceController::handleCycleKey(const platform::KeyEvent& event) {
    if (!event.isKeyDown() || sessionWindowIDs_.isEmpty()) return false;
    const GlanceCycleKey key{settings().get(K::glanceCycleWindowsEnabled()), settings().get(K::glanceCycleWindowsKeyCode())};
    const bool reverse = event.has(platform::kCGEventFlagMaskShift);
    const std::optional<qsizetype> next =
        glanceCycledIndex(key, event.keyCode, event.has(platform::kCGEventFlagMaskCommand), reverse, selectedIndex_,
                          sessionWindowIDs_.size());
    if (!next) return false;
    selectedIndex_ = *next;
    didIterate_ = true;
    const qint64 id = sessionWindowIDs_[selectedIndex_];
    panelState_.setSelectedWindowId(id);
    debugLog(u"[Glance] cycle", QStringLiteral("index=%1/%2 windowId=%3 reverse=%4")
                                    .arg(selectedIndex_)
                                    .arg(sessionWindowIDs_.size())
                                    .arg(id)
                                    .arg(flag(reverse)));
    hapticIfFull();
    return true;
}

bool GlanceController::handleActionKey(const platform::KeyEvent& event) {
    if (!didIterate_ || !event.has(platform::kCGEventFlagMaskCommand) || !event.isKeyDown()) return false;
    const WindowPreviewKeyboardConfig config = WindowPreviewKeyboardConfig::current(PreviewContext::glance);
    if (!config.shortcutsEnabled || !config.previewsEnabled) return false;
    const auto binding = std::find_if(config.actionBindings.cbegin(), config.actionBindings.cend(),
                                      [&](const PreviewKeyboardActionBinding& b) { return b.keyCode == event.keyCode; });
    if (binding == config.actionBindings.cend()) return false;
    if (selectedIndex_ < 0 || selectedIndex_ >= sessionWindowIDs_.size()) return false;
    performAction(binding->action, sessionWindowIDs_[selectedIndex_]);
    return true;
}

void GlanceController::performAction(PreviewAction action, qint64 windowId) {
    debugLog(u"[Glance] action", QStringLiteral("action=%1 windowId=%2").arg(toRaw(action)).arg(windowId));
    const bool removes = action == PreviewAction::close || action == PreviewAction::quit || action == PreviewAction::forceQuit;
    if (service_ && quellarix::windowNumber(windowId)) {
        // Started and left to run; the service logs what fails.
        if (action == PreviewAction::close)
            spawn(service_->windowActions().closeWindow(windowId));
        else
            service_->previewActions().perform(action, quint32(windowId));
    }
    if (removes) removeWindowFromSession(windowId);
}

void GlanceController::removeWindowFromSession(qint64 windowId) {
    sessionWindowIDs_.removeAll(windowId);
    panelState_.removePreviews(windowId);
    if (sessionWindowIDs_.isEmpty()) {
        dismiss(false);
        return;
    }
    selectedIndex_ = std::min(selectedIndex_, sessionWindowIDs_.size() - 1);
    if (didIterate_) panelState_.setSelectedWindowId(sessionWindowIDs_[selectedIndex_]);
}

void GlanceController::confirmIteration() {
    if (!didIterate_ || selectedIndex_ < 0 || selectedIndex_ >= sessionWindowIDs_.size()) return;
    const qint64 id = sessionWindowIDs_[selectedIndex_];
    debugLog(u"[Glance] confirm iteration", QStringLiteral("windowId=%1").arg(id));
    spawn(focusEntryTask(service_, id));
}

platform::Task<void> GlanceController::focusEntryTask(QPointer<PreviewService> service, qint64 windowId) {
    if (service) co_await service->windowActions().focusEntry(windowId);
}

void GlanceController::focusViaClick(qint64 windowId) {
    debugLog(u"[Glance] focus via click", QStringLiteral("windowId=%1").arg(windowId));
    spawn(focusEntryTask(service_, windowId));
    dismiss(false);
}

void GlanceController::selectHoveredWindow(qint64 windowId) {
    const qsizetype index = sessionWindowIDs_.indexOf(windowId);
    if (index < 0) return;
    selectedIndex_ = index;
    didIterate_ = true;
    panelState_.setSelectedWindowId(windowId);
}

void GlanceController::hapticIfFull() {
    if (settings().get(K::hapticIntensity()) == HapticIntensity::full)
        platform_.haptics().perform(platform::Haptics::Pattern::generic);
}

}  // namespace varomint
