#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace varomint {

// Lays out two subviews: a content and an accessory attached at one `edge` of it, `gap` points
// apart. With `reservesAccessorySpace` the accessory's lane (at least `gap` wide) is part of the
// size and the accessory is centred in it; without, the accessory lies outside the bounds,
// centred gap / 2 beyond the edge. Further subviews are neither measured nor placed.
class EdgeAccessoryLayout {
public:
    enum class Edge { top, leading, bottom, trailing };

    // A size offered to a subview; a missing side is unspecified.
    struct Proposal {
        std::optional<double> width, height;
        bool operator==(const Proposal&) const = default;
    };
    // A subview answers the size it takes for a proposal.
    using Subview = std::function<QSizeF(const Proposal&)>;

    // The last size computed, reused for the same proposal and parameters.
    struct Cache {
        std::optional<double> proposalWidth, proposalHeight;
        qsizetype subviewCount = 0;
        std::optional<Edge> edge;
        double gap = 0;
        bool reservesAccessorySpace = false;
        std::optional<QSizeF> size;
    };

    // Where a subview goes and what it is offered there.
    struct Placed {
        QRectF frame;
        Proposal proposal;
    };
    struct Placement {
        std::optional<Placed> content, accessory;
    };

    Edge edge = Edge::leading;
    double gap = 0;
    bool reservesAccessorySpace = false;

    QSizeF sizeThatFits(const Proposal& proposal, const QList<Subview>& subviews, Cache& cache) const;
    Placement place(const QRectF& bounds, const QList<Subview>& subviews) const;
    // The room taken beside the content by an accessory `extent` across the edge; none without
    // an accessory.
    double lane(std::optional<double> accessoryExtent) const;

private:
    bool isSide() const { return edge == Edge::leading || edge == Edge::trailing; }
};

}  // namespace varomint
