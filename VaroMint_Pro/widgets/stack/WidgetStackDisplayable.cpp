#include "VaroMint_Pro/widgets/stack/WidgetStackDisplayable.h"

#include "VaroMint_Pro/settings/keys/DockContentRules.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QStringList>

namespace varomint {

namespace {

const QStringList& builtInIds() {
    static const QStringList ids{"clock",   "calendar",    "dailyAgenda", "battery",
                                 "weather", "nowPlaying",  "trash",       "fileTray",
                                 "airDrop", "showDesktop", "controlPanelActions", "audioDevice"};
    return ids;
}

bool displayable(const WidgetInstance& instance, WidgetStackSlotSize slotSize, bool isVerticalDock) {
    if (builtInIds().contains(instance.typeId)) return true;
    WidgetMarketplace& market = WidgetMarketplace::shared();
    const std::shared_ptr<WidgetProvider> provider = market.loadedProvider(instance.typeId);
    const auto bundle = market.bundleMaxSlotSpans().constFind(instance.typeId);
    const qint64 span =
        widgetMaxSlotSpan(market.maxSlotSpanCache(), instance.typeId,
                          bundle == market.bundleMaxSlotSpans().cend() ? std::nullopt : std::optional(*bundle));
    if (!widgetFitsStack(span, slotSize)) return false;
    if (!provider) return true;
    return provider->supportedOrientations().contains(isVerticalDock ? WidgetOrientation::vertical
                                                                     : WidgetOrientation::horizontal);
}

}  // namespace

QList<WidgetInstance> displayableWidgets(const WidgetStackConfig& stack, bool isVerticalDock) {
    QList<WidgetInstance> out;
    for (const WidgetInstance& instance : stack.widgetInstances)
        if (displayable(instance, stack.slotSize, isVerticalDock)) out.append(instance);
    return out;
}

}  // namespace varomint
