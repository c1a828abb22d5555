#pragma once

#include "VaroMint_Pro/dock/icons/tooltips/TooltipAnimationStyle.h"
#include "VaroMint_Pro/ui/MediaTooltipInfo.h"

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
    QString anchorId;  // the tile's magnification slot; may be empty

    bool operator==(const TooltipData&) const = default;

    // Which tile the pill belongs to and how it is drawn: "<slot or name>|<style>|<media>". A
    // new key gets a new pill, measured afresh.
    QString placementKey() const;
};

}  // namespace varomint
