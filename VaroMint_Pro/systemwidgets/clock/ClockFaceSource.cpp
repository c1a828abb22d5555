#include "VaroMint_Pro/systemwidgets/clock/ClockFaceSource.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiusFraction = 0.44;
constexpr int kTicks = 60;
constexpr double kCentreDotSide = 4;

struct Hand {
    double angle;   // radians; 0 points right, growing clockwise on the downward y axis
    double length;  // fraction of the dial's radius
    QColor color;
    double width;
};

QPointF along(QPointF centre, double angle, double radius) {
    return centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
}

void strokeLine(QPainter& p, QPointF from, QPointF to, const QColor& color, double width, Qt::PenCapStyle cap) {
    QPen pen(color, width);
    pen.setCapStyle(cap);
    p.setPen(pen);
    p.drawLine(QLineF(from, to));
}

}  // namespace

int ClockFaceSource::secondsAt(double progress) {
    if (!std::isfinite(progress)) return 0;
    // Halves away from zero, as the loop's frames are numbered.
    const double seconds = std::fmod(std::round(progress * kLoopSeconds), kLoopSeconds);
    return int(seconds < 0 ? seconds + kLoopSeconds : seconds);
}

void ClockFaceSource::drawFrame(QPainter& p, double width, double height, double, double progress) const {
    const double d = std::min(width, height);
    if (!(d > 0)) return;
    const double s = secondsAt(progress);
    const QPointF centre(width / 2, height / 2);
    const double radius = kRadiusFraction * d;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 1));
    p.drawEllipse(QRectF((width - d) / 2, (height - d) / 2, d, d));

    for (int i = 0; i < kTicks; ++i) {
        const bool major = i % 5 == 0;
        const double angle = i * kPi / 30 - kPi / 2;
        const double inner = radius * (1 - (major ? 0.1 : 0.05));
        strokeLine(p, along(centre, angle, inner), along(centre, angle, radius),
                   QColor::fromRgbF(1, 1, 1, major ? 0.6f : 0.25f), major ? 1.5 : 0.8, Qt::FlatCap);
    }

    const Hand hands[] = {
        {(hour_ % 12 + minute_ / 60.0 + s / 3600) * kPi / 6 - kPi / 2, 0.5, QColor::fromRgbF(1, 1, 1, 1), 3},
        {(minute_ + s / 60) * kPi / 30 - kPi / 2, 0.7, QColor::fromRgbF(1, 1, 1, 1), 2},
        {s * kPi / 30 - kPi / 2, 0.8, QColor::fromRgbF(1, 0, 0, 1), 1},
    };
    for (const Hand& hand : hands)
        strokeLine(p, centre, along(centre, hand.angle, hand.length * radius), hand.color, hand.width, Qt::RoundCap);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(1, 0, 0, 1));
    p.drawEllipse(centre, kCentreDotSide / 2, kCentreDotSide / 2);
    p.restore();
}

bool ClockFaceSource::equals(const LoopedSceneSource& other) const {
    const auto* face = dynamic_cast<const ClockFaceSource*>(&other);
    return face && face->hour_ == hour_ && face->minute_ == minute_;
}

}  // namespace varomint
