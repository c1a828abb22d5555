// The keys of an active switcher session: cycling, the back key, arrows, confirm, Escape, the
// search keys and preview actions bound to single keys.
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"

#include <chrono>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const Defaults& settings() { return Defaults::standard(); }
constexpr std::chrono::milliseconds kReloadDelay{180};

bool removesWindows(PreviewAction action) {
    return action == PreviewAction::close || action == PreviewAction::quit || action == PreviewAction::forceQuit;
}

}  // namespace

bool WindowSwitcherController::handleSessionKeyDown(const platform::KeyEvent& event) {
    const std::uint16_t keyCode = event.keyCode;
    const std::uint16_t triggerKeyCode = initializerKeyCode(platform_.shortcuts(), sessionShortcutDefinition_);
    previewKeyboardConfig_ = WindowPreviewKeyboardConfig::current(PreviewContext::altTabWindowSwitcher);
    hideSearchPanelIfDisabled();
    if (searchFieldIsEditing()) return handleSearchFieldKeyDown(event, triggerKeyCode);

    const std::optional<std::uint16_t> backKey = previewKeyboardConfig_.backKeyCode;
    if (keyCode == triggerKeyCode) {
        if (!backKey && event.has(platform::kCGEventFlagMaskShift))
            selectPrevious();
        else
            selectNext();
        return true;
    }
    if (backKey && keyCode == *backKey) {
        selectPrevious();
        return true;
    }
    const PreviewNavigationKey keyClass =
        WindowPreviewKeyboardConfig::navigationKey(keyCode, previewKeyboardConfig_.confirmKeyCode, backKey);
    if (settings().get(K::windowSwitcherSearchEnabled())) {
        if (keyCode == settings().get(K::windowSwitcherSearchTriggerKey()) && keyClass == PreviewNavigationKey::none) {
            focusSearchField();
            return true;
        }
        if (handleSearchEditingKey(event)) return true;
    }
    switch (keyClass) {
    case PreviewNavigationKey::previous: selectPrevious(); break;
    case PreviewNavigationKey::next: selectNext(); break;
    case PreviewNavigationKey::up: selectAdjacentRow(-1); break;
    case PreviewNavigationKey::down: selectAdjacentRow(+1); break;
    case PreviewNavigationKey::confirm:
        if (const std::optional<qint64> selected = selectedWindowID()) activateEntry(*selected);
        finish(false);
        break;
    case PreviewNavigationKey::escape: finish(false); break;
    case PreviewNavigationKey::none: {
        const WindowPreviewKeyboardConfig& config = previewKeyboardConfig_;
        if (!event.isKeyDown() || !config.shortcutsEnabled || !config.previewsEnabled) break;
        const auto binding = std::find_if(config.actionBindings.cbegin(), config.actionBindings.cend(),
                                          [&](const PreviewKeyboardActionBinding& b) { return b.keyCode == keyCode; });
        if (binding == config.actionBindings.cend()) break;
        const std::optional<qint64> windowID = selectedWindowID();
        if (!windowID) break;
        runPreviewAction(binding->action, *windowID);
        break;
    }
    }
    return true;
}

void WindowSwitcherController::runPreviewAction(PreviewAction action, qint64 windowID) {
    suppressAfterAction(action, windowID);
    // Windowless entries get no action; a removing action still reloads or finishes.
    if (windowID > 0 && service_) {
        if (action == PreviewAction::close)
            spawn(service_->windowActions().closeWindow(windowID));
        else
            service_->previewActions().perform(action, quint32(windowID));
    }
    if (!removesWindows(action)) return;
    if (settings().get(K::windowSwitcherKeepOpenAfterWindowAction()))
        reloadAfterWindowAction();
    else
        finish(false);
}

void WindowSwitcherController::suppressAfterAction(PreviewAction action, qint64 windowID) {
    if (!settings().get(K::windowSwitcherKeepOpenAfterWindowAction()) || !removesWindows(action)) return;
    const auto it = std::find_if(currentPreviews_.cbegin(), currentPreviews_.cend(),
                                 [&](const WindowPreview& p) { return p.windowId == windowID; });
    if (it == currentPreviews_.cend()) return;
    const QString bundleId = it->bundleId;
    suppressedWindowlessBundleIds_.insert(bundleId);
    QSet<QString> ids;
    if (action == PreviewAction::close) {
        ids.insert(it->id);
    } else {
        for (const WindowPreview& p : currentPreviews_)
            if (p.bundleId == bundleId) ids.insert(p.id);
    }
    if (ids.isEmpty()) return;
    suppressedPreviewIds_.unite(ids);
    markPreviewsRemoving(ids);
}

void WindowSwitcherController::markPreviewsRemoving(const QSet<QString>& ids) {
    panelState_.setRemovingPreviewIds(panelState_.removingPreviewIds() | ids);
}

void WindowSwitcherController::reloadAfterWindowAction() {
    const qint64 generation = sessionGeneration_;
    const bool restrict = sessionRestrictsToCurrentApp_;
    if (lifecycle_.presentationTask) lifecycle_.presentationTask->cancel();
    lifecycle_.presentationTask =
        platform::spawn(platform_.executor().main(), reloadTask(QPointer(this), generation, restrict));
}

platform::Task<void> WindowSwitcherController::reloadTask(QPointer<WindowSwitcherController> self, qint64 generation,
                                                          bool restrictToCurrentApp) {
    const auto waited = co_await platform::sleep(kReloadDelay);
    (void)waited;
    const bool cancelledBefore = co_await platform::isCancelled();
    if (cancelledBefore || !self || !self->isActive_ || self->sessionGeneration_ != generation || !self->service_)
        co_return;
    QPointer<PreviewService> service = self->service_;
    const QList<WindowPreview> fetched = co_await service->fetchSwitcherPreviews(restrictToCurrentApp);
    const bool cancelledAfter = co_await platform::isCancelled();
    if (cancelledAfter || !self || !self->isActive_ || self->sessionGeneration_ != generation) co_return;
    WindowSwitcherController& c = *self;
    c.lifecycle_.presentationTask.reset();
    const QList<WindowPreview> list = c.removeSuppressedPreviews(fetched);
    if (list.isEmpty()) {
        c.finish(false);
        co_return;
    }
    c.setCurrentPreviews(list);
    c.applySearchFilter(false);
    c.focusedWindowID_ = focusedPreviewWindowID(list);
    c.panelState_.setRemovingPreviewIds({});
    c.showPanel(list, c.targetScreen(list));
    c.requestCaptures();
}

QList<WindowPreview> WindowSwitcherController::removeSuppressedPreviews(const QList<WindowPreview>& list) const {
    QList<WindowPreview> kept;
    for (const WindowPreview& p : list) {
        if (suppressedPreviewIds_.contains(p.id)) continue;
        if (p.windowId < 0 && suppressedWindowlessBundleIds_.contains(p.bundleId)) continue;
        kept.append(p);
    }
    return kept;
}

bool WindowSwitcherController::handleBackModifier(const platform::KeyEvent& event) {
    const std::optional<std::uint16_t> backKey = previewKeyboardConfig_.backKeyCode;
    if (!backKey || !event.isFlagsChanged() || event.keyCode != *backKey) return false;
    const std::optional<std::uint64_t> flag = modifierFlagForKeyCode(*backKey);
    if (!flag || !(event.modifierFlags & *flag)) return false;
    if (searchFieldIsEditing()) return false;
    selectPrevious();
    return true;
}

bool WindowSwitcherController::searchFieldIsEditing() const {
    return searchPanel_ && searchPanel_->isKeyWindow() && searchPanel_->isEditing();
}

bool WindowSwitcherController::isSearchHoldingSession() const { return searchHoldsSession_ || searchFieldIsEditing(); }

}  // namespace varomint
