#pragma once

#include "VaroMint_Pro/dock/window/services/MediaTooltipInfo.h"
#include "VaroMint_Pro/dock/window/services/TooltipAnimationStyle.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace varomint {

// The tooltip a dock tile asks for, anchored at its rectangle in the dock window.
struct TooltipData {
    QString name;
    bool isFocused = false;
    bool isMagnified = false;
    bool isSubdued = false;
    QRectF anchor;  // dock window coordinates
    double iconSize = 0;
    double maxScale = 1;
    std::optional<MediaTooltipInfo> mediaInfo;
    TooltipAnimationStyle animationStyle = TooltipAnimationStyle::dockEdge;
    QString anchorId;

    bool operator==(const TooltipData&) const = default;
};

}  // namespace varomint
