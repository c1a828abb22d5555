#pragma once

namespace varomint {

// A scroll gesture's phase, or its momentum's; `none` on a plain wheel turn.
enum class ScrollPhase { none = 0, began = 1, stationary = 2, changed = 4, ended = 8, cancelled = 16, mayBegin = 32 };

}  // namespace varomint
