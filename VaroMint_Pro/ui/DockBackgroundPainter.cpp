#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <optional>

namespace varomint {

namespace {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

// The colour of the style's fill, over the backing and under the wash.
std::optional<QColor> fillColor(const DockBackgroundLook& look) {
    const DockBackgroundSurfaceModel& m = look.model;
    switch (m.style) {
    case DockBackgroundStyle::liquidGlass:
        // Nothing here blurs what lies behind a window, so a system glass or legacy glass
        // material is drawn in the tint of the chosen material, as the frosted fallback is.
    case DockBackgroundStyle::frostedMaterial: return materialFill(m.material, look.scheme);
    case DockBackgroundStyle::solidColor: return withOpacity(m.solidColor.color(), 1);
    case DockBackgroundStyle::clear: return std::nullopt;
    }
    return std::nullopt;
}

// Backing, fill and wash fill the same shape in flat colours, so they are laid over each other
// once, on a small tile over `base`, and the shape is filled once with the result.
QColor layeredColor(const DockBackgroundLook& look, const QColor& base) {
    const DockBackgroundSurfaceModel& m = look.model;
    constexpr int kTile = 2;
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    tile.fill(base);
    {
        QPainter p(&tile);
        const QRect all(0, 0, kTile, kTile);
        if (m.backingOpacity > 0) p.fillRect(all, withOpacity(windowBackgroundColor(look.scheme), m.backingOpacity));
        if (const std::optional<QColor> fill = fillColor(look)) p.fillRect(all, *fill);
        if (look.scheme == ColorScheme::light && m.lightOverlayOpacity > 0)
            p.fillRect(all, withOpacity(Qt::white, m.lightOverlayOpacity));
    }
    return tile.pixelColor(0, 0);
}

// The layers as they show over their material at full opacity.
QColor opaqueFill(const DockBackgroundLook& look) {
    return layeredColor(look, opaqueMaterialFill(look.model.material, look.scheme));
}

// The border lies inside the edge: the outline of a shape inset by half the line width.
void paintInnerStroke(QPainter& p, const QRectF& rect, double radius, double width, const QColor& color) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double h = width / 2;
    p.drawPath(geometry::continuousRoundedRect(rect.adjusted(h, h, -h, -h), std::max(0.0, radius - h)));
}

void paintBorder(QPainter& p, const QRectF& rect, const DockBackgroundLook& look) {
    const DockBackgroundSurfaceModel& m = look.model;
    if (m.borderWidth <= 0 || m.borderOpacity <= 0) return;
    if (m.style == DockBackgroundStyle::liquidGlass && look.glass.focusBorder) {
        // The glass rim: a hairline catching the light, whatever width is set.
        paintInnerStroke(p, rect, look.cornerRadius, 1, withOpacity(Qt::white, m.borderOpacity));
        return;
    }
    paintInnerStroke(p, rect, look.cornerRadius, m.borderWidth, withOpacity(systemGrayColor(look.scheme), m.borderOpacity));
}

}  // namespace

DockBackgroundGlass DockBackgroundGlass::lookUp(LiquidGlass& lookups, const DockBackgroundSurfaceModel& model) {
    DockBackgroundGlass glass;
    if (model.style != DockBackgroundStyle::liquidGlass) return glass;
    glass.glass = lookups.glass(model.glassFlavor);
    if (!glass.glass) glass.legacyMaterial = lookups.legacyMaterial(model.glassFlavor);
    if (model.borderWidth > 0 && model.borderOpacity > 0) glass.focusBorder = lookups.focusBorderGlass();
    return glass;
}

QColor dockBackgroundFill(const DockBackgroundLook& look) {
    return look.translucent ? layeredColor(look, Qt::transparent) : opaqueFill(look);
}

void paintDockBackground(QPainter& p, const QRectF& rect, const DockBackgroundLook& look) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = dockBackgroundFill(look);
    if (fill.alpha() > 0) p.fillPath(geometry::continuousRoundedRect(rect, look.cornerRadius), fill);
    paintBorder(p, rect, look);
    p.restore();
}

void paintDockBackground(QPainter& p, const QRectF& rect, double radius, const DockBackgroundConfiguration& configuration,
                         DockBackgroundSurface surface, ColorScheme scheme) {
    paintDockBackground(p, rect,
                        {.cornerRadius = radius,
                         .model = configuration.surfaceModel(surface),
                         .scheme = scheme,
                         .glass = {},
                         .translucent = true});
}

QColor opaqueDockBackgroundColor(const DockBackgroundConfiguration& configuration, DockBackgroundSurface surface,
                                 ColorScheme scheme) {
    return opaqueFill({.cornerRadius = 0,
                       .model = configuration.surfaceModel(surface),
                       .scheme = scheme,
                       .glass = {},
                       .translucent = false});
}

}  // namespace varomint
