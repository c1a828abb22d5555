#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/SwitcherShortcuts.h"

namespace varomint {

namespace K = SettingsKeys;

namespace {
const Defaults& settings() { return Defaults::standard(); }
}  // namespace

WindowSwitcherController::WindowSwitcherController(PreviewService& service, KeyboardInputRouter& router,
                                                   SwitcherPanelHost& panel, SwitcherEnvironment environment,
                                                   QObject* parent)
    : QObject(parent),
      platform_(platform::Platform::current()),
      service_(&service),
      screens_(platform_.screens(), service.screenMemory()),
      router_(router),
      panel_(panel),
      environment_(std::move(environment)),
      previewKeyboardConfig_(WindowPreviewKeyboardConfig::current(PreviewContext::altTabWindowSwitcher)) {}

WindowSwitcherController::~WindowSwitcherController() {
    if (isActive_) {
        router_.removeKeyDownHold(this);
        router_.updateTapEnabled();
    }
}

void WindowSwitcherController::spawn(platform::Task<void> task) {
    platform::spawn(platform_.executor().main(), std::move(task));
}

// --- Observable setters ---

void WindowSwitcherController::setActive(bool active) {
    if (active == isActive_) return;
    isActive_ = active;
    if (active) {
        router_.insertKeyDownHold(this);
        holdKeyboard();
    } else {
        router_.removeKeyDownHold(this);
        heldKeyboard_.cancel();
    }
    router_.updateTapEnabled();
    emit isActiveChanged(active);
}

void WindowSwitcherController::holdKeyboard() {
    if (!environment_.holdKeyboard) return;
    if (std::optional<platform::Subscription> held = environment_.holdKeyboard()) {
        heldKeyboard_ = std::move(*held);
        return;
    }
    if (keyboardRefusalLogged_) return;
    keyboardRefusalLogged_ = true;
    debugLog(u"[Switcher] keyboard not held",
             u"another client holds the keyboard; the session's keys also reach the focused application");
}

void WindowSwitcherController::setSelectedIndex(qsizetype index) {
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    emit selectionChanged();
}

void WindowSwitcherController::setSessionWindowIDs(QList<qint64> ids) {
    if (ids == sessionWindowIDs_) return;
    sessionWindowIDs_ = std::move(ids);
    emit sessionWindowIDsChanged();
}

void WindowSwitcherController::setCurrentPreviews(QList<WindowPreview> previews) {
    currentPreviews_ = std::move(previews);
    emit currentPreviewsChanged();
}

std::optional<qint64> WindowSwitcherController::selectedWindowID() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= sessionWindowIDs_.size()) return std::nullopt;
    return sessionWindowIDs_[selectedIndex_];
}

void WindowSwitcherController::syncPanelSelection() { panelState_.setSelectedWindowId(selectedWindowID()); }

void WindowSwitcherController::hapticIfFull() {
    if (settings().get(K::hapticIntensity()) == HapticIntensity::full && environment_.playHaptic)
        environment_.playHaptic();
}

void WindowSwitcherController::resetMouseSelection(std::optional<QPointF> location) { hoverGate_.reset(location); }

// --- Start and stop ---

void WindowSwitcherController::start() {
    if (lifecycle_.keyboardRegistration) return;
    InitializerShortcuts(ShortcutContext{settings(), platform_.shortcuts(), [router = QPointer(&router_)] {
                             if (router) router->updateTapEnabled();
                         }})
        .applyModifier();
    if (service_)
        service_->windowEvents().setOnWindowDisappeared([self = QPointer(this)](quint32 windowID) {
            if (self) self->handleWindowDisappeared(windowID);
        });
    lifecycle_.keyboardRegistration =
        router_.registerHandler(KeyboardInputRouter::Priority::panel, false, [self = QPointer(this)](const platform::KeyEvent& e) {
            return self ? self->handleKeyEvent(e) : false;
        });
}

void WindowSwitcherController::stop() {
    if (lifecycle_.keyboardRegistration) lifecycle_.keyboardRegistration->cancel();
    lifecycle_.keyboardRegistration.reset();
    finish(true);
    searchPanel_.reset();
}

// --- Keys ---

bool WindowSwitcherController::handleKeyEvent(const platform::KeyEvent& event) {
    if (platform_.shortcuts().isPaused()) return false;
    if (!switcherHandlesKeyEvents(settings().get(K::enableKeyboardShortcuts()),
                                  settings().get(K::enableAltTabWindowSwitcher()))) {
        if (isActive_) finish(false);
        return false;
    }
    if (event.type == platform::kCGEventKeyDown) {
        if (isActive_) return handleSessionKeyDown(event);
        const std::optional<InitializerShortcutDefinition> match = matchInitializerShortcut(event);
        if (!match) return false;
        const bool startReversed = event.has(platform::kCGEventFlagMaskShift) &&
                                   !platform_.shortcuts().shortcut(ShortcutNames::windowCycleBackKey);
        begin(startReversed, *match == InitializerShortcutDefinition::currentAppAltTabWindowSwitcher, *match);
        return true;
    }
    if (event.type == platform::kCGEventFlagsChanged) {
        if (isActive_) {
            if (handleBackModifier(event)) return false;
            if (!isShortcutModifierHeld(event.modifierFlags, sessionShortcutDefinition_) && !isSearchHoldingSession())
                commitSelection();
        } else if (lifecycle_.activationTask && pendingShortcutDefinition_ &&
                   !isShortcutModifierHeld(event.modifierFlags, *pendingShortcutDefinition_)) {
            markActivateWhenReady();
        }
        return false;
    }
    return false;
}

// --- Sessions ---

qint64 WindowSwitcherController::beginNewGeneration() {
    lifecycle_.cancelTasks();
    previewKeyboardConfig_ = WindowPreviewKeyboardConfig::current(PreviewContext::altTabWindowSwitcher);
    shouldActivateWhenReady_ = false;
    suppressedPreviewIds_.clear();
    suppressedWindowlessBundleIds_.clear();
    if (!searchQuery_.isEmpty()) {
        searchQuery_.clear();
        emit searchQueryChanged();
    }
    panelState_.setSearchQuery(QString());
    searchHoldsSession_ = false;
    hasAutoFocusedSearch_ = false;
    hideSearchPanel();
    return ++sessionGeneration_;
}

void WindowSwitcherController::begin(bool startReversed, bool restrictToCurrentApp,
                                     InitializerShortcutDefinition shortcut) {
    const qint64 generation = beginNewGeneration();
    debugLog(u"[Switcher] begin", QStringLiteral("generation=%1").arg(generation));
    const WindowCycleActivationMode mode = settings().get(K::windowCycleActivationMode());
    pendingActivationMode_ = mode;
    pendingShortcutDefinition_ = shortcut;
    const double startTime = platform_.clock().absoluteTime();
    lifecycle_.activationTask = platform::spawn(
        platform_.executor().main(),
        activationTask(QPointer(this), restrictToCurrentApp, startTime, generation, mode, shortcut, startReversed));
}

platform::Task<void> WindowSwitcherController::activationTask(QPointer<WindowSwitcherController> self,
                                                              bool restrictToCurrentApp, double startTime,
                                                              qint64 generation, WindowCycleActivationMode mode,
                                                              InitializerShortcutDefinition shortcut,
                                                              bool startReversed) {
    QList<WindowPreview> previews;
    if (self && self->service_) {
        QPointer<PreviewService> service = self->service_;
        previews = co_await service->fetchSwitcherPreviews(restrictToCurrentApp);
    }
    const double elapsedMs = (platform::Platform::current().clock().absoluteTime() - startTime) * 1000.0;
    debugLog(u"[Switcher] fetched",
             QStringLiteral("count=%1 ms=%2").arg(previews.size()).arg(elapsedMs, 0, 'f', 1));
    if (!self) co_return;
    const bool cancelled = co_await platform::isCancelled();
    if (!self) co_return;
    if (!cancelled && generation == self->sessionGeneration_ && !previews.isEmpty()) {
        WindowSwitcherController& c = *self;
        const std::optional<qint64> focused = focusedPreviewWindowID(previews);
        const platform::Screen screen = c.targetScreen(previews);
        c.panel_.hide(false, false);
        if (!self) co_return;
        c.setCurrentPreviews(previews);
        c.panelState_.setRemovingPreviewIds({});
        QList<qint64> ids;
        for (const WindowPreview& p : previews) ids.append(p.windowId);
        c.setSessionWindowIDs(ids);
        c.focusedWindowID_ = focused;
        c.sessionActivationMode_ = mode;
        c.sessionShortcutDefinition_ = shortcut;
        c.sessionRestrictsToCurrentApp_ = restrictToCurrentApp;
        c.pendingActivationMode_.reset();
        c.pendingShortcutDefinition_.reset();
        c.setSelectedIndex(c.initialSelectionIndex(startReversed, c.sessionWindowIDs_, c.focusedWindowID_));
        c.resetMouseSelection(c.environment_.pointer.mouseLocation());
        c.syncPanelSelection();
        c.setActive(true);
        c.installOutsideClickMonitor();
        c.requestCaptures();
        c.hapticIfFull();
        if (c.shouldActivateWhenReady_) {
            c.shouldActivateWhenReady_ = false;
            c.commitSelection();
        } else if (settings().get(K::windowSwitcherPreviewTiming()) == WindowSwitcherPreviewTiming::immediate) {
            c.showPanel(c.currentPreviews_, screen);
        } else {
            c.schedulePresentation(screen);
        }
    }
    if (self) self->clearPendingActivation(generation);
}

void WindowSwitcherController::clearPendingActivation(qint64 generation) {
    if (generation != sessionGeneration_) return;
    lifecycle_.activationTask.reset();
    pendingActivationMode_.reset();
    pendingShortcutDefinition_.reset();
}

void WindowSwitcherController::markActivateWhenReady() {
    if (pendingActivationMode_ == WindowCycleActivationMode::onKeyRelease) shouldActivateWhenReady_ = true;
}

void WindowSwitcherController::commitSelection() {
    if (sessionActivationMode_ == WindowCycleActivationMode::onConfirmation) return;
    if (const std::optional<qint64> selected = selectedWindowID()) activateEntry(*selected);
    finish(false);
}

platform::Task<void> WindowSwitcherController::focusEntryTask(QPointer<PreviewService> service, qint64 windowID) {
    if (service) co_await service->windowActions().focusEntry(windowID);
}

void WindowSwitcherController::activateEntry(qint64 windowID) { spawn(focusEntryTask(service_, windowID)); }

void WindowSwitcherController::finish(bool teardown) {
    debugLog(u"[Switcher] finish", QStringLiteral("teardown=%1").arg(teardown ? u"true" : u"false"));
    ++sessionGeneration_;
    lifecycle_.cancelTasks();
    lifecycle_.removeOutsideClickMonitor();
    lifecycle_.removePanelFrameObservers();
    if (captures_) captures_->cancelAll();
    if (captureFlushTask_) captureFlushTask_->cancel();
    captureFlushTask_.reset();
    pendingCapturedImages_ = {};
    awaitedCaptures_.clear();
    lastCaptureFlush_.reset();
    searchHoldsSession_ = false;
    hasAutoFocusedSearch_ = false;
    hideSearchPanel();
    setActive(false);
    setSessionWindowIDs({});
    panelRowLayout_.clear();
    if (!currentPreviews_.isEmpty()) setCurrentPreviews({});
    suppressedPreviewIds_.clear();
    suppressedWindowlessBundleIds_.clear();
    setSelectedIndex(0);
    focusedWindowID_.reset();
    hoverGate_.reset(std::nullopt);
    pendingActivationMode_.reset();
    pendingShortcutDefinition_.reset();
    sessionActivationMode_ = WindowCycleActivationMode::onKeyRelease;
    sessionShortcutDefinition_ = InitializerShortcutDefinition::altTabWindowSwitcher;
    sessionRestrictsToCurrentApp_ = false;
    shouldActivateWhenReady_ = false;
    if (!searchQuery_.isEmpty()) {
        searchQuery_.clear();
        emit searchQueryChanged();
    }
    panelState_.reset();
    if (panel_.currentlyDisplayedID() == QString(kPanelID)) panel_.hide(!teardown, false);
}

void WindowSwitcherController::hideSearchPanel() {
    if (!searchPanel_) return;
    searchPanel_->raiseShowGeneration();
    searchPanel_->orderOut();
    searchPanel_->setText(QString());
}

}  // namespace varomint
