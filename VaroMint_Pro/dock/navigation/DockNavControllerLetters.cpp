// Letter navigation: typing a letter with the initializer modifier held jumps to the icons whose
// application names start with it, one after the other.

#include "VaroMint_Pro/dock/navigation/DockNavController.h"

#include "VaroMint_Pro/core/DebugLog.h"

namespace varomint {

void DockNavController::startLetterNavigation() {
    if (isActive_) return;
    if (!environment_.letterNavEnabled || !environment_.letterNavEnabled()) return;
    if (environment_.keyboardConfig) previewKeyboardConfig_ = environment_.keyboardConfig();
    if (activeScreen_.isEmpty() && environment_.displayUnderPointer) setActiveScreen(environment_.displayUnderPointer());
    if (currentItemCount() <= 0) return;
    const std::optional<Frontmost> frontmost = environment_.frontmost ? environment_.frontmost() : std::nullopt;
    if (previewKeyboardConfig_.activationMode == WindowCycleActivationMode::onConfirmation)
        savedApp_ = frontmost ? std::optional(frontmost->pid) : std::nullopt;
    setLetterNavActive(true);
    // The frontmost application's icon, previewable or not; no panel is asked for yet.
    setFocusIndex(frontmostIconIndex(frontmost).value_or(0));
    registerKeyHandler();
    debugLog(u"[Nav] startLetterNavigation", QStringLiteral("itemCount=%1").arg(currentItemCount()));
    haptic();
}

void DockNavController::navigateToLetter(QChar typed) {
    const QChar letter = typed.toUpper();
    if (letterNavFilterLetter_ == letter && !letterNavMatchIndices_.isEmpty()) {
        letterNavMatchPosition_ = (letterNavMatchPosition_ + 1) % int(letterNavMatchIndices_.size());
    } else {
        letterNavFilterLetter_ = letter;
        letterNavMatchIndices_.clear();
        const std::optional<ScreenNavData> data = currentScreenData();
        if (data && data->iconIndexToAppName)
            for (int i = 0; i < currentItemCount(); ++i)
                if (const std::optional<QString> name = data->iconIndexToAppName(i); name && !name->isEmpty() &&
                                                                                    name->front().toUpper() == letter)
                    letterNavMatchIndices_.push_back(i);
        letterNavMatchPosition_ = 0;
    }
    if (letterNavMatchIndices_.isEmpty()) return;
    const int index = letterNavMatchIndices_[letterNavMatchPosition_];
    setFocusIndex(index);
    setPopoverRequestIndex(index);
    setSelectedWindowIndex(0);
    cyclingWindowIndex_ = 0;
    haptic();
}

}  // namespace varomint
