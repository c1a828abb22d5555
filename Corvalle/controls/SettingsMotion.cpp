#include "Corvalle/controls/SettingsMotion.h"

#include <QWidget>

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <cmath>

namespace corvalle {

namespace {
// Close enough to rest that no pixel would change.
constexpr double kRestDistance = 1e-3;
constexpr double kRestSpeed = 1e-2;

platform::Duration uptime() { return platform::Platform::current().clock().uptime(); }
}  // namespace

SettingsMotion::SettingsMotion(double value, std::function<void()> changed)
    : value_(value), target_(value), changed_(std::move(changed)) {}

SettingsMotion::~SettingsMotion() { frame_.cancel(); }

double SettingsTimingCurve::value(double t) const {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // x(u) rises steadily for control points inside the unit square; find u for t by bisection.
    const auto bezier = [](double u, double p1, double p2) { return 3 * (1 - u) * (1 - u) * u * p1 + 3 * (1 - u) * u * u * p2 + u * u * u; };
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (bezier(mid, x1, x2) < t ? lo : hi) = mid;
    }
    return bezier((lo + hi) / 2, y1, y2);
}

void SettingsMotion::easeTo(double target, platform::Duration duration, SettingsTimingCurve curve) {
    if (duration <= platform::Duration::zero()) {
        jumpTo(target);
        return;
    }
    const platform::Duration now = uptime();
    velocity_ = 0;
    endsAt_.reset();
    ease_ = Ease{value_, now, duration, curve};
    target_ = target;
    if (!moving_) {
        moving_ = true;
        last_ = now;
        scheduleFrame();
    }
}

void SettingsMotion::animateTo(double target, SettingsSpring spring, std::optional<platform::Duration> cutoff) {
    ease_.reset();
    target_ = target;
    spring_ = spring;
    const platform::Duration now = uptime();
    endsAt_ = cutoff ? std::optional(now + *cutoff) : std::nullopt;
    if (value_ == target_ && velocity_ == 0) {
        frame_.cancel();
        moving_ = false;
        return;
    }
    if (!moving_) {
        moving_ = true;
        last_ = now;
        scheduleFrame();
    }
}

void SettingsMotion::moveTo(double target, SettingsSpring spring, const QWidget& shown) {
    if (shown.isVisible()) animateTo(target, spring);
    else jumpTo(target);
}

void SettingsMotion::jumpTo(double target) {
    target_ = target;
    const bool changed = value_ != target;
    settle();
    if (changed && changed_) changed_();
}

void SettingsMotion::restartFrom(double value) {
    frame_.cancel();
    ease_.reset();
    moving_ = false;
    velocity_ = 0;
    value_ = value;
    target_ = value;
}

void SettingsMotion::settle() {
    frame_.cancel();
    ease_.reset();
    moving_ = false;
    velocity_ = 0;
    value_ = target_;
}

void SettingsMotion::scheduleFrame() {
    frame_ = platform::Platform::current().executor().main().postAfter(kFrameInterval, [this] { frame(); });
}

void SettingsMotion::frame() {
    const platform::Duration now = uptime();
    if (ease_) {
        const double t = std::chrono::duration<double>(now - ease_->start) / std::chrono::duration<double>(ease_->duration);
        value_ = ease_->from + (target_ - ease_->from) * ease_->curve.value(t);
        if (t >= 1) settle();
        else scheduleFrame();
        if (changed_) changed_();
        return;
    }
    double offset = value_ - target_;
    spring_.advance(offset, velocity_, std::chrono::duration<double>(now - last_).count());
    last_ = now;
    value_ = target_ + offset;
    const double scale = std::max(1.0, std::abs(target_));
    if ((endsAt_ && now >= *endsAt_) ||
        (std::abs(offset) < kRestDistance * scale && std::abs(velocity_) < kRestSpeed * scale))
        settle();
    else
        scheduleFrame();
    if (changed_) changed_();
}

}  // namespace corvalle
