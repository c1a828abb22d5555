#include "VaroMint_Pro/dock/motion/effects/LaunchingIndicatorPulse.h"

#include "VaroMint_Pro/ui/TimingCurve.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

QList<QRectF> LaunchingIndicatorPulse::shapes(QSizeF size) const {
    const QPointF mid(size.width() / 2, size.height() / 2);
    QList<QRectF> out;
    if (dotCount >= 1) {
        const double total = dotCount * dotSize + (dotCount - 1) * dotSpacing;
        const double first = (isHorizontal ? mid.x() : mid.y()) - total / 2 + dotSize / 2;
        for (int i = 0; i < dotCount; ++i) {
            const double c = first + i * (dotSize + dotSpacing);
            const QPointF centre = isHorizontal ? QPointF(c, mid.y()) : QPointF(mid.x(), c);
            out.append(QRectF(centre - QPointF(dotSize / 2, dotSize / 2), QSizeF(dotSize, dotSize)));
        }
        return out;
    }
    const QSizeF bar = isHorizontal ? QSizeF(barLength, thickness) : QSizeF(thickness, barLength);
    out.append(QRectF(mid - QPointF(bar.width() / 2, bar.height() / 2), bar));
    return out;
}

double LaunchingIndicatorPulse::opacity(double elapsed, double speed) {
    if (speed >= 3.99 || !(elapsed >= 0)) return 1;
    const double local = elapsed * speed;
    if (local >= 2 * kHalfCycle * kRepeats) return 1;
    const double cycle = std::fmod(local, 2 * kHalfCycle);
    const double phase = cycle < kHalfCycle ? cycle / kHalfCycle : (2 * kHalfCycle - cycle) / kHalfCycle;
    return 1 + (kLowOpacity - 1) * TimingCurve::easeInOut().value(phase);
}

void LaunchingIndicatorPulse::paint(QPainter& painter, QSizeF size, double opacity) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * opacity);
    for (const QRectF& r : shapes(size)) {
        QPainterPath path;
        const double radius = dotCount >= 1 ? dotSize / 2 : thickness / 2;
        path.addRoundedRect(r, radius, radius);
        painter.fillPath(path, color);
    }
    painter.restore();
}

}  // namespace varomint
