#pragma once

#include "Corvalle/controls/SettingsSpring.h"

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <functional>
#include <optional>

namespace corvalle {

// The standard ease-out curve (control points (0, 0) and (0.58, 1)) at `t` from 0 to 1.
double easeOut(double t);

// One value that moves to its target on a spring, in frames on the platform's main queue and
// measured on its uptime, so tests move it with virtual time. A new target mid-way keeps the
// velocity, so quick hovers in and out never jump. [main]
class SettingsMotion {
public:
    static constexpr platform::Duration kFrameInterval{16'666'667};

    explicit SettingsMotion(double value = 0, std::function<void()> changed = {});
    ~SettingsMotion();
    SettingsMotion(const SettingsMotion&) = delete;
    SettingsMotion& operator=(const SettingsMotion&) = delete;

    // Runs after every change of the value.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Springs to `target`; `cutoff`: the value lands on the target at that time even if the
    // spring has not settled.
    void animateTo(double target, SettingsSpring spring, std::optional<platform::Duration> cutoff = {});
    // Moves to `target` in `duration` along the standard ease-out curve, from rest.
    void easeTo(double target, platform::Duration duration);
    // Takes `target` at once and stops.
    void jumpTo(double target);
    // Starts again from `value` at rest.
    void restartFrom(double value);

    double value() const { return value_; }
    double target() const { return target_; }
    bool isMoving() const { return moving_; }

private:
    void scheduleFrame();
    void frame();
    void settle();

    double value_;
    double target_;
    double velocity_ = 0;
    bool moving_ = false;
    SettingsSpring spring_;
    platform::Duration last_{};
    std::optional<platform::Duration> endsAt_;
    // An eased move: where it began and when.
    struct Ease {
        double from;
        platform::Duration start;
        platform::Duration duration;
    };
    std::optional<Ease> ease_;
    platform::WorkItem frame_;
    std::function<void()> changed_;
};

}  // namespace corvalle
