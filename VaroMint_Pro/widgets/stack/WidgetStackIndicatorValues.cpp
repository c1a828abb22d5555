#include "VaroMint_Pro/widgets/stack/WidgetStackIndicatorValues.h"

#include <algorithm>

namespace varomint {

WidgetStackIndicatorValues WidgetStackIndicatorValues::make(const WidgetStackContext& context,
                                                            const WidgetStackConfig& stack,
                                                            WidgetStackPageIndicatorStyle style, bool isVerticalDock) {
    const bool pages = context.count() >= 2;
    const bool draws = style != WidgetStackPageIndicatorStyle::none;
    WidgetStackIndicatorValues v;
    v.style = style;
    v.count = pages && draws ? context.count() : 1;
    v.activeIndex = pages ? context.activeIndex : 0;
    if (pages && stack.primaryIndex && !stack.widgetInstances.isEmpty())
        v.primaryIndex = std::min<qint64>(*stack.primaryIndex, stack.widgetInstances.size() - 1);
    v.isVerticalDock = isVerticalDock;
    v.isEnabled = pages && draws;
    v.isPlaced = pages && draws;
    return v;
}

}  // namespace varomint
