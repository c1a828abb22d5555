#include "VaroMint_Pro/dock/icons/DockIconBadge.h"

#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"
#include "VaroMint_Pro/dock/icons/DockAdornmentText.h"
#include "VaroMint_Pro/dock/icons/SoftShadow.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kDotFactor = 0.6;
constexpr double kMarginFactor = 2.5;
constexpr double kCharacterWidthFactor = 0.72;

}  // namespace

QString DockIconBadge::labelFor(qint64 count) {
    return count <= kLargestShownCount ? QString::number(count) : QStringLiteral("99+");
}

DockIconBadge::Metrics DockIconBadge::metrics() const {
    const double I = iconSize;
    Metrics m;
    m.scale = std::max(1.0, renderScale);
    const double s = m.scale;
    m.fontSize = std::max(0.23 * I, std::min(std::max(0.32 * I, 6.0), DockAdornmentFontCache::clampedSize(textSize)));
    m.height = std::max(m.fontSize + 4, 0.36 * I);
    m.shadowRadius = 2 * s;
    m.shadowOffset = {0, s};
    if (!count) {
        const double d = kDotFactor * m.height * s;
        m.size = {d, d};
        return m;
    }
    m.label = labelFor(*count);
    const double n = double(m.label->size());
    m.fitWidth = std::max(s * std::max(std::max(n, 1.0) * m.fontSize * kCharacterWidthFactor, m.height - 5), 1.0);
    m.margin = kMarginFactor * s;
    const DockAdornmentText text{*m.label, m.fontSize, DockAdornmentFontWeight::medium, s, m.fitWidth};
    const QSizeF box = text.boxSize();
    const double side = m.height * s;
    m.size = {std::max(box.width() + 2 * m.margin, side), std::max(box.height(), side)};
    return m;
}

void DockIconBadge::paint(QPainter& p, const QPointF& topTrailing, ColorScheme scheme) const {
    const Metrics m = metrics();
    const QRectF frame(topTrailing.x() - m.size.width(), topTrailing.y(), m.size.width(), m.size.height());
    const double radius = std::min(frame.width(), frame.height()) / 2;
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    SoftShadow{QColor::fromRgbF(0, 0, 0, float(kShadowOpacity)), m.shadowRadius, m.shadowOffset}.paint(
        p, frame, QStringLiteral("capsule:%1:%2").arg(frame.width()).arg(frame.height()), [&](double by) {
            QPainterPath grown;
            grown.addRoundedRect(frame.adjusted(-by, -by, by, by), radius + by, radius + by);
            return grown;
        });
    p.fillPath(shape, systemRedColor(scheme));
    if (m.label) {
        const DockAdornmentText text{*m.label, m.fontSize, DockAdornmentFontWeight::medium, m.scale, m.fitWidth};
        const QSizeF box = text.boxSize();
        text.paint(p, QRectF(frame.center() - QPointF(box.width() / 2, box.height() / 2), box), Qt::white);
    }
    p.restore();
}

}  // namespace varomint
