#include "Corvalle/controls/SettingsEdgeScrollTimer.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <chrono>

namespace corvalle {

namespace {
constexpr auto kTick = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr auto kWatchdog = std::chrono::milliseconds(500);
}  // namespace

struct SettingsEdgeScrollTimer::State {
    platform::Timer timer;
    std::function<void()> step;
    platform::Duration lastRefresh{};
};

SettingsEdgeScrollTimer::SettingsEdgeScrollTimer() : state_(std::make_shared<State>()) {}

// A timer left running would tick into a state nobody owns; it goes with the object.
SettingsEdgeScrollTimer::~SettingsEdgeScrollTimer() { stop(); }

void SettingsEdgeScrollTimer::start(std::function<void()> step) {
    platform::Platform& platform = platform::Platform::current();
    state_->step = std::move(step);
    state_->lastRefresh = platform.clock().uptime();
    if (state_->timer.isValid()) return;
    std::weak_ptr<State> weak = state_;
    const platform::Clock& clock = platform.clock();
    state_->timer = platform::Timer::schedule(platform.executor().main(), clock.now().addMSecs(17), kTick, {},
                                              [weak, &clock] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        if (clock.uptime() - state->lastRefresh > kWatchdog) {
            state->timer.invalidate();
            state->step = {};
            return;
        }
        if (state->step) state->step();
    });
}

void SettingsEdgeScrollTimer::stop() {
    state_->timer.invalidate();
    state_->timer = {};
    state_->step = {};
}

bool SettingsEdgeScrollTimer::isRunning() const { return state_->timer.isValid(); }

}  // namespace corvalle
