#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

double IndicatorStrip::availableLength(double measured, bool rounded, bool insideContainer, const QRectF& d,
                                       QPointF c, double radius) const {
    const double length = std::max(measured, thickness);
    if (!rounded || !insideContainer || d.isEmpty()) return length;
    // The minimum edges count as inside, the maximum ones as outside.
    if (c.x() < d.left() || c.x() >= d.right() || c.y() < d.top() || c.y() >= d.bottom()) return length;
    const double r = std::min({std::max(radius, 0.0), d.width() / 2, d.height() / 2});
    if (!(r > 0)) return length;
    const double dist = isVerticalDock ? std::min(d.bottom() - c.y(), c.y() - d.top())
                                       : std::min(d.right() - c.x(), c.x() - d.left());
    double cut;
    if (dist <= 0) {
        cut = 2 * r;
    } else {
        const double m = std::min(r, dist);
        cut = r > m ? 2 * (r - std::sqrt(r * r - (r - m) * (r - m))) : 0;
    }
    return std::max(thickness, length - cut);
}

IndicatorStrip::Measuring IndicatorStrip::magnificationAware(const DockMagnificationState* state, double iconSize) {
    if (!state || !state->isMagnifying() || state->isPaused()) return {};
    return {iconSize, false};
}

double IndicatorStrip::availableLength(const Measuring& measuring, double measured, bool insideContainer,
                                       const QRectF& dockFrame, QPointF stripCenter, double radius) const {
    if (measuring.fixedAvailableLength) return std::max(*measuring.fixedAvailableLength, thickness);
    return availableLength(measured, measuring.usesRoundedDockAvailableLength, insideContainer, dockFrame,
                           stripCenter, radius);
}

IndicatorStrip::Layout IndicatorStrip::layOut(double available) const {
    Layout l;
    const double t = thickness;
    l.inset = std::min(std::max((available - 2 * t) / 2, 0.0), lengthInset);
    l.trackLength = std::max(t, available - 2 * l.inset);
    if (count >= 2) {
        l.segmentLength = std::max(t, l.trackLength / count);
        const double travel = std::max(l.trackLength - l.segmentLength, 0.0);
        const double fraction = activeIndex < 1 ? 0 : double(std::min(activeIndex, count - 1)) / (count - 1);
        l.segmentOffset = l.inset + travel * fraction;
    } else {
        l.segmentLength = l.trackLength;
        l.segmentOffset = l.inset;
    }
    return l;
}

void IndicatorStrip::paint(QPainter& painter, const QRectF& rect, double available, double segmentOffset,
                           const QColor& primary, const QColor& secondary) const {
    const Layout l = layOut(available);
    const bool alongY = !isVerticalDock;
    const double measured = alongY ? rect.height() : rect.width();
    const QPointF centre = rect.center();
    // The shortened bar sits in the middle of the measured length.
    const double start = (alongY ? rect.top() : rect.left()) + (std::max(measured, thickness) - available) / 2;
    const auto bar = [&](double offset, double length) {
        return alongY ? QRectF(centre.x() - thickness / 2, start + offset, thickness, length)
                      : QRectF(start + offset, centre.y() - thickness / 2, length, thickness);
    };
    const auto capsule = [&](const QRectF& r) {
        QPainterPath p;
        const double radius = std::min(r.width(), r.height()) / 2;
        p.addRoundedRect(r, radius, radius);
        return p;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = secondary;
    track.setAlphaF(0.14f);
    painter.fillPath(capsule(bar(l.inset, l.trackLength)), track);
    QColor segment = primary;
    segment.setAlphaF(0.74f);
    const QPainterPath seg = capsule(bar(segmentOffset, l.segmentLength));
    painter.fillPath(seg, segment);
    QColor border = primary;
    border.setAlphaF(0.18f);
    painter.strokePath(seg, QPen(border, 1));
    painter.restore();
}

}  // namespace varomint
