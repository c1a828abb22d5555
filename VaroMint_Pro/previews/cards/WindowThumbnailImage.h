#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <optional>

class QPainter;
class QRectF;

namespace varomint {

// The image area of a preview card: the window's capture scaled to fit, a neutral placeholder
// until a capture arrives, or the application's icon on a tile for an application without
// windows. Minimized and hidden windows are faded under an InactiveWindowBadge. It fills exactly
// `imageSize`, clipped to a rounded rectangle of `imageRadius`, centred in the width it is given.
// A capture scaled and rounded for one thumbnail box, kept by whoever draws the thumbnail again
// and again: scaling a full-size capture on every paint is most of a panel's drawing time.
struct ThumbnailImageCache {
    qint64 sourceKey = 0;
    QSize pixelSize;
    double radius = 0;
    QImage image;
};

struct WindowThumbnailImage {
    static constexpr double kInactiveImageOpacity = 0.45;
    static constexpr double kMaxPlaceholderIconSide = 82;

    enum class Content { appIconTile, image, waitingForImage };

    WindowPreview preview;
    QSizeF imageSize;
    double imageRadius = 0;
    std::optional<WindowPreviewInactiveState> inactiveState;

    // Equal previews ids, sizes, radii and inactive states, and the very same image object (not
    // equal pixels): a card redraws its thumbnail only when this fails.
    bool operator==(const WindowThumbnailImage& other) const;

    Content content() const;
    // The application icon's side on the windowless tile, and the fallback symbol's point size.
    double placeholderIconSide() const;
    double placeholderSymbolSize() const { return 0.62 * placeholderIconSide(); }
    bool showsBadge() const { return inactiveState.has_value() && preview.windowId >= 0; }
    bool showsWaitingSymbol() const { return content() == Content::waitingForImage && !inactiveState; }
    double imageOpacity() const { return inactiveState ? kInactiveImageOpacity : 1.0; }

    // The box of `imageSize`, centred horizontally in `area` and at its top.
    QRectF imageBox(const QRectF& area) const;

    // Draws the thumbnail in its box in `area`; with a cache the capture is scaled only when it
    // or the box changed.
    void paint(QPainter& painter, const QRectF& area, ThumbnailImageCache* cache = nullptr) const;
    // A placeholder in two layers, so that its rounded shape can be drawn small and stretched:
    // the shape filling `box`, then what lies on it (the icon or symbol and the inactive badge).
    void paintPlaceholderShape(QPainter& painter, const QRectF& box) const;
    void paintMarks(QPainter& painter, const QRectF& box) const;
};

}  // namespace varomint
