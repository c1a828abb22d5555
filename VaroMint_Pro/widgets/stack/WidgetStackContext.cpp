#include "VaroMint_Pro/widgets/stack/WidgetStackContext.h"

#include "VaroMint_Pro/widgets/catalogue/DisplayableWidgets.h"

#include <algorithm>

namespace varomint {

WidgetStackContext WidgetStackContext::make(const WidgetStackConfig& stack, bool isVerticalDock,
                                            qint64 requestedIndex, WidgetMarketplace& marketplace) {
    return of(displayableInstances(stack, isVerticalDock, marketplace), requestedIndex);
}

WidgetStackContext WidgetStackContext::of(QList<WidgetInstance> instances, qint64 requestedIndex) {
    WidgetStackContext context;
    const qint64 n = instances.size();
    context.activeIndex = std::max<qint64>(0, std::min(requestedIndex, n - 1));
    if (context.activeIndex < n) {
        context.activeInstance = instances.at(context.activeIndex);
        context.activeWidgetId = context.activeInstance->typeId;
    }
    context.instances = std::move(instances);
    return context;
}

}  // namespace varomint
