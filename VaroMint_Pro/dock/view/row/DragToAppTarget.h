#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

namespace varomint {

class DockSelectionState;

// The application tile under a drag that carries files to an application: pinned
// applications from the last to the first, then running ones from the last to the first, each
// frame grown by half the spacing, so a point in the gap between two tiles belongs to the
// first of them in that order.
class DragToAppTarget {
public:
    struct Candidate {
        QString frameKey;  // the tile's id in the frame registry
        DockAppState state;
    };
    using ScreenFrame = std::function<std::optional<QRectF>(const QString& frameKey)>;

    // Applications with a bundle identifier only.
    static QList<Candidate> candidates(const QList<DockIconModel>& pinned, const QList<DockAppState>& unpinned);
    // `screenPoint` and the frames in screen coordinates; a tile without a frame is skipped.
    static std::optional<DockAppState> at(const QPointF& screenPoint, const QList<Candidate>& candidates,
                                          const ScreenFrame& screenFrame, double iconSpacing);
    // Records the target's id; an equal id notifies no one.
    static void setTarget(DockSelectionState& selection, const std::optional<DockAppState>& target);
    // `windowRect` moved into the pinned drop area's coordinates; none without that area's frame.
    static std::optional<QRectF> dropAreaLocalFrame(const QRectF& windowRect, const std::optional<QRectF>& dropArea);
};

}  // namespace varomint
