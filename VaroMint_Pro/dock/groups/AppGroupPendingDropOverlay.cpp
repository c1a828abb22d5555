#include "VaroMint_Pro/dock/groups/AppGroupPendingDropOverlay.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace varomint {

double AppGroupPendingDropOverlay::badgeDiameter(double iconSize) { return std::clamp(0.26 * iconSize, 14.0, 22.0); }

AppGroupPendingDropOverlay::Layout AppGroupPendingDropOverlay::layout(const QRectF& icon, double iconSize,
                                                                      double cornerExtra, const QRectF& bounds) {
    const double d = badgeDiameter(iconSize);
    const QPointF shift(0.18 * d, -0.18 * d);
    QRectF badge(icon.topRight() + QPointF(-d, 0) + shift, QSizeF(d, d));
    // A badge cut by the tile's edge reads as broken.
    if (!bounds.isEmpty())
        badge.translate(-std::max(0.0, badge.right() - bounds.right()), std::max(0.0, bounds.top() - badge.top()));
    return {icon, std::max(0.0, 0.18 * iconSize + cornerExtra), badge};
}

void AppGroupPendingDropOverlay::paint(QPainter& painter, const QRectF& icon, double iconSize, double cornerExtra,
                                       const QColor& accent, const QRectF& bounds) {
    const Layout l = layout(icon, iconSize, cornerExtra, bounds);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = accent;
    fill.setAlphaF(0.16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(l.card, l.cornerRadius, l.cornerRadius);
    painter.setPen(QPen(accent, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(l.card.adjusted(1, 1, -1, -1), std::max(0.0, l.cornerRadius - 1),
                            std::max(0.0, l.cornerRadius - 1));
    // The badge's shadow, then the badge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 64));
    painter.drawEllipse(l.badge.translated(0, 1));
    painter.setBrush(accent);
    painter.drawEllipse(l.badge);
    const double inset = l.badge.width() * 0.25;
    DockItemIcon::paintSymbol(painter, QStringLiteral("plus"), l.badge.adjusted(inset, inset, -inset, -inset), Qt::white);
    painter.restore();
}

}  // namespace varomint
