#include "VaroMint_Pro/dock/view/edit/ProfileEditFrames.h"

#include "VaroMint_Pro/dock/view/edit/ProfileEditTiles.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <QSet>

#include <algorithm>

namespace varomint {

std::optional<QRectF> ProfileEditFrames::frame(const QString& id) const {
    return registry_ ? registry_->frame(id) : std::nullopt;
}

std::optional<QRectF> ProfileEditFrames::itemFrame(qsizetype index) const {
    if (index < 0 || index >= pinned_.size() || ProfileEditTiles::isMarker(pinned_[index])) return std::nullopt;
    const std::optional<QRectF> f = frame(dockrow::pinnedItemFrameId(index));
    if (!f || !isUsableFrame(*f)) return std::nullopt;
    return f;
}

std::optional<ProfileEditFrames::Span> ProfileEditFrames::runningSectionSpan() const {
    std::optional<Span> span;
    for (qsizetype j = 0; j < runningCount_; ++j) {
        const std::optional<QRectF> f = frame(dockrow::runningAppFrameId(j));
        if (!f || !isUsableFrame(*f)) continue;
        if (!span) span = Span{axis_.min(*f), axis_.max(*f)};
        span->first = std::min(span->first, axis_.min(*f));
        span->second = std::max(span->second, axis_.max(*f));
    }
    return span;
}

std::optional<ProfileEditFrames::Span> ProfileEditFrames::contentSpan() const {
    const std::optional<QRectF> area = frame(dockrow::kPinnedDropAreaFrame);
    if (!area) return std::nullopt;
    const double lo = axis_.min(*area), hi = axis_.max(*area);
    std::optional<Span> span;
    const auto widen = [&span, lo, hi](double a, double b) {
        if (a < lo || b > hi) return;
        if (!span) span = Span{a, b};
        span->first = std::min(span->first, a);
        span->second = std::max(span->second, b);
    };
    for (qsizetype i = 0; i < pinned_.size(); ++i)
        if (const std::optional<QRectF> f = itemFrame(i)) widen(axis_.min(*f), axis_.max(*f));
    if (const std::optional<Span> running = runningSectionSpan()) widen(running->first, running->second);
    return span;
}

void ProfileEditFrames::pruneItemFrames(DockFrameRegistry& registry) const {
    QSet<QString> keep;
    for (qsizetype i = 0; i < pinned_.size(); ++i)
        if (!ProfileEditTiles::isMarker(pinned_[i])) keep.insert(dockrow::pinnedItemFrameId(i));
    registry.removeFrames(dockrow::kPinnedItemFramePrefix, keep);
}

}  // namespace varomint
