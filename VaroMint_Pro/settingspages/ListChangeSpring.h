#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

namespace corvalle {
class SettingsReorderableList;
}

namespace varomint {

// The rows of `list` move to their places after its next change on `spring` at the global
// animation speed; at once where that speed allows no animation. Call it just before the write
// that changes the list.
void springNextListChange(corvalle::SettingsReorderableList* list, SpringCurve spring);

}  // namespace varomint
