#include "VaroMint_Pro/dock/view/edit/ProfileEditFrameResolver.h"

#include "VaroMint_Pro/dock/view/edit/ProfileEditAxis.h"

#include <algorithm>
#include <cmath>

namespace varomint {

double ProfileEditFrameResolver::step() const {
    const double unit = iconSize + spacing;
    return unit > 1 ? unit : 1;
}

double ProfileEditFrameResolver::dropAreaLength() const {
    const std::optional<QRectF> area = dropAreaFrame ? dropAreaFrame() : std::nullopt;
    return area ? ProfileEditAxis(dockPosition).length(*area) : 0;
}

QList<ProfileEditFrameResolver::LocalFrame> ProfileEditFrameResolver::localItemFrames(const QRectF& dropArea) const {
    const ProfileEditAxis axis(dockPosition);
    QList<LocalFrame> frames;
    if (!itemFrame) return frames;
    for (qsizetype i = 0; i < itemCount; ++i) {
        const std::optional<QRectF> frame = itemFrame(i);
        if (!frame) continue;
        const QRectF local = frame->translated(-dropArea.left(), -dropArea.top());
        if (axis.length(local) > 1) frames.push_back({i, local});
    }
    return frames;
}

std::optional<qsizetype> ProfileEditFrameResolver::slotFromItemFrames(QList<LocalFrame> frames, double c) const {
    if (frames.isEmpty()) return std::nullopt;
    const ProfileEditAxis axis(dockPosition);
    std::stable_sort(frames.begin(), frames.end(), [&axis](const LocalFrame& a, const LocalFrame& b) {
        const double ma = axis.mid(a.rect), mb = axis.mid(b.rect);
        return ma < mb || (ma == mb && a.index < b.index);
    });
    for (const LocalFrame& frame : frames)
        if (axis.mid(frame.rect) > c) return std::clamp<qsizetype>(frame.index, 0, itemCount);
    const double end = axis.max(frames.last().rect) + step();
    double limit = end;
    if (includesDropAreaWhitespace) limit = std::max(end, dropAreaLength());
    if (c <= limit) return itemCount;
    return std::nullopt;
}

bool ProfileEditFrameResolver::isInSlotSpan(qsizetype slot, double c) const {
    double start = double(slot) * step();
    if (slot == 0) start -= leadingDropOutset;
    return c >= start && c <= start + step();
}

double ProfileEditFrameResolver::withoutPreviewGap(qsizetype previewIndex, double c) const {
    if (previewIndex < itemCount && c > double(previewIndex + 1) * step()) return c - step();
    return c;
}

qsizetype ProfileEditFrameResolver::slot(qsizetype previewIndex, bool noPreview, const QList<LocalFrame>& frames,
                                         QPointF point) const {
    double c = ProfileEditAxis(dockPosition).coordinate(point);
    if (const std::optional<qsizetype> fromFrames = slotFromItemFrames(frames, c)) return *fromFrames;
    if (!noPreview) {
        if (isInSlotSpan(previewIndex, c)) return previewIndex;
        c = withoutPreviewGap(previewIndex, c);
    }
    // Rounded and clamped in floating point, so that any coordinate converts in range.
    const double rounded = std::floor((c + step() / 2) / step());
    if (!(rounded > 0)) return 0;
    return qsizetype(std::min(rounded, double(itemCount)));
}

bool ProfileEditFrameResolver::isInsideItemSpan(const QList<LocalFrame>& frames, double c) const {
    if (frames.isEmpty()) return false;
    const ProfileEditAxis axis(dockPosition);
    double lo = axis.min(frames.front().rect), hi = axis.max(frames.front().rect);
    for (const LocalFrame& frame : frames) {
        lo = std::min(lo, axis.min(frame.rect));
        hi = std::max(hi, axis.max(frame.rect));
    }
    hi += step();
    if (!includesDropAreaWhitespace) return lo - step() / 2 - leadingDropOutset <= c && c <= hi;
    return c >= -leadingDropOutset && c <= std::max(hi, dropAreaLength());
}

bool ProfileEditFrameResolver::isInsideDropArea(qsizetype previewIndex, bool noPreview,
                                                const QList<LocalFrame>& frames, QPointF point) const {
    double c = ProfileEditAxis(dockPosition).coordinate(point);
    if (isInsideItemSpan(frames, c)) return true;
    if (!frames.isEmpty()) return false;
    if (!noPreview) {
        if (isInSlotSpan(previewIndex, c)) return true;
        c = withoutPreviewGap(previewIndex, c);
    }
    double length = itemCount < 2 ? step() : step() * double(itemCount);
    if (includesDropAreaWhitespace) length = std::max(length, dropAreaLength());
    return -leadingDropOutset <= c && c <= length;
}

std::optional<qsizetype> ProfileEditFrameResolver::slotForDraggedFrame(qsizetype previewIndex, bool noPreview,
                                                                       const QRectF& frame, QSizeF translation) const {
    const std::optional<QRectF> area = dropAreaFrame ? dropAreaFrame() : std::nullopt;
    if (!area) return std::nullopt;
    const QList<LocalFrame> frames = localItemFrames(*area);
    const QRectF local = frame.translated(-area->left(), -area->top());
    const ProfileEditAxis axis(dockPosition);
    const QPointF point = axis.vertical ? QPointF(local.center().x(), local.center().y() + translation.height())
                                        : QPointF(local.center().x() + translation.width(), local.center().y());
    if (!isInsideDropArea(previewIndex, noPreview, frames, point)) return std::nullopt;
    return slot(previewIndex, noPreview, frames, point);
}

}  // namespace varomint
