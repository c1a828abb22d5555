#pragma once

#include "VaroMint_Pro/dock/motion/magnification/IconMagnificationValues.h"
#include "VaroMint_Pro/dock/motion/magnification/NudgeEdge.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

namespace varomint {

// The transform a magnification host last applied, kept so that a new size rebuilds it.
struct MagnificationAppliedTransform {
    enum class Kind { icon, stretch, nudge, none };

    Kind kind = Kind::none;
    IconMagnificationValues icon;  // icon
    double leading = 0;            // stretch, nudge
    double trailing = 0;           // stretch, nudge
    NudgeEdge edge = NudgeEdge::leading;  // nudge
    DockPosition dockPosition = DockPosition::bottom;

    bool operator==(const MagnificationAppliedTransform&) const = default;
};

}  // namespace varomint
