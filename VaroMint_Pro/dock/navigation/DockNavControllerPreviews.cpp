// The preview navigator: the keyboard walk from icon to icon and through the windows of each
// icon's preview panel.

#include "VaroMint_Pro/dock/navigation/DockNavController.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <algorithm>
#include <utility>

namespace varomint {

bool DockNavController::isPreviewable(int index) const {
    const std::optional<ScreenNavData> data = currentScreenData();
    return data && data->isIndexPreviewable && data->isIndexPreviewable(index);
}

void DockNavController::requestPopover(int index, bool forward) {
    cyclingWindowIndex_ = forward ? 0 : -1;
    setFocusIndex(index);
    setPopoverRequestIndex(index);
    setSelectedWindowIndex(std::max(cyclingWindowIndex_, 0));
    haptic();
}

std::optional<int> DockNavController::frontmostIconIndex(const std::optional<Frontmost>& frontmost) const {
    const std::optional<ScreenNavData> data = currentScreenData();
    if (!frontmost || frontmost->bundleIdentifier == environment_.ownBundleIdentifier || !data || !data->appKeyToIconIndex)
        return std::nullopt;
    return data->appKeyToIconIndex(frontmost->appKey);
}

void DockNavController::navigatePreviews(bool forward) {
    lastPreviewNavigatorForward_ = forward;
    if (isLetterNavActive_) {
        if (savedApp_ && environment_.activateApp) environment_.activateApp(*savedApp_);
        deactivate();
    }
    if (!isActive_)
        startPreviewNavigator(forward);
    else if (forward)
        selectNextWindow();
    else
        selectPreviousWindow();
}

void DockNavController::startPreviewNavigator(bool forward) {
    if (environment_.keyboardConfig) previewKeyboardConfig_ = environment_.keyboardConfig();
    if (!previewKeyboardConfig_.shortcutsEnabled || !previewKeyboardConfig_.previewsEnabled) return;
    const auto screenName = [this] { return activeScreen_.isEmpty() ? QStringLiteral("nil") : activeScreen_; };
    if (activeScreen_.isEmpty() && environment_.displayUnderPointer) {
        setActiveScreen(environment_.displayUnderPointer());
        debugLog(u"[Nav] startPreviewNavigator", QStringLiteral("activeScreen=") + screenName());
    }
    const std::optional<ScreenNavData> data = currentScreenData();
    setDockHovered(data && data->isDockHovered ? data->isDockHovered() : isDockHovered_);
    if (isDockHovered_) {
        debugLog(u"[Nav] startPreviewNavigator blocked", u"dock is hovered");
        return;
    }
    const int count = currentItemCount();
    if (count < 1) {
        debugLog(u"[Nav] startPreviewNavigator blocked", QStringLiteral("itemCount=0 screen=") + screenName());
        return;
    }
    registerKeyHandler();
    const std::optional<Frontmost> frontmost = environment_.frontmost ? environment_.frontmost() : std::nullopt;
    if (previewKeyboardConfig_.activationMode == WindowCycleActivationMode::onConfirmation)
        savedApp_ = frontmost ? std::optional(frontmost->pid) : std::nullopt;
    const std::optional<int> start = frontmostIconIndex(frontmost);
    debugLog(u"[Nav] startPreviewNavigator", QStringLiteral("forward=%1 startIndex=%2 itemCount=%3")
                                                 .arg(forward ? u"true" : u"false")
                                                 .arg(start ? QString::number(*start) : QStringLiteral("nil"))
                                                 .arg(count));
    // The frontmost application's own icon, on its first window, whatever the direction.
    if (start && isPreviewable(*start)) {
        requestPopover(*start, true);
        return;
    }
    std::optional<int> found;
    for (int k = 0; k < count && !found; ++k)
        if (const int index = forward ? k : count - 1 - k; isPreviewable(index)) found = index;
    if (!found) {
        debugLog(u"[Nav] startPreviewNavigator blocked", u"no previewable icons");
        return;
    }
    requestPopover(*found, forward);
}

void DockNavController::selectNextWindow() {
    if (popoverWindowCount_ < 1 || cyclingWindowIndex_ + 1 >= popoverWindowCount_) {
        focusNextPreviewableIcon(true);
        return;
    }
    ++cyclingWindowIndex_;
    setSelectedWindowIndex(cyclingWindowIndex_);
    haptic();
}

void DockNavController::selectPreviousWindow() {
    if (cyclingWindowIndex_ < 1) {
        focusNextPreviewableIcon(false);
        return;
    }
    --cyclingWindowIndex_;
    setSelectedWindowIndex(cyclingWindowIndex_);
    haptic();
}

std::optional<int> DockNavController::nextPreviewable(int from, bool forward) const {
    const int n = currentItemCount();
    for (int step = 1; step < n; ++step)
        if (const int candidate = ((forward ? from + step : from - step) % n + n) % n; isPreviewable(candidate))
            return candidate;
    return std::nullopt;
}

bool DockNavController::focusNextPreviewableIcon(bool forward) {
    if (!focusIndex_ || currentItemCount() < 1) return false;
    const std::optional<int> candidate = nextPreviewable(*focusIndex_, forward);
    if (!candidate) return false;
    focusIcon(*candidate, forward);
    return true;
}

void DockNavController::prepareRemovalTarget() {
    if (!isActive_ || !focusIndex_ || currentItemCount() <= 1) {
        pendingRemovalTarget_.reset();
        return;
    }
    pendingRemovalTarget_ = PreviewRemovalTarget{.next = removalCandidate(*focusIndex_, true),
                                                 .previous = removalCandidate(*focusIndex_, false),
                                                 .preferredForward = lastPreviewNavigatorForward_};
}

std::optional<DockNavController::PreviewRemovalCandidate> DockNavController::removalCandidate(int from, bool forward) const {
    const std::optional<int> index = nextPreviewable(from, forward);
    if (!index) return std::nullopt;
    const std::optional<ScreenNavData> data = currentScreenData();
    return PreviewRemovalCandidate{
        .appKey = data && data->iconIndexToAppKey ? data->iconIndexToAppKey(*index) : std::nullopt, .fallbackIndex = *index};
}

std::optional<int> DockNavController::resolvePendingRemovalTarget() {
    if (!pendingRemovalTarget_) return std::nullopt;
    const PreviewRemovalTarget target = *std::exchange(pendingRemovalTarget_, std::nullopt);
    const std::optional<ScreenNavData> data = currentScreenData();
    const int n = currentItemCount();
    const auto& preferred = target.preferredForward ? target.next : target.previous;
    const auto& other = target.preferredForward ? target.previous : target.next;
    for (const std::optional<PreviewRemovalCandidate>* candidate : {&preferred, &other}) {
        if (!*candidate) continue;
        // The application's icon is found again even when the indices moved.
        if ((*candidate)->appKey && data && data->appKeyToIconIndex)
            if (const std::optional<int> k = data->appKeyToIconIndex(*(*candidate)->appKey); k && isPreviewable(*k)) return k;
        const int i = (*candidate)->fallbackIndex;
        for (const int k : {i, i - 1, i + 1})
            if (k >= 0 && k < n && isPreviewable(k)) return k;
    }
    return std::nullopt;
}

bool DockNavController::handlePreviewsEmptied() {
    if (!isActive_ || !popoverRequestIndex_) return false;
    if (const std::optional<int> r = resolvePendingRemovalTarget()) {
        focusIcon(*r, lastPreviewNavigatorForward_);
        return true;
    }
    bool otherPreviewable = false;
    for (int i = 0; i < currentItemCount() && !otherPreviewable; ++i) otherPreviewable = i != focusIndex_ && isPreviewable(i);
    if (otherPreviewable) {
        if (!focusNextPreviewableIcon(lastPreviewNavigatorForward_)) deactivate();
        return true;
    }
    pendingRemovalTarget_.reset();
    if (environment_.panels) environment_.panels->hide(false);
    deactivate();
    return true;
}

void DockNavController::focusIcon(int index, bool forward) {
    // The panel is replaced, not dismissed.
    if (environment_.panels) environment_.panels->hide(false, true);
    requestPopover(index, forward);
}

void DockNavController::updatePopoverWindows(const QList<WindowPreview>& previews) {
    const int c = int(previews.size());
    setPopoverWindowCount(c);
    if (c == 0) {
        setSelectedWindowIndex(0);
        setSelectedWindowId(std::nullopt);
        return;
    }
    if (cyclingWindowIndex_ < 0) {
        cyclingWindowIndex_ = c - 1;
        setSelectedWindowIndex(cyclingWindowIndex_);
    }
    if (selectedWindowIndex_ >= c) {
        setSelectedWindowIndex(c - 1);
        cyclingWindowIndex_ = selectedWindowIndex_;
    }
    setSelectedWindowId(previews[selectedWindowIndex_].windowId);
}

void DockNavController::selectWindow(int index, qint64 windowId) {
    setSelectedWindowIndex(index);
    setSelectedWindowId(windowId);
}

void DockNavController::confirmSelection() {
    const std::optional<ScreenNavData> data = currentScreenData();
    if (popoverRequestIndex_ && selectedWindowId_) {
        if (data && data->onWindowActivate) data->onWindowActivate(*selectedWindowId_);
    } else if (focusIndex_) {
        if (data && data->onActivate) data->onActivate(*focusIndex_);
    } else {
        return;
    }
    deactivate();
}

void DockNavController::performWindowAction(PreviewAction action) {
    if (!isActive_ || !selectedWindowId_) return;
    if (action == PreviewAction::close || action == PreviewAction::quit || action == PreviewAction::forceQuit)
        prepareRemovalTarget();
    if (const std::optional<ScreenNavData> data = currentScreenData(); data && data->onWindowAction)
        data->onWindowAction(action, *selectedWindowId_);
}

}  // namespace varomint
