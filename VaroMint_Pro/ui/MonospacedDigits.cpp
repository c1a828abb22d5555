#include "VaroMint_Pro/ui/MonospacedDigits.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

double digitCell(const QFontMetricsF& metrics) {
    double widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

}  // namespace

double monospacedDigitsWidth(const QString& text, const QFontMetricsF& metrics) {
    const double cell = digitCell(metrics);
    double width = 0;
    for (const QChar c : text) width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    return width;
}

void drawMonospacedDigits(QPainter& painter, QPointF baseline, const QString& text, const QFontMetricsF& metrics) {
    const double cell = digitCell(metrics);
    for (const QChar c : text) {
        const double advance = metrics.horizontalAdvance(c);
        if (c.isDigit()) {
            // Centred in its cell.
            painter.drawText(QPointF(baseline.x() + (cell - advance) / 2, baseline.y()), QString(c));
            baseline.rx() += cell;
        } else {
            painter.drawText(baseline, QString(c));
            baseline.rx() += advance;
        }
    }
}

}  // namespace varomint
