#pragma once

#include <QList>
#include <QRectF>

#include <functional>
#include <optional>

namespace varomint {

class DropReceiverExclusionStore;

// The zones one receiver leaves out, as that receiver places them: `localFrame` moves a zone
// from window coordinates into the receiver's, or answers none when it cannot place it.
struct DropReceiverExclusion {
    DropReceiverExclusionStore* store = nullptr;
    bool isHorizontal = true;
    std::function<std::optional<QRectF>(const QRectF&)> localFrame;

    // The parts of a receiver of `length` along its main axis that are free of zones, as
    // (start, end) pairs in order: zones clipped to the receiver, overlapping or touching ones
    // merged, gaps of half a point or less dropped.
    static QList<std::pair<double, double>> freeIntervals(double length, const QList<std::pair<double, double>>& zones);
    // The receiver's segment rectangles within `bounds` (origin 0, 0): none when the bounds are
    // half a point or less either way, the whole bounds without an exclusion.
    static QList<QRectF> segmentRects(const QSizeF& bounds, const std::optional<DropReceiverExclusion>& exclusion);
};

}  // namespace varomint
