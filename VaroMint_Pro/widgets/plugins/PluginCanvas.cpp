#include "VaroMint_Pro/widgets/plugins/PluginCanvas.h"

#include "Platform/symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

QColor colorOf(VmpColor color) { return QColor::fromRgba(color); }

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

PluginCanvas::PluginCanvas(QPainter& painter, const platform::Symbols& symbols, double scale)
    : painter_(painter), symbols_(symbols), scale_(scale),
      canvas_{this, fillRect, strokeRect, fillEllipse, drawLine, drawText, drawSymbol} {}

// Numbers come from plug-in code: a non-finite one draws nothing rather than reaching Qt's
// integer conversions.

void PluginCanvas::fillRect(void* context, double x, double y, double w, double h, double radius, VmpColor color) {
    if (!finite({x, y, w, h, radius})) return;
    QPainter& p = of(context).painter_;
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), std::max(0.0, radius), std::max(0.0, radius));
    p.fillPath(path, colorOf(color));
}

void PluginCanvas::strokeRect(void* context, double x, double y, double w, double h, double radius, double lineWidth,
                              VmpColor color) {
    if (!finite({x, y, w, h, radius, lineWidth})) return;
    QPainter& p = of(context).painter_;
    p.save();
    p.setPen(QPen(colorOf(color), std::max(0.0, lineWidth)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(x, y, w, h), std::max(0.0, radius), std::max(0.0, radius));
    p.restore();
}

void PluginCanvas::fillEllipse(void* context, double x, double y, double w, double h, VmpColor color) {
    if (!finite({x, y, w, h})) return;
    QPainter& p = of(context).painter_;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colorOf(color));
    p.drawEllipse(QRectF(x, y, w, h));
    p.restore();
}

void PluginCanvas::drawLine(void* context, double x1, double y1, double x2, double y2, double lineWidth,
                            VmpColor color) {
    if (!finite({x1, y1, x2, y2, lineWidth})) return;
    QPainter& p = of(context).painter_;
    p.save();
    p.setPen(QPen(colorOf(color), std::max(0.0, lineWidth), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.restore();
}

void PluginCanvas::drawText(void* context, const char* text, double x, double y, double w, double h,
                            double pointSize, int weight, uint32_t alignment, VmpColor color) {
    if (!text || !finite({x, y, w, h, pointSize}) || pointSize <= 0 || pointSize > 512) return;
    QPainter& p = of(context).painter_;
    p.save();
    QFont font = p.font();
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    p.setFont(font);
    p.setPen(colorOf(color));
    const QRectF box(x, y, w, h);
    const Qt::Alignment horizontal = alignment == VMP_TEXT_ALIGN_CENTER     ? Qt::AlignHCenter
                                     : alignment == VMP_TEXT_ALIGN_TRAILING ? Qt::AlignRight
                                                                            : Qt::AlignLeft;
    const QString elided = QFontMetricsF(font).elidedText(QString::fromUtf8(text), Qt::ElideRight, std::max(0.0, w));
    p.drawText(box, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, elided);
    p.restore();
}

void PluginCanvas::drawSymbol(void* context, const char* name, double x, double y, double w, double h,
                              VmpColor color) {
    if (!name || !finite({x, y, w, h}) || w <= 0 || h <= 0 || std::min(w, h) > 1024) return;
    PluginCanvas& canvas = of(context);
    const double side = std::min(w, h);
    const QImage image = canvas.symbols_.image(QString::fromUtf8(name),
                                               {.pointSize = side, .color = colorOf(color), .scale = canvas.scale_});
    if (image.isNull()) return;
    canvas.painter_.drawImage(QRectF(x + (w - side) / 2, y + (h - side) / 2, side, side), image);
}

}  // namespace varomint
