#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace varomint {

// Stacks the dock's main content and the footer zone across the dock's thickness, the chin
// between them, the footer against the screen edge. With the main content alone the chin is an
// empty band toward the edge. Children after the second are neither measured nor placed; each
// child is placed by its top-left corner, nothing centred or stretched.
struct DockContentLayout {
    // A dimension left open is unspecified (the child's ideal size).
    struct Proposal {
        std::optional<double> width;
        std::optional<double> height;
        bool operator==(const Proposal&) const = default;
    };
    using Measure = std::function<QSizeF(const Proposal&)>;

    DockPosition position = DockPosition::bottom;
    double chin = 0;

    QSizeF sizeThatFits(const Proposal& proposal, const QList<Measure>& children) const;
    // The frames of the placed children, in child order, for bounds whose top-left is `origin`.
    QList<QRectF> place(const QPointF& origin, const Proposal& proposal, const QList<Measure>& children) const;

private:
    struct Measured {
        QSizeF first;
        std::optional<QSizeF> second;
    };
    Measured measure(const Proposal& proposal, const QList<Measure>& children) const;
};

}  // namespace varomint
