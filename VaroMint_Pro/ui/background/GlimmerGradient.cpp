#include "VaroMint_Pro/ui/background/GlimmerGradient.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <utility>

namespace varomint::glimmer {

namespace {

constexpr std::array<std::pair<double, double>, 13> kStops{{
    {0, 0.72}, {0.03, 0.66}, {0.07, 0.48}, {0.15, 0.28}, {0.25, 0.15}, {0.37, 0.04}, {0.5, 0},
    {0.63, 0.03}, {0.75, 0.12}, {0.85, 0.23}, {0.93, 0.40}, {0.97, 0.55}, {1.0, 0.60},
}};

QLinearGradient makeGradient(QPointF end) {
    QLinearGradient gradient(QPointF(0, 0), end);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops(stops());
    return gradient;
}

}  // namespace

const QGradientStops& stops() {
    static const QGradientStops built = [] {
        QGradientStops list;
        for (const auto& [location, opacity] : kStops)
            list.append({location, QColor::fromRgbF(1, 1, 1, float(opacity))});
        return list;
    }();
    return built;
}

const QLinearGradient& verticalGradient() {
    static const QLinearGradient gradient = makeGradient(QPointF(0, 1));
    return gradient;
}

const QLinearGradient& diagonalGradient() {
    static const QLinearGradient gradient = makeGradient(QPointF(1, 1));
    return gradient;
}

void strokeCardRim(QPainter& painter, const QPainterPath& border, double opacityScale) {
    painter.save();
    painter.setOpacity(painter.opacity() * kCardRimOpacity * opacityScale);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(diagonalGradient()), 1));
    painter.drawPath(border);
    painter.restore();
}

bool cardGlimmerEnabled() { return Defaults::standard().get(SettingsKeys::cardGlimmerEnabled()); }

}  // namespace varomint::glimmer
