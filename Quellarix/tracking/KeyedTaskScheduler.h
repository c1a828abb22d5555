#pragma once

#include "Platform/core/Platform.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Queue;
}

namespace quellarix {

// The tracker's keyed schedulers. Debounce: every call queues its operation under the key and
// restarts the key's wait; once no call came for the interval, the queued operations run in
// call order. Coalesce: the first call starts a cycle that waits the interval and runs its
// operation once; calls during the cycle only ask for one more cycle of that same operation.
// Tasks run on the shared global queue after one pass through `passQueue` (the tracker's
// "com.quellarix.ax"). An operation that has started always runs to its end: cancelling a
// wait never reaches into it. Callable from any thread.
class KeyedTaskScheduler {
public:
    // An asynchronous operation with no arguments and no result. It is called once per run;
    // a coalesced one may be called again for a follow-up cycle.
    using Operation = std::function<platform::Task<void>()>;

    explicit KeyedTaskScheduler(platform::Queue& passQueue,
                                platform::Platform& platform = platform::Platform::current());
    // Cancels every wait; operations already running finish.
    ~KeyedTaskScheduler();
    KeyedTaskScheduler(const KeyedTaskScheduler&) = delete;
    KeyedTaskScheduler& operator=(const KeyedTaskScheduler&) = delete;

    void debounce(const QString& key, platform::Duration interval, Operation operation);
    void coalesce(const QString& key, platform::Duration interval, Operation operation);

    // Cancels every debounce wait and drops the operations queued under every key.
    void cancelDebouncedTasks();
    // Drops follow-up requests and cancels every coalesce cycle.
    void cancelCoalescedTasks();
    // Both, as wake recovery and the tracker's stop do.
    void reset();

private:
    struct State;
    static void startDebounce(const std::shared_ptr<State>& state, const QString& key, platform::Duration interval);
    static void startCoalesce(const std::shared_ptr<State>& state, const QString& key, platform::Duration interval,
                              std::shared_ptr<const Operation> operation);
    static platform::Task<void> debounceBody(std::shared_ptr<State> state, QString key, std::uint64_t generation,
                                             platform::Duration interval);
    static platform::Task<void> coalesceBody(std::shared_ptr<State> state, QString key, std::uint64_t cycle,
                                             platform::Duration interval, std::shared_ptr<const Operation> operation);
    static platform::Task<void> runToEnd(std::shared_ptr<State> state, std::shared_ptr<const Operation> operation);

    std::shared_ptr<State> state_;
};

}  // namespace quellarix
