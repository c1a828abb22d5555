#pragma once

namespace varomint {

// The end of the icon row at which a nudge host sits.
enum class NudgeEdge { leading, trailing };

}  // namespace varomint
