#include "VaroMint_Pro/previews/cards/WindowThumbnailImage.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/previews/cards/AreaScaledImage.h"
#include "VaroMint_Pro/previews/cards/BandedPainting.h"
#include "VaroMint_Pro/previews/cards/CardColors.h"
#include "VaroMint_Pro/previews/cards/InactiveWindowBadge.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kTileFillOpacity = 0.55;
constexpr double kTileStrokeOpacity = 0.08;
constexpr double kIconShare = 0.55;
constexpr double kWaitingSymbolSize = 26;  // the large-title font

qint64 imageIdentity(const std::optional<QImage>& image) { return image ? qint64(image->cacheKey()) : 0; }

QImage symbolImage(const QString& name, double pointSize, const QColor& color, double scale) {
    return platform::Platform::current().symbols().image(
        name, platform::SymbolConfiguration{.pointSize = pointSize, .color = color, .scale = scale});
}

// The capture drawn once at its display size with the box's rounded corners, so that a paint is
// a plain copy.
const QImage& preparedImage(ThumbnailImageCache& cache, const QImage& source, const QRectF& target,
                            const QRectF& box, double radius, double scale) {
    const QSize pixels = (target.size() * scale).toSize().expandedTo(QSize(1, 1));
    if (cache.sourceKey == source.cacheKey() && cache.pixelSize == pixels && cache.radius == radius) return cache.image;
    QImage prepared(pixels, QImage::Format_ARGB32_Premultiplied);
    prepared.fill(Qt::transparent);
    // Scaled on this thread, and drawn a few rows at a time: Qt's scaler and the clipped drawing
    // would each wake the raster engine's worker threads, which costs more than the work.
    const QImage scaled = areaScaledImage(source, pixels);
    QPainterPath rounded;
    rounded.addRoundedRect(box, radius, radius);
    // An image's rows hold few spans, so its bands may be taller.
    paintInBands(prepared, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        p.translate(-target.topLeft());
        p.setClipPath(rounded, Qt::IntersectClip);
        p.drawImage(target, scaled);
    }, 2 * kPaintingBandRows);
    prepared.setDevicePixelRatio(scale);
    cache = ThumbnailImageCache{source.cacheKey(), pixels, radius, std::move(prepared)};
    return cache.image;
}

}  // namespace

bool WindowThumbnailImage::operator==(const WindowThumbnailImage& other) const {
    return preview.id == other.preview.id && imageSize == other.imageSize && imageRadius == other.imageRadius &&
           preview.image.has_value() == other.preview.image.has_value() &&
           imageIdentity(preview.image) == imageIdentity(other.preview.image) && inactiveState == other.inactiveState;
}

WindowThumbnailImage::Content WindowThumbnailImage::content() const {
    if (preview.windowId < 0) return Content::appIconTile;
    if (preview.image && !preview.image->isNull()) return Content::image;
    return Content::waitingForImage;
}

double WindowThumbnailImage::placeholderIconSide() const {
    return std::min(kIconShare * std::min(imageSize.width(), imageSize.height()), kMaxPlaceholderIconSide);
}

QRectF WindowThumbnailImage::imageBox(const QRectF& area) const {
    return {area.left() + (area.width() - imageSize.width()) / 2, area.top(), imageSize.width(), imageSize.height()};
}

void WindowThumbnailImage::paint(QPainter& painter, const QRectF& area, ThumbnailImageCache* cache) const {
    const QRectF box = imageBox(area);
    if (box.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (content() != Content::image) {
        paintPlaceholderShape(painter, box);
    } else {
        const double scale = painter.device() ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;
        const QImage& image = *preview.image;
        const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        painter.save();
        painter.setOpacity(painter.opacity() * imageOpacity());
        if (cache) {
            // A plain copy on whole pixels, its corners rounded already: at a fraction of a pixel
            // the engine resamples the image, spread over its worker threads.
            const QPointF at(std::round(target.left() * scale) / scale, std::round(target.top() * scale) / scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(at, preparedImage(*cache, image, target, box, imageRadius, scale));
        } else {
            QPainterPath rounded;
            rounded.addRoundedRect(box, imageRadius, imageRadius);
            painter.setClipPath(rounded, Qt::IntersectClip);
            painter.drawImage(target, image);
        }
        painter.restore();
    }
    paintMarks(painter, box);
    painter.restore();
}

void WindowThumbnailImage::paintPlaceholderShape(QPainter& painter, const QRectF& box) const {
    const ColorScheme scheme = systemColorScheme();
    QPainterPath rounded;
    rounded.addRoundedRect(box, imageRadius, imageRadius);
    switch (content()) {
    case Content::appIconTile: {
        painter.fillPath(rounded, withOpacity(card_colors::quaternary(scheme), kTileFillOpacity));
        painter.setPen(QPen(withOpacity(primaryColor(scheme), kTileStrokeOpacity), 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(inner, std::max(0.0, imageRadius - 0.5), std::max(0.0, imageRadius - 0.5));
        break;
    }
    case Content::waitingForImage:
        painter.fillPath(rounded, card_colors::quaternary(scheme));
        break;
    case Content::image:
        break;
    }
}

void WindowThumbnailImage::paintMarks(QPainter& painter, const QRectF& box) const {
    const ColorScheme scheme = systemColorScheme();
    const double scale = painter.device() ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;
    switch (content()) {
    case Content::appIconTile: {
        const double side = placeholderIconSide();
        const QPointF origin(box.center().x() - side / 2, box.center().y() - side / 2);
        if (preview.appIconPresentation) {
            painter.save();
            painter.translate(origin);
            DockItemIcon::paint(painter, *preview.appIconPresentation, side,
                                DockItemIcon::CustomIconRenderMode::thumbnail, secondaryColor(scheme));
            painter.restore();
        } else {
            const double point = placeholderSymbolSize();
            painter.drawImage(QRectF(box.center().x() - point / 2, box.center().y() - point / 2, point, point),
                              symbolImage(QStringLiteral("app.fill"), point, secondaryColor(scheme), scale));
        }
        break;
    }
    case Content::waitingForImage:
        if (showsWaitingSymbol())
            painter.drawImage(QRectF(box.center().x() - kWaitingSymbolSize / 2,
                                     box.center().y() - kWaitingSymbolSize / 2, kWaitingSymbolSize,
                                     kWaitingSymbolSize),
                              symbolImage(QStringLiteral("macwindow"), kWaitingSymbolSize,
                                          card_colors::tertiary(scheme), scale));
        break;
    case Content::image:
        break;
    }
    if (showsBadge()) InactiveWindowBadge{*inactiveState}.paint(painter, box.center());
}

}  // namespace varomint
