#include "Platform/exec/Timer.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/WorkItem.h"

#include <algorithm>
#include <mutex>

namespace platform {

struct Timer::State : std::enable_shared_from_this<Timer::State> {
    Queue* queue = nullptr;
    Duration interval{};
    Duration tolerance{};

    std::mutex mutex;
    bool valid = true;
    Duration deadline{};  // on the continuous clock
    WorkItem pending;
    std::shared_ptr<Fn> work;

    void arm() {
        const Duration delay = std::max(deadline - queue->clock().continuous(), Duration::zero());
        // The pending item holds the timer until it fires, as the run loop holds its timers.
        pending = queue->postAfterContinuous(delay, [self = shared_from_this()] { self->fire(); }, tolerance);
    }

    void fire() {
        std::shared_ptr<Fn> run;
        {
            std::lock_guard lock(mutex);
            if (!valid) return;
            run = work;
            if (interval > Duration::zero()) {
                // Fires missed while the queue was busy collapse into this one.
                const Duration now = queue->clock().continuous();
                do deadline += interval;
                while (deadline <= now);
                arm();
            } else {
                valid = false;
                work.reset();
                pending = {};
            }
        }
        if (run) (*run)();
    }
};

Timer Timer::schedule(Queue& queue, const QDateTime& fire, Duration interval, Duration tolerance, Fn work) {
    auto state = std::make_shared<State>();
    state->queue = &queue;
    state->interval = std::max(interval, Duration::zero());
    state->tolerance = std::max(tolerance, Duration::zero());
    state->work = std::make_shared<Fn>(std::move(work));
    // The fire date becomes a continuous deadline now, so a later change of the wall clock
    // moves no timer.
    const Clock& clock = queue.clock();
    const Duration untilFire = std::chrono::milliseconds(std::max<qint64>(0, clock.now().msecsTo(fire)));
    {
        std::lock_guard lock(state->mutex);
        state->deadline = clock.continuous() + untilFire;
        state->arm();
    }
    Timer timer;
    timer.state_ = std::move(state);
    return timer;
}

void Timer::invalidate() {
    if (!state_) return;
    std::shared_ptr<Fn> released;
    {
        std::lock_guard lock(state_->mutex);
        state_->valid = false;
        state_->pending.cancel();
        state_->pending = {};
        released = std::move(state_->work);
    }
    // Released outside the lock: the work may own things whose teardown touches this timer.
}

bool Timer::isValid() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->valid;
}

}  // namespace platform
