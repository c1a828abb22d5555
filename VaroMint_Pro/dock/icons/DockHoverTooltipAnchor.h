#pragma once

#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// The tooltip of a dock control or widget tile: asked for exactly while it is hovered and
// tooltips are on for it, growing from the dock's edge. Whether it is magnified is asked each
// time the tooltip is made.
struct DockHoverTooltipAnchor {
    QString name;
    bool isFocused = false;
    bool isSubdued = false;
    double iconSize = 0;
    double maxScale = 1;
    std::optional<MediaTooltipInfo> mediaInfo;
    bool isEnabled = true;
    QString anchorId;
    std::function<bool()> isMagnified;

    std::optional<TooltipData> tooltip(bool isHovered, const QRectF& bounds) const;
};

}  // namespace varomint
