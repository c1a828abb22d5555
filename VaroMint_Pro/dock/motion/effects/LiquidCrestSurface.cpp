#include "VaroMint_Pro/dock/motion/effects/LiquidCrestSurface.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double along(const QRectF& r, DockPosition p) { return isHorizontal(p) ? r.left() : r.top(); }

QColor withAlpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0) * c.alphaF()));
    return c;
}

}  // namespace

LiquidCrestSurface::Metrics LiquidCrestSurface::metrics(const DockMagnificationConfig& config, DockPosition position,
                                                        QSizeF dock) {
    const double s = config.iconSize;
    const bool wave = config.style == MagnificationStyle::wave;
    const double overflow = config.maximumOverflow();
    Metrics m;
    m.maxSwell = std::min(34.0, 0.5 * s);
    m.crossHeadroom = m.maxSwell + 6;
    m.lateralPad = overflow + 24;
    m.crestHalfWidth = std::max(130.0, 2.3 * s) * (wave ? 1.2 : 1.0);
    m.rippleWavelength = wave ? (s + 10) * 2.2 : 0;
    m.surfaceSize = isHorizontal(position) ? QSizeF(dock.width() + 2 * m.lateralPad, dock.height() + m.crossHeadroom)
                                           : QSizeF(dock.width() + m.crossHeadroom, dock.height() + 2 * m.lateralPad);
    return m;
}

QRectF LiquidCrestSurface::surfaceRect(const QRectF& dock, DockPosition position, const Metrics& m) {
    // Centred along the dock, aligned to the screen edge.
    QRectF r(QPointF(), m.surfaceSize);
    r.moveCenter(dock.center());
    switch (position) {
        case DockPosition::bottom: r.moveBottom(dock.bottom()); break;
        case DockPosition::top: r.moveTop(dock.top()); break;
        case DockPosition::left: r.moveLeft(dock.left()); break;
        case DockPosition::right: r.moveRight(dock.right()); break;
    }
    return r;
}

LiquidCrestSurface::Step LiquidCrestSurface::step(CrestMotionModel& m, const DockMagnificationState& st,
                                                  const DockMagnificationConfig& config, DockPosition position,
                                                  const Metrics& metrics, const QRectF& viewport,
                                                  const QRectF& surfaceGlobal) {
    const bool horizontal = isHorizontal(position);
    const double a = horizontal ? metrics.surfaceSize.width() : metrics.surfaceSize.height();
    const double lv = horizontal ? viewport.width() : viewport.height();
    const double s = config.iconSize;
    const double lo = std::min(a / 2, metrics.lateralPad + 10);
    const double hi = std::max(a - metrics.lateralPad - 10, a / 2);
    const bool engaged = st.nearestScale() > 1.02 || std::abs(st.nearestNudge()) > 2;

    std::optional<double> target;
    const std::optional<double> slot = st.nearestSlotCenter();
    if (engaged && slot && (*slot < -s / 2 || *slot > lv + s / 2))
        target = slot;
    else if (st.contentPosition())
        target = st.contentPosition();
    const double center = target ? std::min(hi, std::max(lo, *target + along(viewport, position) -
                                                                   along(surfaceGlobal, position)))
                                 : m.lastCenter;

    if (!st.contentPosition() || st.isPaused()) {
        // The height drops at once; only the rest spring eases it.
        m = {center, center, 0, false};
        return {center, 0};
    }
    const double byScale = (st.nearestScale() - 1) / std::max(0.01, config.magnificationScale - 1);
    const double nudgeScale = 0.35 * s;
    const double byNudge = nudgeScale > 1 ? std::abs(st.nearestNudge()) / nudgeScale : std::abs(st.nearestNudge());
    const double e = std::clamp(std::max(byScale, byNudge), 0.0, 1.0);
    const Step previous = m.wasActive ? Step{m.smoothedCenter.value_or(center), m.smoothedEngagement} : Step{center, 0};
    const Step next{previous.center + (center - previous.center) * kCenterFraction,
                    previous.engagement + (e - previous.engagement) * kEngagementFraction};
    m = {center, next.center, next.engagement, true};
    return next;
}

LiquidCrestBarShape LiquidCrestSurface::shape(const Step& step, const DockMagnificationState& st, double cornerRadius,
                                              DockPosition position, const Metrics& m) {
    return {.cornerRadius = cornerRadius,
            .dockPosition = position,
            .crestCenter = step.center,
            .crestAmplitude = m.maxSwell * step.engagement,
            .crestHalfWidth = m.crestHalfWidth,
            .rippleWavelength = m.rippleWavelength,
            .leadingGrowth = std::min(m.lateralPad, std::max(0.0, st.leadingExpansion())),
            .trailingGrowth = std::min(m.lateralPad, std::max(0.0, st.trailingExpansion())),
            .crossHeadroom = m.crossHeadroom,
            .lateralPad = m.lateralPad,
            .edgeOnly = false};
}

void LiquidCrestSurface::paint(QPainter& p, const QRectF& surface, const LiquidCrestBarShape& shape, double engagement,
                               const DockBackgroundLook& look, const std::optional<QColor>& tint) {
    if (!look.glass.glass) return;
    const QPainterPath bar = shape.path(surface);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (const QColor fill = dockBackgroundFill(look); fill.alpha() > 0) p.fillPath(bar, fill);
    const DockBackgroundSurfaceModel& model = look.model;
    if (look.glass.focusBorder && model.borderOpacity > 0) {
        // The glass rim: a hairline catching the light.
        p.strokePath(bar, QPen(withAlpha(Qt::white, model.borderOpacity), 1));
    }
    if (engagement > kGlowThreshold && tint) {
        LiquidCrestBarShape edge = shape;
        edge.edgeOnly = true;
        const QPainterPath outline = edge.path(surface);
        const bool horizontal = isHorizontal(shape.dockPosition);
        const double x = horizontal ? surface.height() : surface.width();
        const double k = x / 2 - shape.crossHeadroom;
        QPointF c = surface.center();
        const double shift = shape.crestCenter - (horizontal ? surface.width() : surface.height()) / 2;
        switch (shape.dockPosition) {
            case DockPosition::bottom: c += {shift, -k}; break;
            case DockPosition::top: c += {shift, k}; break;
            case DockPosition::left: c += {k, shift}; break;
            case DockPosition::right: c += {-k, shift}; break;
        }
        // The glow fades out around the crest's top and below the bar's rest edge.
        QImage layer(surface.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter g(&layer);
            g.setRenderHint(QPainter::Antialiasing);
            g.translate(-surface.topLeft());
            const auto stroke = [&](double opacity, double width) {
                QPen pen(withAlpha(*tint, opacity), width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
                pen.setMiterLimit(10);
                g.strokePath(outline, pen);
            };
            // Blurs are approximated by wider, fainter strokes.
            stroke(0.18 / 3, 27);
            stroke(0.18, 9);
            stroke(0.34, 3.5);
            stroke(0.6, 1.2);
            g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QRadialGradient radial(c, 1.35 * shape.crestHalfWidth);
            radial.setColorAt(0, Qt::white);
            radial.setColorAt(0.35, withAlpha(Qt::white, 0.75));
            radial.setColorAt(0.7, withAlpha(Qt::white, 0.25));
            radial.setColorAt(1, Qt::transparent);
            g.fillRect(surface, radial);
            const double q1 = std::min(1.0, x > 1 ? shape.crossHeadroom / x : shape.crossHeadroom);
            const double q2 = std::min(1.0, x > 1 ? (shape.crossHeadroom + shape.cornerRadius + 14) / x
                                                  : shape.crossHeadroom + shape.cornerRadius + 14);
            QLinearGradient linear;
            switch (shape.dockPosition) {
                case DockPosition::bottom: linear = QLinearGradient(surface.topLeft(), surface.bottomLeft()); break;
                case DockPosition::top: linear = QLinearGradient(surface.bottomLeft(), surface.topLeft()); break;
                case DockPosition::left: linear = QLinearGradient(surface.topRight(), surface.topLeft()); break;
                case DockPosition::right: linear = QLinearGradient(surface.topLeft(), surface.topRight()); break;
            }
            linear.setColorAt(0, Qt::white);
            linear.setColorAt(q1, Qt::white);
            linear.setColorAt(q2, Qt::transparent);
            g.fillRect(surface, linear);
        }
        p.setOpacity(std::clamp(engagement, 0.0, 1.0));
        p.drawImage(surface.topLeft(), layer);
    }
    p.restore();
}

}  // namespace varomint
