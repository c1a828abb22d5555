#include "Corvalle/controls/SettingsMotion.h"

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

void SettingsMotion::animateTo(double target, SettingsSpring spring, std::optional<platform::Duration> cutoff) {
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

void SettingsMotion::jumpTo(double target) {
    target_ = target;
    const bool changed = value_ != target;
    settle();
    if (changed && changed_) changed_();
}

void SettingsMotion::restartFrom(double value) {
    frame_.cancel();
    moving_ = false;
    velocity_ = 0;
    value_ = value;
    target_ = value;
}

void SettingsMotion::settle() {
    frame_.cancel();
    moving_ = false;
    velocity_ = 0;
    value_ = target_;
}

void SettingsMotion::scheduleFrame() {
    frame_ = platform::Platform::current().executor().main().postAfter(kFrameInterval, [this] { frame(); });
}

void SettingsMotion::frame() {
    const platform::Duration now = uptime();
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
