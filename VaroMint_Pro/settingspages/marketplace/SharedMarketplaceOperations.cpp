#include "VaroMint_Pro/settingspages/marketplace/SharedMarketplaceOperations.h"

#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

namespace varomint {

// The registry is looked up on every call: a test that installs a new platform gets a new one.

platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> SharedMarketplaceOperations::fetchManifest() {
    return WidgetMarketplace::shared().fetchManifest();
}

bool SharedMarketplaceOperations::hasUpdate(const MarketplaceWidgetEntry& entry) const {
    return WidgetMarketplace::shared().hasUpdate(entry);
}

platform::Task<platform::Result<void>> SharedMarketplaceOperations::install(MarketplaceWidgetEntry entry) {
    return WidgetMarketplace::shared().install(std::move(entry));
}

platform::Task<platform::Result<void>> SharedMarketplaceOperations::checkForUpdates() {
    return WidgetMarketplace::shared().checkForUpdates();
}

void SharedMarketplaceOperations::loadAll() { WidgetMarketplace::shared().loadAll(); }

QList<InstalledWidgetInfo> SharedMarketplaceOperations::installedWidgets() {
    return WidgetMarketplace::shared().installedWidgets();
}

void SharedMarketplaceOperations::remove(const QString& widgetId) { WidgetMarketplace::shared().remove(widgetId); }

QString SharedMarketplaceOperations::widgetsDirectory() const { return WidgetMarketplace::widgetsDirectory(); }

void SharedMarketplaceOperations::createWidgetsDirectory() { (void)WidgetMarketplace::createWidgetsDirectory(); }

}  // namespace varomint
