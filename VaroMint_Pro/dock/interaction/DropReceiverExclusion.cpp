#include "VaroMint_Pro/dock/interaction/DropReceiverExclusion.h"

#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"

#include <algorithm>

namespace varomint {

namespace {
constexpr double kMinimumLength = 0.5;
}

QList<std::pair<double, double>> DropReceiverExclusion::freeIntervals(double length,
                                                                      const QList<std::pair<double, double>>& zones) {
    QList<std::pair<double, double>> kept;
    for (const auto& [min, max] : zones) {
        const double start = std::max(min, 0.0), end = std::min(max, length);
        if (end - start > kMinimumLength) kept.push_back({start, end});
    }
    std::ranges::sort(kept);
    QList<std::pair<double, double>> merged;
    for (const auto& zone : kept) {
        if (!merged.isEmpty() && zone.first <= merged.last().second)
            merged.last().second = std::max(merged.last().second, zone.second);
        else
            merged.push_back(zone);
    }
    QList<std::pair<double, double>> gaps;
    double cursor = 0;
    for (const auto& [start, end] : merged) {
        if (start - cursor > kMinimumLength) gaps.push_back({cursor, start});
        cursor = std::max(cursor, end);
    }
    if (length - cursor > kMinimumLength) gaps.push_back({cursor, length});
    return gaps;
}

QList<QRectF> DropReceiverExclusion::segmentRects(const QSizeF& bounds, const std::optional<DropReceiverExclusion>& exclusion) {
    if (bounds.width() <= kMinimumLength || bounds.height() <= kMinimumLength) return {};
    if (!exclusion) return {QRectF(QPointF(0, 0), bounds)};
    const bool horizontal = exclusion->isHorizontal;
    QList<std::pair<double, double>> zones;
    if (exclusion->store)
        for (const QRectF& global : exclusion->store->rects()) {
            const std::optional<QRectF> local = exclusion->localFrame ? exclusion->localFrame(global) : std::nullopt;
            if (!local) continue;
            zones.push_back(horizontal ? std::pair{local->left(), local->right()} : std::pair{local->top(), local->bottom()});
        }
    QList<QRectF> rects;
    for (const auto& [a, b] : freeIntervals(horizontal ? bounds.width() : bounds.height(), zones))
        rects.push_back(horizontal ? QRectF(a, 0, b - a, bounds.height()) : QRectF(0, a, bounds.width(), b - a));
    return rects;
}

}  // namespace varomint
