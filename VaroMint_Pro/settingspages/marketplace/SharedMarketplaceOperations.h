#pragma once

#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOperations.h"

namespace varomint {

class WidgetMarketplace;

// The sections' marketplace in the running program: the program's WidgetMarketplace. [main]
class SharedMarketplaceOperations final : public MarketplaceOperations {
public:
    explicit SharedMarketplaceOperations(WidgetMarketplace& marketplace);

    platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> fetchManifest() override;
    bool hasUpdate(const MarketplaceWidgetEntry& entry) const override;
    platform::Task<platform::Result<void>> install(MarketplaceWidgetEntry entry) override;
    platform::Task<platform::Result<void>> checkForUpdates() override;
    void loadAll() override;
    QList<InstalledWidgetInfo> installedWidgets() override;
    void remove(const QString& widgetId) override;
    QString widgetsDirectory() const override;
    void createWidgetsDirectory() override;

private:
    WidgetMarketplace& marketplace_;
};

}  // namespace varomint
