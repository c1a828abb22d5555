#pragma once

#include <QString>

namespace quellarix {

// When the overlay is shown, by the screen's lock state.
enum class OverlayVisibility { always, lockScreenOnly, unlockedOnly };

// The case name.
QString toRaw(OverlayVisibility visibility);
bool isVisible(OverlayVisibility visibility, bool screenLocked);

}  // namespace quellarix
