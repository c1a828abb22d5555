#include "VaroMint_Pro/ui/DrawerTile.h"

#include "VaroMint_Pro/ui/Geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace varomint {

double drawerCornerRadius(double panelCornerRadius) { return std::max(panelCornerRadius - 4, 8.0); }

void paintDarkenedDrawerTile(QPainter& p, const QRectF& r, double radius, const QColor& primary, double hover) {
    QColor fill = primary;
    fill.setAlphaF(float(0.16 + 0.06 * hover));
    p.fillPath(geometry::continuousRoundedRect(r, radius), fill);
    QColor line = primary;
    line.setAlphaF(0.22f);
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(geometry::continuousRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5));
}

}  // namespace varomint
