#include "VaroMint_Pro/filetray/FileTrayLayout.h"

#include <algorithm>
#include <cmath>

namespace varomint {

qint64 FileTrayLayout::overflow() const { return std::max<qint64>(qint64(count) - visibleSlotCount, 0); }

qint64 FileTrayLayout::placeholderCount() const { return std::max<qint64>(visibleSlotCount - qint64(count), 0); }

qsizetype FileTrayLayout::renderedCount() const { return std::min(count, kMaxRenderedTrayFileCount); }

QRectF FileTrayLayout::slotRect(qsizetype index) const {
    const double offset = (kSlotSpacing + slotExtent) * double(index) + kTrayContentPadding;
    if (isVertical()) return {kTrayContentPadding, offset, iconSize, slotExtent};
    return {offset, kTrayContentPadding, slotExtent, iconSize};
}

QSizeF FileTrayLayout::size() const {
    const qint64 slotCount = std::max<qint64>(visibleSlotCount, 0);
    const double along = double(slotCount) * slotExtent + double(std::max<qint64>(slotCount - 1, 0)) * kSlotSpacing +
                         2 * kTrayContentPadding;
    const double across = iconSize + 2 * kTrayContentPadding;
    return isVertical() ? QSizeF(across, along) : QSizeF(along, across);
}

double FileTrayLayout::trailingFadeDistance() const { return overflow() >= 1 ? iconSize * kFadeFactor : 0; }

QString FileTrayLayout::overflowBadgeText() const {
    return overflow() >= 1 ? QStringLiteral("+%1").arg(overflow()) : QString();
}

std::optional<QRectF> FileTrayLayout::marqueeRect(std::optional<QPointF> origin, std::optional<QPointF> current) {
    if (!origin || !current) return std::nullopt;
    return QRectF(std::min(origin->x(), current->x()), std::min(origin->y(), current->y()),
                  std::abs(origin->x() - current->x()), std::abs(origin->y() - current->y()));
}

QSet<QUuid> FileTrayLayout::idsInMarquee(const QRectF& marquee, const QList<QUuid>& ids) const {
    // Overlap in both directions; a marquee of no width inside a slot still meets it, one that
    // only touches its edge does not.
    const auto meets = [&marquee](const QRectF& slot) {
        return marquee.left() < slot.right() && slot.left() < marquee.right() && marquee.top() < slot.bottom() &&
               slot.top() < marquee.bottom();
    };
    QSet<QUuid> out;
    // Only a run of indices can meet the rectangle along the axis; the rest are skipped.
    const double step = kSlotSpacing + slotExtent;
    const double from = (isVertical() ? marquee.top() : marquee.left()) - kTrayContentPadding - slotExtent;
    const double to = (isVertical() ? marquee.bottom() : marquee.right()) - kTrayContentPadding;
    // Lengths computed from settings may be anything; a conversion of a non-finite index is not.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to)) return out;
    const double itemCount = double(ids.size());
    const qsizetype first = qsizetype(std::clamp(std::floor(from / step), 0.0, itemCount));
    const qsizetype last = qsizetype(std::clamp(std::ceil(to / step) + 1, 0.0, itemCount));
    for (qsizetype i = first; i < last; ++i)
        if (meets(slotRect(i))) out.insert(ids[i]);
    return out;
}

}  // namespace varomint
