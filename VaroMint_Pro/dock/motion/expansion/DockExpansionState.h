#pragma once

namespace varomint {

// The tier of the dock that is open: the icon row alone, or the second tier above it.
enum class DockExpansionState { expanded, superExpanded };

}  // namespace varomint
