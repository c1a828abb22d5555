#include "VaroMint_Pro/previews/cards/PreviewActionTrafficLightGlyph.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/previews/cards/TrafficLightOrb.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

#include <cmath>

namespace varomint {

namespace {

constexpr double kSymbolShare = 13.0 / 18.0;
constexpr double kOrbToSymbol = 1.0385;
constexpr double kDarkMonochromeOrbOpacity = 0.85;

}  // namespace

double PreviewActionTrafficLightGlyph::symbolPointSize() const { return size * kSymbolShare; }

double PreviewActionTrafficLightGlyph::orbDiameter() const { return symbolPointSize() * kOrbToSymbol; }

QColor PreviewActionTrafficLightGlyph::orbColor() const {
    if (!useMonochrome) return trafficLightOrbColor(action);
    if (colorScheme == ColorScheme::light) return Qt::white;
    QColor gray(Qt::gray);
    gray.setAlphaF(kDarkMonochromeOrbOpacity);
    return gray;
}

QColor PreviewActionTrafficLightGlyph::markColor() const {
    return useMonochrome ? secondaryColor(colorScheme) : trafficLightGlyphColor(action);
}

QString PreviewActionTrafficLightGlyph::symbolName() const {
    return trafficLightSymbol(action) + QStringLiteral(".circle.fill");
}

void PreviewActionTrafficLightGlyph::paint(QPainter& painter, const QRectF& box) const {
    if (size <= 0 || scale <= 0) return;
    painter.save();
    const QPointF centre = box.center();
    painter.translate(centre);
    painter.scale(scale, scale);
    TrafficLightOrb{orbColor(), orbDiameter()}.paint(painter, QPointF(0, 0));
    const double point = symbolPointSize();
    const double deviceScale = std::max(1.0, painter.device() ? painter.device()->devicePixelRatioF() : 1.0) * scale;
    const QImage mark = platform::Platform::current().symbols().image(
        symbolName(), platform::SymbolConfiguration{.pointSize = point, .color = markColor(), .scale = deviceScale});
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(-point / 2, -point / 2, point, point), mark);
    painter.restore();
}

}  // namespace varomint
