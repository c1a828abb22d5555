#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOrientationFilter.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"

namespace varomint {

const QList<MarketplaceOrientationFilter>& allMarketplaceOrientationFilters() {
    static const QList<MarketplaceOrientationFilter> cases{MarketplaceOrientationFilter::all,
                                                           MarketplaceOrientationFilter::horizontal,
                                                           MarketplaceOrientationFilter::vertical};
    return cases;
}

QString title(MarketplaceOrientationFilter filter) {
    switch (filter) {
    case MarketplaceOrientationFilter::all: return localizedText(u"All", u"Orientation filter — all");
    case MarketplaceOrientationFilter::horizontal:
        return localizedText(u"Horizontal", u"Orientation filter — horizontal");
    case MarketplaceOrientationFilter::vertical: return localizedText(u"Vertical", u"Orientation filter — vertical");
    }
    return {};
}

bool passes(const MarketplaceWidgetEntry& entry, MarketplaceOrientationFilter filter) {
    if (filter == MarketplaceOrientationFilter::all || !entry.orientations) return true;
    const QString wanted = filter == MarketplaceOrientationFilter::horizontal ? QStringLiteral("horizontal")
                                                                              : QStringLiteral("vertical");
    return entry.orientations->contains(wanted, Qt::CaseSensitive);
}

}  // namespace varomint
