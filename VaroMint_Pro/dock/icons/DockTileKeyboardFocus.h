#pragma once

#include <QString>

#include <optional>

namespace varomint {

class DockNavController;

// Whether a tile holds the keyboard focus: navigation is given, the tile has an index equal to
// the focus index, and navigation runs on the tile's screen (its stable display identifier).
// A tile without an index, and every tile while nothing has focus, is not focused.
bool isTileKeyboardFocused(const DockNavController* navController, std::optional<int> keyboardIndex,
                           const std::optional<QString>& panelScreen);

}  // namespace varomint
