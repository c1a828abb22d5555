#include "VaroMint_Pro/widgets/catalogue/DisplayableWidgets.h"

#include "VaroMint_Pro/settings/keys/DockContentRules.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

namespace varomint {

namespace {

constexpr qint64 kBuiltInMaxSlotSpan = 3;

std::optional<qint64> bundleSpan(const WidgetMarketplace& marketplace, const QString& typeId) {
    const auto found = marketplace.bundleMaxSlotSpans().constFind(typeId);
    if (found == marketplace.bundleMaxSlotSpans().cend()) return std::nullopt;
    return found.value();
}

}  // namespace

qint64 maxSlotSpan(const QString& typeId, WidgetMarketplace& marketplace) {
    if (!isPluginWidget(typeId, marketplace)) return kBuiltInMaxSlotSpan;
    return widgetMaxSlotSpan(marketplace.maxSlotSpanCache(), typeId, bundleSpan(marketplace, typeId));
}

QList<WidgetInstance> displayableInstances(const WidgetStackConfig& stack, bool isVertical,
                                           WidgetMarketplace& marketplace) {
    const WidgetOrientation orientation = isVertical ? WidgetOrientation::vertical : WidgetOrientation::horizontal;
    QList<WidgetInstance> shown;
    for (const WidgetInstance& instance : stack.widgetInstances) {
        if (!widgetFitsStack(maxSlotSpan(instance.typeId, marketplace), stack.slotSize)) continue;
        if (const std::shared_ptr<WidgetProvider> provider = pluginProvider(instance.typeId, marketplace))
            if (!provider->supportedOrientations().contains(orientation)) continue;
        shown.push_back(instance);
    }
    return shown;
}

}  // namespace varomint
