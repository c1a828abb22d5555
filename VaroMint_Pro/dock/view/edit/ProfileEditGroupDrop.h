#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditFrames.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace varomint {

// Which app group a dragged pinned app tile points at: a zone around each group tile's centre
// (grown while the group is pending), a zone toward the dragged tile's neighbour, and a release
// zone that keeps a pending group while the drag stays between the two tiles. Logs its search
// on a vertical dock.
class ProfileEditGroupDrop {
public:
    ProfileEditGroupDrop(const QList<DockIconModel>& pinned, const ProfileEditFrames& frames, double iconSize,
                         double spacing, std::optional<QString> pendingID)
        : pinned_(pinned), frames_(frames), e_(iconSize), spacing_(spacing), pending_(std::move(pendingID)) {}

    // The group item the drag of tile `source` by `translation` points at.
    std::optional<DockItem> target(qsizetype source, QSizeF translation) const;

    // Along the axis from 0.65 icons before the nearer of the two centres to 0.65 past the
    // farther, `thickness` across; none when the tiles lie more than 1.75 steps apart.
    std::optional<QRectF> releaseZone(const QRectF& source, const QRectF& group, double thickness) const;
    bool isWithinAxisSpan(QPointF point, const QRectF& zone) const;
    // Whether the drag has not gone more than 0.45 icons away from the group.
    bool isReleaseDirectionKept(const QRectF& source, const QRectF& group, QSizeF translation) const;

private:
    const QList<DockIconModel>& pinned_;
    const ProfileEditFrames& frames_;
    double e_;
    double spacing_;
    std::optional<QString> pending_;
};

}  // namespace varomint
