#include "Corvalle/controls/SettingsButtonLabel.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace corvalle {

namespace {

double symbolSide(const SettingsButtonLabel& label) {
    return label.symbolSize > 0 ? label.symbolSize : QFontMetricsF(label.font).height() * 0.9;
}

}  // namespace

QSize SettingsButtonLabel::size() const {
    const QFontMetricsF metrics(font);
    double width = 0;
    double height = metrics.height();
    if (symbol) {
        width += symbolSide(*this);
        height = std::max(height, symbolSide(*this));
    }
    if (text) {
        if (symbol) width += spacing;
        width += metrics.horizontalAdvance(*text);
    }
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void SettingsButtonLabel::paint(QPainter& painter, const QRectF& rect, double deviceScale) const {
    const QSize natural = size();
    double x = rect.left() + std::max(0.0, (rect.width() - natural.width()) / 2);
    const double midY = rect.center().y();
    if (symbol) {
        const double side = symbolSide(*this);
        const QImage image = platform::Platform::current().symbols().image(
            *symbol, {.pointSize = side, .color = color, .scale = deviceScale});
        painter.drawImage(QRectF(x, midY - side / 2, side, side), image);
        x += side + (text ? spacing : 0);
    }
    if (text) {
        painter.setFont(font);
        painter.setPen(color);
        const QRectF area(x, rect.top(), rect.right() - x, rect.height());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, *text);
    }
}

}  // namespace corvalle
