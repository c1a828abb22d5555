#include "VaroMint_Pro/previews/cards/TrafficLightOrb.h"

#include "VaroMint_Pro/ui/background/GlimmerGradient.h"
#include "VaroMint_Pro/ui/ColorShift.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kToneShift = 0.16;

}  // namespace

QColor TrafficLightOrb::topColor() const { return shiftedTowardBrightestChannel(base, -kToneShift); }

QColor TrafficLightOrb::bottomColor() const { return shiftedTowardBrightestChannel(base, kToneShift); }

double TrafficLightOrb::rimWidth() const { return std::max(diameter / 14, 0.5); }

void TrafficLightOrb::paint(QPainter& painter, QPointF centre) const {
    if (diameter <= 0) return;
    const QRectF box(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(QPointF(box.center().x(), box.top() + 0.25 * diameter),
                         QPointF(box.center().x(), box.top() + 0.75 * diameter));
    fill.setColorAt(0, topColor());
    fill.setColorAt(1, bottomColor());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(box);
    // Stroked inside the edge: the pen is centred on a circle inset by half its width.
    const double rim = rimWidth();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(glimmer::verticalGradient()), rim));
    painter.drawEllipse(box.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    painter.restore();
}

}  // namespace varomint
