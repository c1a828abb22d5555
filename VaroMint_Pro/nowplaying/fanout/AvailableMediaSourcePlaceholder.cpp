#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourcePlaceholder.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/StrokeStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

using geometry::continuousRoundedRect;

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// A line of the style's width drawn inside the edge of the rounded rectangle `rect`.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const StrokeStyle& style, const QColor& color) {
    const double inset = style.lineWidth / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(style.pen(color));
    painter.drawPath(continuousRoundedRect(rect.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset)));
}

constexpr double kSymbolFontSize = AvailableMediaSourcePlaceholder::kSymbolPointSize;
// Two points on and four off; a pen measures its dashes in line widths.
constexpr double kDashOn = 2;
constexpr double kDashOff = 4;

}  // namespace

AvailableMediaSourcePlaceholder::AvailableMediaSourcePlaceholder(double iconSize, QWidget* parent)
    : QWidget(parent), iconSize_(iconSize) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

QSize AvailableMediaSourcePlaceholder::sizeHint() const {
    const int side = int(std::ceil(iconSize_));
    return {side, side};
}

void AvailableMediaSourcePlaceholder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square((width() - iconSize_) / 2, (height() - iconSize_) / 2, iconSize_, iconSize_);
    const double radius = cornerRadius();
    const QPainterPath shape = continuousRoundedRect(square, radius);
    const ColorScheme scheme = systemColorScheme();
    const QColor primary = primaryColor(scheme);
    painter.setClipPath(shape);

    painter.fillPath(shape, materialFill(DockBackgroundMaterial::regular, scheme));
    painter.fillPath(shape, withOpacity(primary, kFillOpacity));
    strokeInside(painter, square, radius, StrokeStyle{}, withOpacity(primary, kBorderOpacity));

    const StrokeStyle dashed{.lineWidth = kDashLineWidth,
                             .cap = Qt::RoundCap,
                             .join = Qt::MiterJoin,
                             .miterLimit = 10,
                             .dash = {kDashOn / kDashLineWidth, kDashOff / kDashLineWidth},
                             .dashPhase = 0};
    const QRectF inner = square.adjusted(kDashInset, kDashInset, -kDashInset, -kDashInset);
    strokeInside(painter, inner, std::max(0.0, radius - 2), dashed, withOpacity(primary, kDashOpacity));

    const QFont font = systemFontOfSize(kSymbolFontSize, QFont::DemiBold);
    const double side = std::round(QFontMetricsF(font).height());
    const QImage plus = platform::Platform::current().symbols().image(
        QStringLiteral("plus"), {.pointSize = side, .color = withOpacity(primary, kSymbolOpacity), .scale = devicePixelRatioF()});
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), plus);
}

}  // namespace varomint
