#pragma once

#include <QRectF>

#include <optional>

namespace varomint {

// The area a panel has covered, remembered so that a panel that shrinks or moves still counts
// it as its own. Screen coordinates.
struct PanelFootprintRetainer {
    std::optional<QRectF> capturedFrame;

    // The union rule of the main panel: a non-empty frame widens the footprint and the
    // footprint is the answer; an empty one leaves it and answers it (or the frame itself).
    QRectF retain(const QRectF& frame);
    // The rule of a child panel: its current origin with the largest size it has had.
    QRectF retainLargestSize(const QRectF& frame);

    bool operator==(const PanelFootprintRetainer&) const = default;
};

}  // namespace varomint
