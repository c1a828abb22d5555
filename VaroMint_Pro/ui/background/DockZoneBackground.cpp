#include "VaroMint_Pro/ui/background/DockZoneBackground.h"

#include <QPainter>

namespace varomint {

DockZoneBackground::DockZoneBackground(Shape shape, QColor fill, QColor stroke, StrokeStyle strokeStyle, QWidget* parent)
    : QWidget(parent), shape_(std::move(shape)), fill_(fill), stroke_(stroke), strokeStyle_(std::move(strokeStyle)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DockZoneBackground::paint(QPainter& p, const QRectF& rect, const Shape& shape, const QColor& fill,
                               const QColor& stroke, const StrokeStyle& strokeStyle) {
    if (!shape || rect.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath filled = shape(rect);
    filled.setFillRule(Qt::WindingFill);
    p.fillPath(filled, fill);
    const double half = strokeStyle.lineWidth / 2;
    p.strokePath(shape(rect.adjusted(half, half, -half, -half)), strokeStyle.pen(stroke));
    p.restore();
}

void DockZoneBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, QRectF(rect()), shape_, fill_, stroke_, strokeStyle_);
}

}  // namespace varomint
