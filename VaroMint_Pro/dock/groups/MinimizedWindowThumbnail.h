#pragma once

#include "VaroMint_Pro/dock/icons/SoftShadow.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace varomint {

// The picture of a minimized window on its tile: the window's image fitted into the tile with a
// soft shadow, and its application's icon as a badge reaching past the bottom-trailing corner.
struct MinimizedWindowThumbnail {
    struct Layout {
        QRectF image;
        SoftShadow imageShadow;
        std::optional<QRectF> badge;
        SoftShadow badgeShadow;
    };

    // The badge's side for a tile of `iconSize`: 0.4 of it, kept within 16...44.
    static double badgeSize(double iconSize);
    // Within `space` for an image of `imageSize`; a badge only when `hasBadge`.
    static Layout layout(const QSizeF& imageSize, const QRectF& space, double iconSize, bool hasBadge);
    // `badge` may be null (the owner is gone or has no icon).
    static void paint(QPainter& painter, const QRectF& space, const QImage& image, const QImage& badge,
                      double iconSize);
};

}  // namespace varomint
