#pragma once

#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOperations.h"

namespace varomint {

// The sections' marketplace in the running program: the process's WidgetMarketplace. [main]
class SharedMarketplaceOperations final : public MarketplaceOperations {
public:
    platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> fetchManifest() override;
    bool hasUpdate(const MarketplaceWidgetEntry& entry) const override;
    platform::Task<platform::Result<void>> install(MarketplaceWidgetEntry entry) override;
    platform::Task<platform::Result<void>> checkForUpdates() override;
    void loadAll() override;
    QList<InstalledWidgetInfo> installedWidgets() override;
    void remove(const QString& widgetId) override;
    QString widgetsDirectory() const override;
    void createWidgetsDirectory() override;
};

}  // namespace varomint
