#pragma once

#include <QRectF>

namespace varomint {

// A normal-layer window of another process on screen: its frame in window-server coordinates
// (top left of the primary display, y down) and its opacity from 0 to 1.
struct OnScreenWindowEntry {
    QRectF bounds;
    double alpha = 1.0;

    bool operator==(const OnScreenWindowEntry&) const = default;
};

}  // namespace varomint
