#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransforms.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationNearestSignal.h"

#include <cmath>
#include <numbers>

namespace varomint {

namespace {

// How deep the tilt's perspective reaches, as a share of the usual depth.
constexpr double kTiltPerspective = 0.45;

}  // namespace

bool MagnificationTransforms::write(double& field, double value) {
    if (field == value) return false;  // NaN never compares equal
    field = value;
    return true;
}

void MagnificationTransforms::update(double scale, double nudge, double tilt, bool force) {
    if (follow(scale, nudge, tilt, force)) emit changed();
}

bool MagnificationTransforms::follow(double scale, double nudge, double tilt, bool force) {
    scale_ = scale;
    nudge_ = nudge;
    tilt_ = tilt;
    if (!force && !(std::abs(scale - renderScale_) > 0.005) && !(std::abs(nudge - renderNudge_) > 0.1) &&
        !(std::abs(tilt - renderTilt_) > 0.1)) {
        return false;
    }
    bool any = write(renderScale_, scale);
    any |= write(renderNudge_, nudge);
    any |= write(renderTilt_, tilt);
    return any;
}

void MagnificationTransforms::updateBounce(double offset, double rotation) {
    const auto follow = [](double& render, double value) {
        if (std::abs(value - render) > 0.05 || (value == 0 && render != 0)) return write(render, value);
        return false;
    };
    bool any = follow(renderBounceOffset_, offset);
    any |= follow(renderBounceRotation_, rotation);
    if (any) emit changed();
}

void MagnificationTransforms::easeToRest() {
    scale_ = 1;
    nudge_ = 0;
    tilt_ = 0;
    renderScale_ = 1;
    renderNudge_ = 0;
    renderTilt_ = 0;
    renderBounceOffset_ = 0;
    renderBounceRotation_ = 0;
    ++easeSession_;
    emit changed();
}

void MagnificationTransforms::receiveUpdate(double scale, double nudge, double tilt, bool isNearest,
                                            MagnificationNearestSignal* nearestSink) {
    const bool atRest = std::abs(scale - 1) < 0.001 && std::abs(nudge) < 0.01 && std::abs(tilt) < 0.01;
    const bool drawnAway =
        std::abs(renderScale_ - 1) > 0.0001 || std::abs(renderNudge_) > 0.001 || std::abs(renderTilt_) > 0.001;
    // One notification for the whole update, so that the tile repaints once.
    bool any = follow(scale, nudge, tilt, atRest && drawnAway);
    if (isNearest != isNearest_) {
        isNearest_ = isNearest;
        if (nearestSink) nearestSink->setValue(isNearest);
        any = true;
    }
    if (any) emit changed();
}

QTransform MagnificationTransforms::renderTransform(DockPosition position, const QSizeF& size, double scale,
                                                   double nudge, double tilt, double bounceOffset,
                                                   double bounceRotation) {
    const double w = size.width(), h = size.height();
    const QPointF centre(w / 2, h / 2);
    QPointF anchor;
    switch (position) {
    case DockPosition::bottom: anchor = {w / 2, h}; break;
    case DockPosition::top: anchor = {w / 2, 0}; break;
    case DockPosition::left: anchor = {0, h / 2}; break;
    case DockPosition::right: anchor = {w, h / 2}; break;
    }
    // Applied to the content in this order; QTransform composes the first applied leftmost.
    QTransform t;
    t.translate(-anchor.x(), -anchor.y());
    t *= QTransform::fromScale(scale, scale);
    t *= QTransform::fromTranslate(anchor.x(), anchor.y());
    if (std::abs(tilt) > 0 && w > 0 && h > 0) {
        // A turn about the axis across the dock, seen with a shallow perspective.
        const double a = tilt * std::numbers::pi / 180;
        const double depth = std::max(w, h) / kTiltPerspective * 2;
        const bool aboutVertical = isHorizontal(position);
        QTransform turn;
        if (aboutVertical) {
            turn = QTransform(std::cos(a), 0, -std::sin(a) / depth, 0, 1, 0, 0, 0, 1);
        } else {
            turn = QTransform(1, 0, 0, 0, std::cos(a), -std::sin(a) / depth, 0, 0, 1);
        }
        t *= QTransform::fromTranslate(-centre.x(), -centre.y()) * turn * QTransform::fromTranslate(centre.x(), centre.y());
    }
    if (bounceRotation != 0) {
        QTransform spin;
        spin.rotate(bounceRotation);
        t *= QTransform::fromTranslate(-centre.x(), -centre.y()) * spin * QTransform::fromTranslate(centre.x(), centre.y());
    }
    const bool horizontal = isHorizontal(position);
    t *= QTransform::fromTranslate(horizontal ? nudge : 0, horizontal ? 0 : nudge);
    switch (position) {
    case DockPosition::bottom: t *= QTransform::fromTranslate(0, -bounceOffset); break;
    case DockPosition::top: t *= QTransform::fromTranslate(0, bounceOffset); break;
    case DockPosition::left: t *= QTransform::fromTranslate(bounceOffset, 0); break;
    case DockPosition::right: t *= QTransform::fromTranslate(-bounceOffset, 0); break;
    }
    return t;
}

}  // namespace varomint
