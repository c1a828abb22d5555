#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditFrames.h"

#include <QList>

#include <optional>

namespace varomint {

// Where the insertion bar of a profile-edit drop stands for a slot, from the captured frames:
// between the neighbouring tiles' edges, at the running section's edge next to its anchor, or
// beside a side zone when the drag is over one. Positions are window coordinates along the axis.
struct ProfileEditIndicatorPlacement {
    static constexpr double kBarThickness = 5;

    const ProfileEditFrames& frames;
    const QList<DockIconModel>& pinned;
    std::optional<DockZonePlacement> edgeZone;
    double spacing = 0;
    double iconSize = 0;  // the effective icon size

    // The bar's offset from the drop area's leading edge, centring it on the slot's position;
    // none without a drop area frame.
    std::optional<double> offset(qsizetype index) const;

    // The trailing edge of the nearest measured tile before `index`; a zone boundary stops it.
    std::optional<double> trailingEdgeBefore(qsizetype index) const;
    // The leading edge of the nearest measured tile from `index` on; boundaries are passed over.
    std::optional<double> leadingEdgeFrom(qsizetype index) const;
    bool isRunningAppsAnchorSlot(qsizetype index) const;

private:
    std::optional<double> position(qsizetype index, double origin) const;
};

}  // namespace varomint
