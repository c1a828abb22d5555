#include "VaroMint_Pro/ui/EdgeAccessoryLayout.h"

#include <algorithm>

namespace varomint {

// Without an accessory there is no lane: the content alone places as itself.
double EdgeAccessoryLayout::lane(std::optional<double> accessoryExtent) const {
    return reservesAccessorySpace && accessoryExtent ? std::max(gap, *accessoryExtent) : 0;
}

QSizeF EdgeAccessoryLayout::sizeThatFits(const Proposal& proposal, const QList<Subview>& subviews,
                                         Cache& cache) const {
    if (cache.size && cache.proposalWidth == proposal.width && cache.proposalHeight == proposal.height &&
        cache.subviewCount == subviews.size() && cache.edge == edge && cache.gap == gap &&
        cache.reservesAccessorySpace == reservesAccessorySpace)
        return *cache.size;
    if (subviews.isEmpty()) return {0, 0};

    const QSizeF content = subviews[0](proposal);
    QSizeF size = content;
    if (reservesAccessorySpace && subviews.size() > 1) {
        // Measured beside the content: as tall as it at a side, as wide as it above or below.
        const QSizeF accessory = isSide() ? subviews[1]({std::nullopt, content.height()})
                                          : subviews[1]({content.width(), std::nullopt});
        if (isSide())
            size = {content.width() + std::max(gap, accessory.width()), std::max(content.height(), accessory.height())};
        else
            size = {std::max(content.width(), accessory.width()), content.height() + std::max(gap, accessory.height())};
    }
    cache = {proposal.width, proposal.height, subviews.size(), edge, gap, reservesAccessorySpace, size};
    return size;
}

EdgeAccessoryLayout::Placement EdgeAccessoryLayout::place(const QRectF& bounds, const QList<Subview>& subviews) const {
    if (subviews.isEmpty()) return {};
    const bool hasAccessory = subviews.size() > 1;
    const QSizeF accessory = !hasAccessory ? QSizeF()
                             : isSide()    ? subviews[1]({std::nullopt, bounds.height()})
                                           : subviews[1]({bounds.width(), std::nullopt});
    const double room =
        lane(hasAccessory ? std::optional(isSide() ? accessory.width() : accessory.height()) : std::nullopt);

    // The bounds less the lane, never below zero.
    QRectF rect = bounds;
    switch (edge) {
    case Edge::leading: rect.setLeft(std::min(bounds.left() + room, bounds.right())); break;
    case Edge::trailing: rect.setRight(std::max(bounds.right() - room, bounds.left())); break;
    case Edge::top: rect.setTop(std::min(bounds.top() + room, bounds.bottom())); break;
    case Edge::bottom: rect.setBottom(std::max(bounds.bottom() - room, bounds.top())); break;
    }
    Placement placement;
    const Proposal offered{rect.width(), rect.height()};
    placement.content = Placed{{rect.topLeft(), subviews[0](offered)}, offered};
    if (!hasAccessory) return placement;

    const double d = reservesAccessorySpace ? room : gap;
    QPointF centre;
    switch (edge) {
    case Edge::leading: centre = {rect.left() - d / 2, rect.center().y()}; break;
    case Edge::trailing: centre = {rect.right() + d / 2, rect.center().y()}; break;
    case Edge::top: centre = {rect.center().x(), rect.top() - d / 2}; break;
    case Edge::bottom: centre = {rect.center().x(), rect.bottom() + d / 2}; break;
    }
    const Proposal beside = isSide() ? Proposal{std::nullopt, rect.height()} : Proposal{rect.width(), std::nullopt};
    placement.accessory = Placed{{centre - QPointF(accessory.width() / 2, accessory.height() / 2), subviews[1](beside)},
                                 beside};
    return placement;
}

}  // namespace varomint
