#pragma once

#include <QLatin1StringView>

namespace varomint {

// How the tooltip pill grows and shrinks: from its edge that faces the dock, or its centre.
enum class TooltipAnimationStyle { dockEdge, local };

// The case name, as placement keys spell it.
constexpr QLatin1StringView textualForm(TooltipAnimationStyle style) {
    return style == TooltipAnimationStyle::local ? QLatin1StringView("local") : QLatin1StringView("dockEdge");
}

}  // namespace varomint
