#include "VaroMint_Pro/dock/icons/DockTileKeyboardFocus.h"

#include "VaroMint_Pro/dock/navigation/DockNavController.h"

namespace varomint {

bool isTileKeyboardFocused(const DockNavController* navController, std::optional<int> keyboardIndex,
                           const std::optional<QString>& panelScreen) {
    if (!navController || !keyboardIndex) return false;
    const std::optional<int> focus = navController->focusIndex();
    return focus && *focus == *keyboardIndex && navController->isActiveScreen(panelScreen);
}

}  // namespace varomint
