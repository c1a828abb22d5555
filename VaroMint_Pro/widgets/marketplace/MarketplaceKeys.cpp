#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using HashByWidgetId = QMap<QString, QString>;
using SlotSpanByWidgetId = QMap<QString, qint64>;
constexpr QLatin1StringView kMarketplaceBaseURL{"https://marketplace.varomintpro.app/"};

}  // namespace

VAROMINT_SETTINGS_KEY(installedMarketplaceWidgetHashes, HashByWidgetId)
VAROMINT_SETTINGS_KEY(marketplaceWidgetMaxSlotSpans, SlotSpanByWidgetId)
VAROMINT_SETTINGS_KEY(marketplaceBaseURL, QString, kMarketplaceBaseURL)

}  // namespace varomint::SettingsKeys
