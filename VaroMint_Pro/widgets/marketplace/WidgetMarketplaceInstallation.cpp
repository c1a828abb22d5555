#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "VaroMint_Pro/widgets/marketplace/MarketplaceError.h"

namespace varomint {

// Stand-ins until bundle loading lands: an install fails without touching anything.
platform::Task<platform::Result<void>> WidgetMarketplace::install(MarketplaceWidgetEntry entry) {
    Q_UNUSED(entry);
    co_return std::unexpected(MarketplaceError::unzipFailed().toError());
}

void WidgetMarketplace::remove(const QString& widgetId) { Q_UNUSED(widgetId); }

void WidgetMarketplace::forgetWidget(const QString& widgetId) { Q_UNUSED(widgetId); }

QStringList WidgetMarketplace::installedBundleFolders(const QString& widgetId) const {
    Q_UNUSED(widgetId);
    return {};
}

}  // namespace varomint
