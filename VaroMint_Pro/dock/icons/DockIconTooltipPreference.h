#pragma once

#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace varomint {

class DockNavController;

// The tooltip a dock tile asks for: while it is hovered or holds the keyboard focus, unless
// tooltips are off for it or it is scrolled out of view. Hovered, it is drawn magnified; one
// asked for by keyboard focus alone is not.
struct DockIconTooltipPreference {
    bool isEnabled = true;
    bool isScrollVisible = true;
    const DockNavController* navController = nullptr;
    std::optional<int> keyboardIndex;
    QString anchorId;
    QString name;
    DockIconState iconState = DockIconState::idle;
    bool isSubdued = false;
    double iconSize = 0;
    double maxScale = 1;
    std::optional<MediaTooltipInfo> mediaInfo;
    TooltipAnimationStyle animationStyle = TooltipAnimationStyle::dockEdge;

    // `bounds` is the tile's rectangle in the dock window; `panelScreen` the stable identifier
    // of the display the tile is shown on.
    std::optional<TooltipData> tooltip(bool isHovered, const std::optional<QString>& panelScreen,
                                       const QRectF& bounds) const;
};

}  // namespace varomint
