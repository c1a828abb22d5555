#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace varomint {

namespace {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

// The fill of the style, over the backing and under the wash.
void paintFill(QPainter& p, const QPainterPath& shape, const DockBackgroundLook& look) {
    const DockBackgroundSurfaceModel& m = look.model;
    switch (m.style) {
    case DockBackgroundStyle::liquidGlass:
        // Nothing here blurs what lies behind a window, so a system glass or legacy glass
        // material is drawn in the tint of the chosen material, as the frosted fallback is.
    case DockBackgroundStyle::frostedMaterial: p.fillPath(shape, materialFill(m.material, look.scheme)); break;
    case DockBackgroundStyle::solidColor: p.fillPath(shape, withOpacity(m.solidColor.color(), 1)); break;
    case DockBackgroundStyle::clear: break;
    }
}

// The layers under the border, each within `shape`.
void paintLayers(QPainter& p, const QPainterPath& shape, const DockBackgroundLook& look) {
    const DockBackgroundSurfaceModel& m = look.model;
    if (m.backingOpacity > 0) p.fillPath(shape, withOpacity(windowBackgroundColor(look.scheme), m.backingOpacity));
    paintFill(p, shape, look);
    if (look.scheme == ColorScheme::light && m.lightOverlayOpacity > 0)
        p.fillPath(shape, withOpacity(Qt::white, m.lightOverlayOpacity));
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

// The layers as they show over their material at full opacity, read from a small tile.
QColor opaqueFill(const DockBackgroundLook& look) {
    constexpr int kTile = 4;
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    tile.fill(opaqueMaterialFill(look.model.material, look.scheme));
    {
        QPainter p(&tile);
        p.setPen(Qt::NoPen);
        QPainterPath all;
        all.addRect(0, 0, kTile, kTile);
        paintLayers(p, all, look);
    }
    return tile.pixelColor(kTile / 2, kTile / 2);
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

void paintDockBackground(QPainter& p, const QRectF& rect, const DockBackgroundLook& look) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const QPainterPath shape = geometry::continuousRoundedRect(rect, look.cornerRadius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (look.translucent)
        paintLayers(p, shape, look);
    else
        p.fillPath(shape, opaqueFill(look));
    paintBorder(p, rect, look);
    p.restore();
}

void paintDockBackground(QPainter& p, const QRectF& rect, double radius, const DockBackgroundConfiguration& configuration,
                         DockBackgroundSurface surface, ColorScheme scheme) {
    const DockBackgroundSurfaceModel model = configuration.surfaceModel(surface);
    paintDockBackground(p, rect,
                        {.cornerRadius = radius,
                         .model = model,
                         .scheme = scheme,
                         .glass = DockBackgroundGlass::lookUp(LiquidGlass::shared(), model),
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
