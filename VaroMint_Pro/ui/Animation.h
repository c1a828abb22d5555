#pragma once

#include "Platform/core/Types.h"
#include "VaroMint_Pro/ui/FrameBeat.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// One running animation of a value from 0 to 1, driven by frames on the platform's main queue
// (on the display's beat, on uptime), so tests move it with virtual time. Main thread only.
class Animation {
public:
    using Step = std::function<void(double progress)>;  // eased progress, 1 at the end
    using Ease = std::function<double(double linear)>;
    static constexpr platform::Duration kFrameInterval = frame_beat::kInterval;

    explicit Animation(platform::Platform& platform);
    Animation();
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Replaces a running animation (which stops where it is, without its done). A duration of 0
    // or less takes the final step and runs done at once.
    void start(platform::Duration duration, Ease ease, Step step, std::function<void()> done = {});
    void start(platform::Duration duration, TimingCurve curve, Step step, std::function<void()> done = {});
    // A spring runs until it settles.
    void start(SpringCurve spring, Step step, std::function<void()> done = {});
    // Leaves the value where it is; done does not run.
    void stop();
    bool isRunning() const;

private:
    struct State;
    void scheduleFrame();

    platform::Platform& platform_;
    std::shared_ptr<State> state_;
};

// The spring of a change that names no animation of its own: the usual default of spring
// animations, a 0.55 s response without overshoot.
inline constexpr SpringCurve kDefaultSpring{0.55, 1.0};

// The duration of an animation built with `base` at the global animation speed `speed`: empty
// when it must not animate (3.99 or more), base at exactly 1, else base / speed.
std::optional<platform::Duration> scaledAnimationDuration(platform::Duration base, double speed);

// A spring at the global animation speed `speed`: its response scaled as a duration is; empty
// when it must not animate.
std::optional<SpringCurve> scaledSpring(SpringCurve spring, double speed);

// The current "globalAnimationSpeed", read each time.
double currentAnimationSpeed();

// Moves `value` to `target` on a spring at the animation speed (the global one when none is
// given); at once where the speed allows no animation.
void springTo(Animation& animation, SpringCurve spring, double& value, double target,
              const std::function<void()>& changed, std::function<void()> done = {},
              std::optional<double> speed = std::nullopt);
// The same along a timing curve of `duration`.
void curveTo(Animation& animation, platform::Duration duration, TimingCurve curve, double& value, double target,
             const std::function<void()>& changed, std::function<void()> done = {});

// Seconds as a platform duration.
constexpr platform::Duration seconds(double s) {
    return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(s));
}

}  // namespace varomint
