#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace varomint::glyphs {

QColor primaryAt(const QWidget& widget, double opacity) {
    // Looks carried by springs overshoot their ends a little; the alpha stays within 0 and 1.
    return withAlpha(widget.palette().color(QPalette::WindowText), opacity);
}

bool isDark(const QWidget& widget) { return widget.palette().color(QPalette::Window).lightnessF() < 0.5; }

QColor grey(double white) { return QColor::fromRgbF(float(white), float(white), float(white)); }
QColor whiteAt(double opacity) { return withAlpha(Qt::white, opacity); }
QColor blackAt(double opacity) { return withAlpha(Qt::black, opacity); }
QColor systemBlue(bool dark) { return dark ? QColor(10, 132, 255) : QColor(0, 122, 255); }
QColor systemPurple(bool dark) { return dark ? QColor(191, 90, 242) : QColor(175, 82, 222); }
QColor systemGreen(bool dark) { return dark ? QColor(48, 209, 88) : QColor(52, 199, 89); }
QColor systemCyan(bool dark) { return dark ? QColor(100, 210, 255) : QColor(50, 173, 230); }

QPainterPath rounded(const QRectF& rect, double radius) { return geometry::continuousRoundedRect(rect, radius); }

const QBrush& glyphBackdrop() {
    static const QBrush backdrop = [] {
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, QColor::fromRgbF(0.30f, 0.42f, 0.60f));
        gradient.setColorAt(1, QColor::fromRgbF(0.58f, 0.66f, 0.74f));
        return QBrush(gradient);
    }();
    return backdrop;
}

void fillIconSample(QPainter& painter, const QRectF& rect, double radius, bool dark) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, systemBlue(dark));
    gradient.setColorAt(1, systemPurple(dark));
    painter.fillPath(rounded(rect, radius), gradient);
}

void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width) {
    // A zero-width pen would still draw a hairline.
    if (width <= 0 || color.alpha() == 0) return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    painter.drawPath(geometry::innerBorderPath(rect, radius, width));
    painter.restore();
}

void clearOutside(QPainter& painter, const QRectF& rect, double radius) {
    // Only pixels a fill covers are composed, so the corners are filled as the space between the
    // rectangle and its rounded outline.
    QPainterPath corners;
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(rect.adjusted(-1, -1, 1, 1));
    corners.addPath(rounded(rect, radius));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(corners, Qt::black);
    painter.restore();
}

void paintClipped(QPainter& painter, const QRectF& rect, double radius, const std::function<void(QPainter&)>& paint) {
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (rect.size() * scale).toSize().expandedTo({1, 1});
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-rect.topLeft());
        paint(p);
        clearOutside(p, rect, radius);
    }
    painter.drawImage(rect.topLeft(), layer);
}

void drawSymbol(QPainter& painter, const QString& name, const QPointF& centre, double pointSize, const QColor& color) {
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage image = platform::Platform::current().symbols().image(name, {pointSize, color, scale});
    painter.drawImage(QRectF(centre.x() - pointSize / 2, centre.y() - pointSize / 2, pointSize, pointSize), image);
}

}  // namespace varomint::glyphs
