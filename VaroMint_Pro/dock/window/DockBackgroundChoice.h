#pragma once

#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

namespace varomint {

struct DockSettings;

// Which background the dock draws behind its content.
enum class DockBackgroundKind { taskbar, liquidCrest, elastic };

// The look of the dock background, field for field from the snapshot.
DockBackgroundConfiguration dockBackgroundConfiguration(const DockSettings& settings);

// A taskbar always draws the taskbar shape; a floating dock takes the liquid crest only when the
// system draws it, the crest and magnification are on, the style is system glass and that glass
// is there; otherwise the elastic background.
DockBackgroundKind chooseDockBackground(const DockSettings& settings, bool systemDrawsCrest, bool glassAvailable);

}  // namespace varomint
