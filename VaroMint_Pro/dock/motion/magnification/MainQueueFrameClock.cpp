#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/WorkItem.h"

#include <algorithm>

namespace varomint {

struct MainQueueFrameClock::State {
    std::function<void()> tick;
    bool running = false;
    std::uint64_t generation = 0;
    platform::Duration deadline{};  // of the frame scheduled last
    platform::WorkItem next;
};

MainQueueFrameClock::MainQueueFrameClock(std::function<void()> tick) : state_(std::make_shared<State>()) {
    state_->tick = std::move(tick);
}

MainQueueFrameClock::~MainQueueFrameClock() {
    state_->running = false;
    state_->next.cancel();
}

void MainQueueFrameClock::start() {
    if (state_->running) return;
    state_->running = true;
    ++state_->generation;
    state_->deadline = frame_beat::at(platform::Platform::current().executor().main().clock().uptime());
    schedule(state_);
}

void MainQueueFrameClock::pause() {
    if (!state_->running) return;
    state_->running = false;
    ++state_->generation;
    state_->next.cancel();
}

bool MainQueueFrameClock::isPaused() const { return !state_->running; }

void MainQueueFrameClock::schedule(const std::shared_ptr<State>& state) {
    std::weak_ptr<State> weak = state;
    const std::uint64_t generation = state->generation;
    platform::Queue& main = platform::Platform::current().executor().main();
    // Frames keep to the display's beat: a tick that comes late (a busy queue, a timer's whole
    // milliseconds) moves neither the frames after it nor their number; frames missed are skipped.
    const platform::Duration now = main.clock().uptime();
    state->deadline = frame_beat::next(std::max(state->deadline, now));
    state->next = main.postAfter(state->deadline - now, [weak, generation] {
        const auto s = weak.lock();
        if (!s || !s->running || s->generation != generation) return;
        // Scheduled before the tick: a tick may pause, and a later start must not double frames.
        schedule(s);
        if (s->tick) s->tick();
    });
}

}  // namespace varomint
