#include "VaroMint_Pro/previews/cards/TitlePillBackground.h"

#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kBorderOpacity = 0.1;

}  // namespace

void TitlePillBackground::paint(QPainter& painter, const QRectF& rect) const {
    if (!isEnabled || rect.isEmpty()) return;
    const ColorScheme scheme = systemColorScheme();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(capsule, materialFill(DockBackgroundMaterial::ultraThin, scheme));
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(withOpacity(primaryColor(scheme), kBorderOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    painter.restore();
}

}  // namespace varomint
