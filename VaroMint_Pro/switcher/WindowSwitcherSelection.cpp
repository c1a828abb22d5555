// The switcher's selection, placement, hover gate and image batching.
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/switcher/SwitcherDisplayChoice.h"
#include "VaroMint_Pro/switcher/SwitcherInitialSelection.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/SwitcherPanelOrigin.h"
#include "VaroMint_Pro/switcher/SwitcherShortcuts.h"

#include <chrono>
#include <cmath>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const Defaults& settings() { return Defaults::standard(); }
constexpr std::uint64_t kFourModifiers = 0x1E0000;
constexpr std::uint64_t kShift = 0x20000;
constexpr std::chrono::milliseconds kPresentationDelay{100};
constexpr std::chrono::milliseconds kCaptureFlushDelay{50};

}  // namespace

QList<InitializerShortcutDefinition> WindowSwitcherController::initializerCandidates() const {
    return switcherInitializerShortcuts(settings().get(K::windowSwitcherLimitToFrontmostApp()));
}

std::optional<InitializerShortcutDefinition> WindowSwitcherController::matchInitializerShortcut(
    const platform::KeyEvent& event) const {
    const platform::ShortcutStore& store = platform_.shortcuts();
    for (const InitializerShortcutDefinition candidate : initializerCandidates())
        // Shift is always tolerated: it reverses the direction.
        if (initializerShortcutMatches(store, event, candidate, kShift)) return candidate;
    return std::nullopt;
}

bool WindowSwitcherController::isShortcutModifierHeld(std::uint64_t flags, InitializerShortcutDefinition definition) const {
    const platform::ShortcutStore& store = platform_.shortcuts();
    const std::optional<platform::Shortcut> shortcut = store.shortcut(shortcutName(definition));
    if (!shortcut) return false;
    const std::uint64_t wanted = eventModifierFlags(shortcut->modifiers) & kFourModifiers;
    if (wanted == 0 || (flags & wanted) != wanted) return false;
    return heldOnAllowedSide(store, shortcut->modifiers, flags);
}

std::optional<qint64> WindowSwitcherController::focusedPreviewWindowID(const QList<WindowPreview>& previews) {
    for (const WindowPreview& preview : previews)
        if (preview.isFocused) return preview.windowId;
    return std::nullopt;
}

qsizetype WindowSwitcherController::initialSelectionIndex(bool startReversed, const QList<qint64>& ids,
                                                          std::optional<qint64> focusedID) const {
    QList<bool> isFocused;
    isFocused.reserve(ids.size());
    for (const qint64 id : ids) isFocused.append(focusedID && id == *focusedID);
    return initialSwitcherSelection(isFocused, startReversed ? SwitcherDirection::backward : SwitcherDirection::forward,
                                    settings().get(K::windowSwitcherStartOnSecondWindow()));
}

platform::Screen WindowSwitcherController::targetScreen(const QList<WindowPreview>& previews) const {
    const QList<platform::Screen> all = screens_.screens();
    const platform::Screen underMouse = screens_.screenUnderMouse(environment_.pointer);
    QList<SwitcherDisplay> displays;
    qsizetype pointerIndex = -1;
    for (const platform::Screen& screen : all) {
        if (screen == underMouse) pointerIndex = displays.size();
        displays.append({screens_.stableIdentifier(screen), ScreenFunctions::displayID(screen)});
    }
    QList<SwitcherPreviewPlacement> placements;
    for (const WindowPreview& p : previews) placements.append({p.isFocused, p.owningDisplayID});
    const qsizetype index =
        switcherDisplayIndex(settings().get(K::windowSwitcherPlacementStrategy()),
                             settings().get(K::windowSwitcherPinnedScreenIdentifier()), placements, displays, pointerIndex);
    return index >= 0 && index < all.size() ? all[index] : underMouse;
}

QPointF WindowSwitcherController::panelOrigin(const platform::Screen& screen, QSizeF contentSize) const {
    return switcherPanelOrigin(screen.visibleFrame, contentSize,
                               {settings().get(K::windowSwitcherHorizontalOffsetPercent()),
                                settings().get(K::windowSwitcherVerticalOffsetPercent()),
                                settings().get(K::windowSwitcherAnchorToTop())});
}

void WindowSwitcherController::schedulePresentation(const platform::Screen& screen) {
    // An earlier presentation task is dropped from the lifecycle, not cancelled.
    lifecycle_.presentationTask =
        platform::spawn(platform_.executor().main(), presentationTaskBody(QPointer(this), sessionGeneration_, screen));
}

platform::Task<void> WindowSwitcherController::presentationTaskBody(QPointer<WindowSwitcherController> self,
                                                                    qint64 generation, platform::Screen screen) {
    const auto waited = co_await platform::sleep(kPresentationDelay);
    (void)waited;
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled || !self || !self->isActive_ || self->sessionGeneration_ != generation) co_return;
    self->lifecycle_.presentationTask.reset();
    self->showPanel(self->currentPreviews_, screen);
}

void WindowSwitcherController::selectNext() {
    const qsizetype n = sessionWindowIDs_.size();
    if (n == 0) return;
    resetMouseSelection(std::nullopt);
    setSelectedIndex((selectedIndex_ + 1) % n);
    syncPanelSelection();
    debugLog(u"[Switcher] cycle", QStringLiteral("index=%1 count=%2").arg(selectedIndex_).arg(n));
    hapticIfFull();
}

void WindowSwitcherController::selectPrevious() {
    const qsizetype n = sessionWindowIDs_.size();
    if (n == 0) return;
    resetMouseSelection(std::nullopt);
    setSelectedIndex(((selectedIndex_ - 1) % n + n) % n);
    syncPanelSelection();
    debugLog(u"[Switcher] cycle", QStringLiteral("index=%1 count=%2").arg(selectedIndex_).arg(n));
    hapticIfFull();
}

void WindowSwitcherController::selectAdjacentRow(int direction) {
    const std::optional<qint64> selected = selectedWindowID();
    const qsizetype rows = panelRowLayout_.size();
    qsizetype row = -1;
    double x = 0;
    if (rows > 1 && selected) {
        for (qsizetype r = 0; r < rows && row < 0; ++r)
            for (const PreviewPanelRowLayoutItem& item : panelRowLayout_[r])
                if (item.windowId == *selected) {
                    row = r;
                    x = item.midX;
                    break;
                }
    }
    if (row < 0) {
        if (direction < 1)
            selectPrevious();
        else
            selectNext();
        return;
    }
    const QList<PreviewPanelRowLayoutItem>& target = panelRowLayout_[((row + direction) % rows + rows) % rows];
    if (target.isEmpty()) return;
    const PreviewPanelRowLayoutItem* nearest = &target.front();
    for (const PreviewPanelRowLayoutItem& item : target)
        if (std::abs(item.midX - x) < std::abs(nearest->midX - x)) nearest = &item;
    if (nearest->windowId == *selected) return;
    const qsizetype index = sessionWindowIDs_.indexOf(nearest->windowId);
    if (index < 0) return;
    resetMouseSelection(std::nullopt);
    setSelectedIndex(index);
    syncPanelSelection();
    hapticIfFull();
}

bool WindowSwitcherController::mouseSelectionAllowed() {
    return hoverGate_.hasMoved() || hoverGate_.hover(environment_.pointer.mouseLocation());
}

void WindowSwitcherController::receiveCapturedImage(quint32 windowID, const QImage& capture) {
    pendingCapturedImages_.add(windowID, capture);
    awaitedCaptures_.remove(windowID);
    // Images are applied together, at most once per flush delay: while more are awaited they
    // gather for one delay; the last one is applied as soon as the rate allows.
    platform::Duration delay = kCaptureFlushDelay;
    if (awaitedCaptures_.isEmpty()) {
        const platform::Duration sinceFlush =
            lastCaptureFlush_ ? platform_.clock().continuous() - *lastCaptureFlush_ : platform::Duration::max();
        if (sinceFlush >= kCaptureFlushDelay) {
            if (captureFlushTask_) captureFlushTask_->cancel();
            captureFlushTask_.reset();
            flushCapturedImages();
            return;
        }
        delay = kCaptureFlushDelay - sinceFlush;
        if (captureFlushTask_) captureFlushTask_->cancel();
        captureFlushTask_.reset();
    }
    if (captureFlushTask_) return;
    captureFlushTask_ =
        platform::spawn(platform_.executor().main(), flushTask(QPointer(this), sessionGeneration_, delay));
}

platform::Task<void> WindowSwitcherController::flushTask(QPointer<WindowSwitcherController> self, qint64 generation,
                                                         platform::Duration delay) {
    const auto waited = co_await platform::sleep(delay);
    (void)waited;
    const bool cancelled = co_await platform::isCancelled();
    if (!self) co_return;
    self->captureFlushTask_.reset();
    if (!cancelled && self->isActive_ && self->sessionGeneration_ == generation) self->flushCapturedImages();
}

void WindowSwitcherController::flushCapturedImages() {
    if (pendingCapturedImages_.isEmpty()) return;
    lastCaptureFlush_ = platform_.clock().continuous();
    QList<WindowPreview> updated = currentPreviews_;
    pendingCapturedImages_.flush(updated);
    setCurrentPreviews(std::move(updated));
    if (panel_.currentlyDisplayedID() == QString(kPanelID)) panelState_.setPreviews(filteredPreviews());
}

}  // namespace varomint
