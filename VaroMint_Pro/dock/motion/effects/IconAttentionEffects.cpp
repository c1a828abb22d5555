#include "VaroMint_Pro/dock/motion/effects/IconAttentionEffects.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kNoAnimationSpeed = 3.99;
// The spring back of a wiggle: mass 1, stiffness 320, damping 14.
const SpringCurve kWiggleSpring = SpringCurve::physical(1, 320, 14);

}  // namespace

double IconAttentionEffects::Basic::valueAt(double t) const {
    if (t < begin || t >= end()) return 0;
    const double local = (t - begin) * speed;
    double phase;
    if (autoreverses) {
        const double cycle = std::fmod(local, 2 * duration);
        phase = cycle < duration ? cycle / duration : (2 * duration - cycle) / duration;
    } else if (repeats <= 1) {
        phase = std::min(local / duration, 1.0);  // its last instant is the end value, not a new cycle
    } else {
        phase = std::fmod(local, duration) / duration;
    }
    return from + (to - from) * curve.value(phase);
}

double IconAttentionEffects::Wiggle::fraction(double t) const {
    if (t < begin || t >= end()) return 0;
    const double local = (t - begin) * speed;
    if (local < kWiggleRise) return TimingCurve::easeOut().value(local / kWiggleRise);
    return 1 - kWiggleSpring.value(local - kWiggleRise);
}

IconAttentionEffects::IconAttentionEffects(platform::Platform& platform) : platform_(platform), frames_(platform) {}

IconAttentionEffects::IconAttentionEffects() : IconAttentionEffects(platform::Platform::current()) {}

IconAttentionEffects::~IconAttentionEffects() = default;

double IconAttentionEffects::now() const {
    return std::chrono::duration<double>(platform_.clock().uptime()).count();
}

double IconAttentionEffects::speed() const { return animationSpeed ? animationSpeed() : currentAnimationSpeed(); }

double IconAttentionEffects::launchBounceOffset(DockPosition position, double a) {
    // Qt's parents are flipped: up is negative y.
    switch (position) {
    case DockPosition::bottom: return -a;
    case DockPosition::top: return a;
    case DockPosition::left: return a;
    case DockPosition::right: return -a;
    }
    return 0;
}

double IconAttentionEffects::reflectionBounceOffset(DockPosition position, double a, bool flipped) {
    switch (position) {
    case DockPosition::bottom: return flipped ? 2 * a : -2 * a;
    case DockPosition::top: return flipped ? -2 * a : 2 * a;
    case DockPosition::left: return -2 * a;
    case DockPosition::right: return 2 * a;
    }
    return 0;
}

QPointF IconAttentionEffects::wigglePivot(DockPosition position) {
    switch (position) {
    case DockPosition::bottom: return {0, 1};
    case DockPosition::top: return {0, 0};
    case DockPosition::left: return {0, 0};
    case DockPosition::right: return {1, 0};
    }
    return {};
}

double IconAttentionEffects::wiggleAngle(DockPosition position) {
    const bool negative = position == DockPosition::bottom || position == DockPosition::left;
    return (negative ? -kWiggleDegrees : kWiggleDegrees) * std::numbers::pi / 180;
}

QPointF IconAttentionEffects::wiggleShift(QSizeF bounds, QPointF anchor, DockPosition position) {
    const QPointF unit = wigglePivot(position);
    const QPointF p(bounds.width() * (unit.x() - anchor.x()), bounds.height() * (unit.y() - anchor.y()));
    const double theta = wiggleAngle(position);
    return {p.x() - (std::cos(theta) * p.x() - std::sin(theta) * p.y()),
            p.y() - (std::sin(theta) * p.x() + std::cos(theta) * p.y())};
}

double IconAttentionEffects::residualAt(double t) const { return bounce_ ? bounce_->icon.valueAt(t) : 0; }

void IconAttentionEffects::setLaunchBounce(bool active, DockPosition position, double amplitude) {
    if (active == launchBounceActive_) return;
    launchBounceActive_ = active;
    const double t = now();
    const double s = speed();
    if (active) {
        position_ = position;
        wiggle_.reset();
        if (s >= kNoAnimationSpeed) return run();
        Bounce b;
        b.icon = {0, launchBounceOffset(position, amplitude), t, kBounceHalfCycle, s, kBounceRepeats, true,
                  TimingCurve::easeInOut()};
        if (hasReflection) {
            b.reflection = b.icon;
            b.reflection->to = reflectionBounceOffset(position, amplitude);
        }
        bounce_ = b;
        return run();
    }
    if (!bounce_ || t >= bounce_->icon.end()) {
        // The hop ran out by itself: nothing to settle, no wiggle.
        bounce_.reset();
        return run();
    }
    const double residual = residualAt(t);
    const double reflectionResidual = bounce_->reflection ? bounce_->reflection->valueAt(t) : 0;
    bounce_.reset();
    if (s >= kNoAnimationSpeed) return run();
    double delay = 0;
    if (std::abs(residual) > 0.01) {
        Bounce settle;
        settle.icon = {residual, 0, t, kSettle / s, 1, 1, false, TimingCurve::easeIn()};
        if (hasReflection && std::abs(reflectionResidual) > 0.01) {
            settle.reflection = settle.icon;
            settle.reflection->from = reflectionResidual;
        }
        bounce_ = settle;
        delay = settle.icon.duration;
    }
    wiggle(position, delay);
}

void IconAttentionEffects::updateWiggleTrigger(int trigger, DockPosition position) {
    if (!lastWiggleTrigger_) {
        lastWiggleTrigger_ = trigger;
        return;
    }
    if (trigger == *lastWiggleTrigger_) return;
    lastWiggleTrigger_ = trigger;
    if (speed() >= kNoAnimationSpeed || (bounce_ && now() < bounce_->icon.end())) return;
    wiggle(position, 0);
}

void IconAttentionEffects::wiggle(DockPosition position, double delay) {
    const double s = speed();
    if (s >= kNoAnimationSpeed || !(bounds.width() > 0) || !(bounds.height() > 0)) return run();
    position_ = position;
    Wiggle w;
    w.angle = wiggleAngle(position);
    w.shift = wiggleShift(bounds, anchorPoint, position);
    w.begin = now() + std::max(delay, 0.0);
    w.speed = s;
    w.settle = kWiggleSpring.settlingTime();
    wiggle_ = w;
    run();
}

IconAttentionEffects::Sample IconAttentionEffects::sample() const {
    const double t = now();
    Sample out;
    out.horizontal = isHorizontal(position_);
    if (bounce_) {
        out.bounce = bounce_->icon.valueAt(t);
        if (bounce_->reflection) out.reflectionBounce = bounce_->reflection->valueAt(t);
    }
    if (wiggle_) {
        const double f = wiggle_->fraction(t);
        out.rotation = wiggle_->angle * f;
        out.wiggleShift = wiggle_->shift * f;
    }
    return out;
}

QTransform IconAttentionEffects::additiveTransform(const Sample& s) {
    const QPointF along = s.horizontal ? QPointF(0, s.bounce) : QPointF(s.bounce, 0);
    const QPointF shift = along + s.wiggleShift;
    QTransform rotation;
    rotation.rotateRadians(s.rotation);
    return rotation * QTransform::fromTranslate(shift.x(), shift.y());
}

void IconAttentionEffects::run() {
    tick();
    if (!bounce_ && !wiggle_) {
        frames_.stop();
        return;
    }
    // One frame stream for whatever runs; it ends with the last of them.
    const double until = std::max(bounce_ ? bounce_->icon.end() : 0.0, wiggle_ ? wiggle_->end() : 0.0);
    const double remaining = std::max(until - now(), 0.0);
    frames_.start(seconds(remaining), [](double t) { return t; }, [this](double) { tick(); },
                  [this] {
                      bounce_.reset();
                      wiggle_.reset();
                      if (onChanged) onChanged();
                  });
}

void IconAttentionEffects::tick() {
    const double t = now();
    // Finished animations leave, as completed layer animations do.
    if (bounce_ && t >= bounce_->icon.end()) bounce_.reset();
    if (wiggle_ && t >= wiggle_->end()) wiggle_.reset();
    if (onChanged) onChanged();
}

}  // namespace varomint
