#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditAxis.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

namespace varomint {

class DockFrameRegistry;

// The frames profile editing reads from the dock window's frame registry: the pinned tiles,
// the running tiles, the pinned drop area and the two side zones, captured while no drag runs
// under the row's frame ids.
class ProfileEditFrames {
public:
    // A span along the dock axis: (minimum, maximum).
    using Span = std::pair<double, double>;

    ProfileEditFrames(const DockFrameRegistry* registry, const QList<DockIconModel>& pinned, qsizetype runningCount,
                      DockPosition position)
        : registry_(registry), pinned_(pinned), runningCount_(runningCount), axis_(position) {}

    const ProfileEditAxis& axis() const { return axis_; }
    std::optional<QRectF> frame(const QString& id) const;
    // The usable frame of the pinned tile at `index`; none for boundaries, anchors and indices
    // outside the list.
    std::optional<QRectF> itemFrame(qsizetype index) const;
    // From the first running tile's start to the last one's end, over the usable frames.
    std::optional<Span> runningSectionSpan() const;
    // The pinned and running tiles that lie inside the drop area, as one span.
    std::optional<Span> contentSpan() const;
    // Forgets the pinned tile frames of positions the list no longer has a tile at.
    void pruneItemFrames(DockFrameRegistry& registry) const;

private:
    const DockFrameRegistry* registry_;
    const QList<DockIconModel>& pinned_;
    qsizetype runningCount_;
    ProfileEditAxis axis_;
};

}  // namespace varomint
