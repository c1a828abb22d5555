#include "VaroMint_Pro/dock/view/row/OverflowFeatherMask.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

double clampedRemaining(double remaining, double limit) { return std::min(std::max(remaining, 0.0), limit); }

}  // namespace

QRectF OverflowFeatherMask::maskGeometry(double w, double h, double lateralLead, double lateralTrail,
                                         double occlusionLead, double occlusionTrail) const {
    const double g = fixedContentGap, f = fadeLength(), o = outwardRoom();
    const DockScrollEdges& e = scrollEdges;

    // Growth away from the edge: bounce, then magnification (a wave rises higher).
    const double away = bounceOverflow + magnification.maximumOverflow();
    const double edgeLead = clampedRemaining(e.leadingRemaining, f);
    const double edgeTrail = clampedRemaining(e.trailingRemaining, f);
    const double spreadLead = std::max(lateralLead, 0.0);
    const double spreadTrail = std::max(lateralTrail, 0.0);
    const double endRoom = magnification.maximumEndReach();

    // The end that cannot scroll while the other can keeps room for a magnified last icon.
    double insetLead = -g, insetTrail = -g;
    if (e.canScrollLeading && !e.canScrollTrailing) insetTrail = -std::max(endRoom - e.trailingOverscroll, g);
    else if (e.canScrollTrailing && !e.canScrollLeading) insetLead = -std::max(endRoom - e.leadingOverscroll, g);

    const auto occlusion = [g](bool extras, double inner, double inset) {
        if (!extras) return 0.0;
        return inner > 0 ? inner - g : std::min(inset, inner - g);
    };
    const double occLead = occlusion(hasLeadingExtras, occlusionLead, insetLead);
    const double occTrail = occlusion(hasTrailingExtras, occlusionTrail, insetTrail);

    const double axis = std::max(isHorizontal(dockPosition) ? w : h, 1.0);
    const double start = !hasLeadingExtras      ? -spreadLead - edgeLead
                         : pushesLeadingExtras  ? -spreadLead - g
                                                : occLead;
    const double end = !hasTrailingExtras     ? axis + spreadTrail + edgeTrail
                       : pushesTrailingExtras ? axis + spreadTrail + g
                                              : axis - occTrail;
    const double reachLead = hasLeadingExtras ? std::max(spreadLead + g, -occLead) : spreadLead + edgeLead;
    const double reachTrail = hasTrailingExtras ? std::max(spreadTrail + g, -occTrail) : spreadTrail + edgeTrail;
    const double reach = std::max({reachLead, reachTrail, f});
    const double clampedStart = std::min(std::max(start, -reach), axis - 1);
    const double length = std::max(std::max(std::min(axis + reach, end), clampedStart + 1) - clampedStart, 1.0);

    switch (dockPosition) {
    case DockPosition::bottom:
        return {clampedStart, -away, length, h + away + o};
    case DockPosition::top:
        return {clampedStart, -o, length, h + away + o};
    case DockPosition::left:
        return {-o, clampedStart, w + away + o, length};
    case DockPosition::right:
        break;
    }
    return {-away, clampedStart, w + away + o, length};
}

FeatheredEdgeMask OverflowFeatherMask::feather() const {
    const double f = fadeLength();
    const double lead = clampedRemaining(scrollEdges.leadingRemaining, f + (hasLeadingExtras ? magnification.iconSize : 0));
    const double trail = clampedRemaining(scrollEdges.trailingRemaining, f + (hasTrailingExtras ? magnification.iconSize : 0));
    return {dockPosition, f, lead, trail, lead > 0 ? 1.0 : 0.0, trail > 0 ? 1.0 : 0.0, 1.0};
}

std::optional<QRectF> OverflowFeatherMask::liveRect(const QSizeF& rowSize) const {
    if (rowSize.width() < 1 || rowSize.height() < 1) return std::nullopt;
    return maskGeometry(rowSize.width(), rowSize.height(), lateralLeading, lateralTrailing, leadingInnerOcclusion,
                        trailingInnerOcclusion);
}

void OverflowFeatherMask::paint(QPainter& painter, const QSizeF& rowSize, const FeatheredEdgeMask& feathering,
                                const std::optional<QRectF>& live) const {
    if (!live) {
        painter.fillRect(QRectF(QPointF(0, 0), rowSize), Qt::white);
        return;
    }
    // Laid out at its rest size and brought to the live size, so the fades stretch with it.
    const QRectF rest = maskGeometry(rowSize.width(), rowSize.height(), 0, 0, 0, 0);
    painter.save();
    painter.translate(live->topLeft());
    painter.scale(live->width() / rest.width(), live->height() / rest.height());
    feathering.paint(painter, QRectF(QPointF(0, 0), rest.size()));
    painter.restore();
}

}  // namespace varomint
