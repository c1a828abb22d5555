#pragma once

#include "Corvalle/controls/SettingsSpring.h"

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <functional>
#include <optional>

class QWidget;

namespace corvalle {

// A timing curve through (0, 0) and (1, 1) with two control points.
struct SettingsTimingCurve {
    double x1, y1, x2, y2;
    // The eased progress at `t` from 0 to 1.
    double value(double t) const;
};
inline constexpr SettingsTimingCurve kEaseIn{0.42, 0, 1, 1};
inline constexpr SettingsTimingCurve kEaseOut{0, 0, 0.58, 1};

// The standard ease-out curve at `t` from 0 to 1.
inline double easeOut(double t) { return kEaseOut.value(t); }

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
    // Springs to `target` while `shown` is on screen; off screen the value is there at once.
    void moveTo(double target, SettingsSpring spring, const QWidget& shown);
    // Moves to `target` in `duration` along `curve`, from rest.
    void easeTo(double target, platform::Duration duration, SettingsTimingCurve curve = kEaseOut);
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
        SettingsTimingCurve curve;
    };
    std::optional<Ease> ease_;
    platform::WorkItem frame_;
    std::function<void()> changed_;
};

}  // namespace corvalle
