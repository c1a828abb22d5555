#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <functional>

namespace corvalle {
class SettingsReorderableList;
}

namespace varomint {

// Runs `write`, a change of the items `list` shows, with the rows moving to their places on
// `spring` at the global animation speed (at once where that speed allows no animation). A write
// that changes nothing leaves no spring behind for a later change.
// A runner of such writes, for pieces that change a list another view shows; empty: the write
// just runs.
using ListChange = std::function<void(SpringCurve spring, const std::function<void()>& write)>;
// Runs `write` through `change` when there is one.
void runListChange(const ListChange& change, SpringCurve spring, const std::function<void()>& write);

void springListChange(corvalle::SettingsReorderableList* list, SpringCurve spring, const std::function<void()>& write);

}  // namespace varomint
