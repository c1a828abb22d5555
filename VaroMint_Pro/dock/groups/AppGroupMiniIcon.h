#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <QList>
#include <QRectF>

#include <array>

class QPainter;

namespace varomint {

// An app group's own icon: the first four members in a 2 x 2 grid, top-left first. Empty slots
// stay empty in their places, so a small group never rearranges or enlarges its icons.
struct AppGroupMiniIcon {
    static constexpr int kSlots = 4;

    struct Grid {
        double inset = 0;
        double cell = 0;
        std::array<QRectF, kSlots> cells{};  // top-left, top-right, bottom-left, bottom-right
    };

    // The grid in `offered` for a tile of icon size `size`.
    static Grid layout(const QRectF& offered, double size);
    // `members`: the presentations of the members in display order; those past the fourth are
    // not drawn.
    static void paint(QPainter& painter, const QRectF& offered, double size,
                      const QList<DockItemIconPresentation>& members, const QColor& secondary);
};

}  // namespace varomint
