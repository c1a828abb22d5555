#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace varomint {

// Turns a point in the pinned section's drop area into an insertion slot of the pinned tile
// list (0 ... itemCount), and tells whether a point still lies inside the area, from the frames
// the area and the tiles reported. For drags that do not start at a pinned tile: running tiles
// dragged in and files dropped from outside. Coordinates are local to the drop area.
struct ProfileEditFrameResolver {
    struct LocalFrame {
        qsizetype index = 0;
        QRectF rect;
        bool operator==(const LocalFrame&) const = default;
    };

    DockPosition dockPosition = DockPosition::bottom;
    double iconSize = 0;
    double spacing = 0;
    qsizetype itemCount = 0;  // tiles of the pinned list, boundaries and anchors included
    bool includesDropAreaWhitespace = false;
    double leadingDropOutset = 0;
    std::function<std::optional<QRectF>()> dropAreaFrame;  // window coordinates
    std::function<std::optional<QRectF>(qsizetype index)> itemFrame;  // window coordinates

    // One tile step: icon size and spacing, at least a point.
    double step() const;

    // The tile frames moved into `dropArea`'s coordinates, the ones longer than a point along
    // the axis, in index order.
    QList<LocalFrame> localItemFrames(const QRectF& dropArea) const;
    std::optional<qsizetype> slotFromItemFrames(QList<LocalFrame> frames, double c) const;
    bool isInSlotSpan(qsizetype slot, double c) const;
    qsizetype slot(qsizetype previewIndex, bool noPreview, const QList<LocalFrame>& frames, QPointF point) const;
    bool isInsideItemSpan(const QList<LocalFrame>& frames, double c) const;
    bool isInsideDropArea(qsizetype previewIndex, bool noPreview, const QList<LocalFrame>& frames, QPointF point) const;
    // The slot for a tile frame (window coordinates) dragged by `translation` along the axis;
    // none outside the drop area or without one.
    std::optional<qsizetype> slotForDraggedFrame(qsizetype previewIndex, bool noPreview, const QRectF& frame,
                                                 QSizeF translation) const;

private:
    double dropAreaLength() const;
    // With a preview showing at `previewIndex`, a coordinate past its gap counts one step less.
    double withoutPreviewGap(qsizetype previewIndex, double c) const;
};

}  // namespace varomint
