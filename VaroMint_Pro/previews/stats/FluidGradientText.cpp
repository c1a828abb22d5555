#include "VaroMint_Pro/previews/stats/FluidGradientText.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

FluidGradientText::FluidGradientText(QString text, QList<QColor> colors, QWidget* parent) : QWidget(parent) {
    setContent(std::move(text), std::move(colors));
}

void FluidGradientText::setContent(QString text, QList<QColor> colors) {
    if (text == text_ && colors == colors_) return;
    text_ = std::move(text);
    colors_ = std::move(colors);
    updateGeometry();
    update();
}

QSize FluidGradientText::sizeHint() const {
    const QFontMetricsF metrics(font());
    return QSizeF(metrics.horizontalAdvance(text_), metrics.height()).toSize() + QSize(1, 0);
}

QSize FluidGradientText::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    return QSize(0, int(metrics.height() + 0.5));
}

void FluidGradientText::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const QString shown = metrics.elidedText(text_, Qt::ElideRight, width());
    const double textWidth = metrics.horizontalAdvance(shown);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const double x = rightToLeft ? width() - textWidth : 0;
    const double baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    // Leading to trailing edge of the drawn text.
    QLinearGradient gradient(rightToLeft ? QPointF(x + textWidth, 0) : QPointF(x, 0),
                             rightToLeft ? QPointF(x, 0) : QPointF(x + textWidth, 0));
    if (colors_.isEmpty()) {
        gradient.setColorAt(0, palette().color(QPalette::WindowText));
    } else if (colors_.size() == 1) {
        gradient.setColorAt(0, colors_.front());
    } else {
        for (qsizetype i = 0; i < colors_.size(); ++i) gradient.setColorAt(double(i) / double(colors_.size() - 1), colors_[i]);
    }
    QPainterPath path;
    path.addText(QPointF(x, baseline), font(), shown);
    painter.fillPath(path, gradient);
}

}  // namespace varomint
