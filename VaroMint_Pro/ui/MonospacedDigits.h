#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QString>

class QPainter;

namespace varomint {

// Text whose digits each take the widest digit's cell, so a running number keeps its width.
double monospacedDigitsWidth(const QString& text, const QFontMetricsF& metrics);
// Draws `text` so, starting at `baseline` (its left end on the baseline).
void drawMonospacedDigits(QPainter& painter, QPointF baseline, const QString& text, const QFontMetricsF& metrics);

}  // namespace varomint
