#pragma once

#include <cstddef>
#include <functional>

namespace varomint {

// The look of a card behind a dock tile or a panel row. The callers choose it: an item whose
// application is not running, starting, with every window minimized, running, frontmost; the
// accent look of selectable controls; and tiles that are no application.
enum class DockCardState { idle, launching, openMinimized, running, focused, pendingSelection, auxiliary };

}  // namespace varomint

template <>
struct std::hash<varomint::DockCardState> {
    std::size_t operator()(varomint::DockCardState state) const noexcept { return std::size_t(state); }
};
