#pragma once

namespace varomint {

// How the tooltip pill grows and shrinks: from its edge that faces the dock, or its centre.
enum class TooltipAnimationStyle { dockEdge, local };

}  // namespace varomint
