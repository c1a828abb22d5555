#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>

#include <functional>
#include <optional>

class QWidget;

namespace varomint {

// Tells a tile whether it lies in the visible part of a scrolling dock: at least `threshold`
// of its length along the dock inside the scroll view's visible bounds (all of it, within half
// a point, from a threshold of 1). Only changes reach the action; the first report always does.
class DockScrollVisibilityModifier {
public:
    static constexpr double kWholeTileAllowance = 0.5;  // points
    // A widget that scrolls the tiles inside it without being a scroll area names the part of
    // itself that shows (a QRectF in its own coordinates) under this property, for as long as
    // it scrolls.
    static constexpr char kVisibleBoundsProperty[] = "dockScrollVisibleBounds";

    struct Geometry {
        std::optional<QRectF> visibleBounds;  // none outside a scroll view
        QRectF frame;                          // the tile, in the same coordinates
    };

    DockScrollVisibilityModifier(DockPosition position, double threshold, std::function<void(bool)> action);

    static bool isVisible(DockPosition position, double threshold, const Geometry& geometry);
    // Where `tile` stands in the nearest scroll view, or scrolling widget, around it.
    static Geometry geometryOf(const QWidget& tile);

    // Recomputes from the tile's geometry and reports.
    void update(const Geometry& geometry);
    void report(bool visible);
    std::optional<bool> lastVisible() const { return lastVisible_; }

private:
    DockPosition position_;
    double threshold_;
    std::function<void(bool)> action_;
    std::optional<bool> lastVisible_;
};

}  // namespace varomint
