#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

namespace varomint {

WidgetMarketplace::WidgetMarketplace(Defaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {}

WidgetMarketplace::~WidgetMarketplace() = default;

void WidgetMarketplace::registerWidget(const QString& widgetId, std::shared_ptr<WidgetProvider> provider,
                                       std::shared_ptr<LoadedWidgetBundle> bundle) {
    loadedProviders_.insert(widgetId, std::move(provider));
    if (bundle) loadedBundles_.insert(widgetId, std::move(bundle));
    emit loadedProvidersChanged();
}

void WidgetMarketplace::unregisterWidget(const QString& widgetId) {
    const bool had = loadedProviders_.remove(widgetId) > 0;
    loadedBundles_.remove(widgetId);
    bundleMaxSlotSpans_.remove(widgetId);
    if (had) emit loadedProvidersChanged();
}

void WidgetMarketplace::setBundleMaxSlotSpan(const QString& widgetId, std::optional<qint64> span) {
    if (span && *span > 0)
        bundleMaxSlotSpans_.insert(widgetId, *span);
    else
        bundleMaxSlotSpans_.remove(widgetId);
}

const QMap<QString, qint64>& WidgetMarketplace::maxSlotSpanCache() {
    if (!maxSlotSpanCache_ || maxSlotSpanCache_->isEmpty())
        maxSlotSpanCache_ = defaults_.get(SettingsKeys::marketplaceWidgetMaxSlotSpans());
    return *maxSlotSpanCache_;
}

}  // namespace varomint
