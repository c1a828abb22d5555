#include "VaroMint_Pro/dock/icons/TooltipAnchorRegistry.h"

#include <algorithm>

namespace varomint {

void TooltipAnchorRegistry::publish(const QString& tileId, int viewOrder, std::optional<TooltipData> tooltip) {
    std::erase_if(entries_, [&](const Entry& e) { return e.tileId == tileId; });
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), viewOrder,
                                     [](int order, const Entry& e) { return order < e.viewOrder; });
    entries_.insert(at, Entry{viewOrder, tileId, std::move(tooltip)});
    reduce();
}

void TooltipAnchorRegistry::remove(const QString& tileId) {
    if (std::erase_if(entries_, [&](const Entry& e) { return e.tileId == tileId; }) > 0) reduce();
}

void TooltipAnchorRegistry::reduce() {
    TooltipAnchorPref::Value value = TooltipAnchorPref::defaultValue();
    for (const Entry& e : entries_) TooltipAnchorPref::reduce(value, e.value);
    if (value == reduced_) return;
    reduced_ = std::move(value);
    emit tooltipChanged(reduced_);
}

}  // namespace varomint
