#include "VaroMint_Pro/previews/cards/InactiveWindowBadge.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

namespace varomint {

namespace {

constexpr double kShadowOpacity = 0.33;
constexpr double kShadowRadius = 2;

QImage softened(const QImage& mark, double radius) {
    // A cheap blur: the mark drawn around itself on a ring, enough for a 2-point shadow.
    QImage out(mark.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(0.2);
    for (const QPointF offset : {QPointF(0, 0), QPointF(radius, 0), QPointF(-radius, 0), QPointF(0, radius),
                                 QPointF(0, -radius)})
        p.drawImage(offset, mark);
    return out;
}

}  // namespace

QString InactiveWindowBadge::symbolName() const {
    return state == WindowPreviewInactiveState::minimized ? QStringLiteral("arrow.down.right.and.arrow.up.left")
                                                          : QStringLiteral("eye.slash");
}

void InactiveWindowBadge::paint(QPainter& painter, QPointF centre) const {
    const double scale = painter.device() ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    const QColor shadowColor = QColor::fromRgbF(0, 0, 0, float(kShadowOpacity));
    const QImage shadow = symbols.image(symbolName(), {.pointSize = kSymbolSize, .color = shadowColor, .scale = scale});
    const QImage mark =
        symbols.image(symbolName(), {.pointSize = kSymbolSize, .color = primaryColor(systemColorScheme()), .scale = scale});
    const QRectF box(centre.x() - kSymbolSize / 2, centre.y() - kSymbolSize / 2, kSymbolSize, kSymbolSize);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, softened(shadow, kShadowRadius * scale));
    painter.drawImage(box, mark);
    painter.restore();
}

}  // namespace varomint
