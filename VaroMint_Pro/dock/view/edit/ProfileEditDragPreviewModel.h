#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <QPointF>
#include <QSizeF>

namespace varomint {

// The floating copy of a dragged pinned tile: its item's icon in the tile's frame, lifted and
// shadowed, placed over the pinned drop area where the tile stood, moved by the drag.
struct ProfileEditDragPreviewModel {
    static constexpr double kIconFraction = 0.92;
    static constexpr double kScale = 1.05;
    static constexpr double kShadowOpacity = 0.28;
    static constexpr double kShadowRadius = 10;
    static constexpr double kShadowOffsetY = 6;

    DockItem item;
    DockItemIconPresentation presentation;
    QSizeF frameSize;  // the tile's frame when the drag began
    double iconSize = 0;
    // The frame's top-left corner in the drop area's coordinates.
    QPointF offset;
};

}  // namespace varomint
