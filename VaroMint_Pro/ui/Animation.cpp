#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <algorithm>

namespace varomint {

struct Animation::State {
    std::uint64_t generation = 0;
    bool running = false;
    platform::Duration startedAt{};
    platform::Duration duration{};
    Ease ease;
    Step step;
    std::function<void()> done;
    platform::WorkItem frame;
};

Animation::Animation(platform::Platform& platform) : platform_(platform), state_(std::make_shared<State>()) {}

Animation::Animation() : Animation(platform::Platform::current()) {}

Animation::~Animation() { stop(); }

void Animation::start(platform::Duration duration, Ease ease, Step step, std::function<void()> done) {
    stop();
    if (duration <= platform::Duration::zero()) {
        if (step) step(1);
        if (done) done();
        return;
    }
    State& s = *state_;
    ++s.generation;
    s.running = true;
    s.startedAt = platform_.clock().uptime();
    s.duration = duration;
    s.ease = std::move(ease);
    s.step = std::move(step);
    s.done = std::move(done);
    scheduleFrame();
}

void Animation::start(platform::Duration duration, TimingCurve curve, Step step, std::function<void()> done) {
    start(duration, [curve](double t) { return curve.value(t); }, std::move(step), std::move(done));
}

void Animation::start(SpringCurve spring, Step step, std::function<void()> done) {
    const double settle = spring.settlingTime();
    start(seconds(settle), [spring, settle](double t) { return t >= 1 ? 1.0 : spring.value(t * settle); },
          std::move(step), std::move(done));
}

void Animation::stop() {
    State& s = *state_;
    if (!s.running) return;
    s.running = false;
    ++s.generation;
    s.frame.cancel();
    s.step = {};
    s.ease = {};
    s.done = {};
}

bool Animation::isRunning() const { return state_->running; }

void Animation::scheduleFrame() {
    std::weak_ptr<State> weak = state_;
    const std::uint64_t generation = state_->generation;
    platform::Platform* platform = &platform_;
    const platform::Duration now = platform_.clock().uptime();
    state_->frame = platform_.executor().main().postAfter(frame_beat::next(now) - now, [weak, generation, platform, this] {
        const auto s = weak.lock();
        if (!s || !s->running || s->generation != generation) return;
        const platform::Duration elapsed = platform->clock().uptime() - s->startedAt;
        const double linear = std::clamp(double(elapsed.count()) / double(s->duration.count()), 0.0, 1.0);
        const double eased = linear >= 1 ? 1.0 : (s->ease ? s->ease(linear) : linear);
        // The step may stop or restart this animation.
        Step step = s->step;
        if (step) step(eased);
        if (!s->running || s->generation != generation) return;
        if (linear >= 1) {
            s->running = false;
            std::function<void()> done = std::move(s->done);
            s->step = {};
            s->ease = {};
            if (done) done();
            return;
        }
        scheduleFrame();
    });
}

std::optional<platform::Duration> scaledAnimationDuration(platform::Duration base, double speed) {
    const std::optional<double> scaled = varomint::scaledAnimationDuration(double(base.count()), speed);
    if (!scaled) return std::nullopt;
    return platform::Duration(std::int64_t(*scaled));
}

std::optional<SpringCurve> scaledSpring(SpringCurve spring, double speed) {
    const auto response = scaledAnimationDuration(seconds(spring.response()), speed);
    if (!response) return std::nullopt;
    return SpringCurve(double(response->count()) / 1e9, spring.dampingFraction());
}

void springTo(Animation& animation, SpringCurve spring, double& value, double target,
              const std::function<void()>& changed, std::function<void()> done, std::optional<double> speed) {
    const double from = value;
    const auto apply = [&value, from, target, changed](double p) {
        value = from + (target - from) * p;
        changed();
    };
    const std::optional<SpringCurve> scaled = scaledSpring(spring, speed.value_or(currentAnimationSpeed()));
    if (from == target || !scaled) {
        animation.stop();
        apply(1);
        if (done) done();
        return;
    }
    animation.start(*scaled, apply, std::move(done));
}

void curveTo(Animation& animation, platform::Duration duration, TimingCurve curve, double& value, double target,
             const std::function<void()>& changed, std::function<void()> done) {
    const double from = value;
    const auto apply = [&value, from, target, changed](double p) {
        value = from + (target - from) * p;
        changed();
    };
    const auto scaled = scaledAnimationDuration(duration, currentAnimationSpeed());
    if (from == target || !scaled) {
        animation.stop();
        apply(1);
        if (done) done();
        return;
    }
    animation.start(*scaled, curve, apply, std::move(done));
}

double currentAnimationSpeed() {
    return effectiveAnimationSpeed(Defaults::standard().get(SettingsKeys::globalAnimationSpeed()));
}

}  // namespace varomint
