#include "VaroMint_Pro/settingspages/marketplace/SharedMarketplaceOperations.h"

#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

namespace varomint {

SharedMarketplaceOperations::SharedMarketplaceOperations(WidgetMarketplace& marketplace) : marketplace_(marketplace) {}

platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> SharedMarketplaceOperations::fetchManifest() {
    return marketplace_.fetchManifest();
}

bool SharedMarketplaceOperations::hasUpdate(const MarketplaceWidgetEntry& entry) const {
    return marketplace_.hasUpdate(entry);
}

platform::Task<platform::Result<void>> SharedMarketplaceOperations::install(MarketplaceWidgetEntry entry) {
    return marketplace_.install(std::move(entry));
}

platform::Task<platform::Result<void>> SharedMarketplaceOperations::checkForUpdates() {
    return marketplace_.checkForUpdates();
}

void SharedMarketplaceOperations::loadAll() { marketplace_.loadAll(); }

QList<InstalledWidgetInfo> SharedMarketplaceOperations::installedWidgets() {
    return marketplace_.installedWidgets();
}

void SharedMarketplaceOperations::remove(const QString& widgetId) { marketplace_.remove(widgetId); }

QString SharedMarketplaceOperations::widgetsDirectory() const { return WidgetMarketplace::widgetsDirectory(); }

void SharedMarketplaceOperations::createWidgetsDirectory() { (void)WidgetMarketplace::createWidgetsDirectory(); }

}  // namespace varomint
