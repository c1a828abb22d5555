#pragma once

#include <QList>
#include <QString>

namespace varomint {

struct MarketplaceWidgetEntry;

// The segments of the marketplace's filter row, in their order.
enum class MarketplaceOrientationFilter { all, horizontal, vertical };

const QList<MarketplaceOrientationFilter>& allMarketplaceOrientationFilters();
// The localized segment text.
QString title(MarketplaceOrientationFilter filter);
// Whether the entry shows under the filter: an entry that names no orientations fits every dock;
// names are matched exactly.
bool passes(const MarketplaceWidgetEntry& entry, MarketplaceOrientationFilter filter);

}  // namespace varomint
