#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace varomint {

void paintDockBackground(QPainter& p, const QRectF& rect, double radius, const DockBackgroundConfiguration& configuration,
                         DockBackgroundSurface surface, ColorScheme scheme) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const DockBackgroundSurfaceModel m = configuration.surfaceModel(surface);
    const QPainterPath shape = geometry::continuousRoundedRect(rect, radius);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m.backingOpacity > 0) {
        QColor backing = windowBackgroundColor(scheme);
        backing.setAlphaF(float(std::min(1.0, m.backingOpacity)));
        p.fillPath(shape, backing);
    }
    switch (m.style) {
    case DockBackgroundStyle::liquidGlass:  // no system glass here: the frosted fill stands in
    case DockBackgroundStyle::frostedMaterial: p.fillPath(shape, materialFill(m.material, scheme)); break;
    case DockBackgroundStyle::solidColor: {
        QColor solid = m.solidColor.color();
        solid.setAlphaF(1);
        p.fillPath(shape, solid);
        break;
    }
    case DockBackgroundStyle::clear: break;
    }
    if (scheme == ColorScheme::light && m.lightOverlayOpacity > 0) {
        QColor wash(255, 255, 255);
        wash.setAlphaF(float(std::min(1.0, m.lightOverlayOpacity)));
        p.fillPath(shape, wash);
    }
    if (m.borderWidth > 0 && m.borderOpacity > 0) {
        // The stroke lies inside the edge: a shape inset by half the width.
        const double w = m.borderWidth;
        const QRectF inner = rect.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        QColor gray = systemGrayColor(scheme);
        gray.setAlphaF(float(std::min(1.0, m.borderOpacity)));
        QPen pen(gray, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(geometry::continuousRoundedRect(inner, std::max(0.0, radius - w / 2)));
    }
    p.restore();
}

QColor opaqueDockBackgroundColor(const DockBackgroundConfiguration& configuration, DockBackgroundSurface surface,
                                 ColorScheme scheme) {
    // The layers are the painter's own: drawn once on a small opaque tile, read in its middle.
    constexpr int kTile = 32;
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    tile.fill(opaqueMaterialFill(configuration.surfaceModel(surface).material, scheme));
    {
        QPainter p(&tile);
        paintDockBackground(p, QRectF(0, 0, kTile, kTile), 0, configuration, surface, scheme);
    }
    return tile.pixelColor(kTile / 2, kTile / 2);
}

}  // namespace varomint
