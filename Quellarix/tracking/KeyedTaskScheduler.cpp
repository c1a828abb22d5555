#include "Quellarix/tracking/KeyedTaskScheduler.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"

#include <QHash>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quellarix {

namespace {

struct QStringHash {
    std::size_t operator()(const QString& s) const noexcept { return qHash(s); }
};

template <typename V>
using KeyMap = std::unordered_map<QString, V, QStringHash>;

}  // namespace

// Shared with the running tasks, so a wait that outlives its call still finds its bookkeeping.
struct KeyedTaskScheduler::State {
    State(platform::Queue& pass, platform::Queue& tasks) : passQueue(pass), taskQueue(tasks) {}

    struct Debounced {
        platform::TaskHandle<> task;
        std::uint64_t generation = 0;
    };
    struct Coalesced {
        platform::TaskHandle<> task;
        std::uint64_t cycle = 0;
    };

    platform::Queue& passQueue;
    platform::Queue& taskQueue;

    std::mutex pendingLock;
    KeyMap<std::vector<Operation>> pendingOperations;

    std::atomic<std::uint64_t> debounceGeneration{0};

    std::mutex debouncedLock;
    KeyMap<Debounced> debouncedTasks;

    std::atomic<std::uint64_t> coalesceCycle{0};

    // Lock order: coalescedLock, then followUpLock.
    std::mutex coalescedLock;
    KeyMap<Coalesced> coalescedTasks;
    std::mutex followUpLock;
    std::unordered_set<QString, QStringHash> coalescedFollowUps;

    std::vector<Operation> takePending(const QString& key) {
        std::lock_guard lock(pendingLock);
        auto node = pendingOperations.extract(key);
        return node ? std::move(node.mapped()) : std::vector<Operation>{};
    }

    void endDebounce(const QString& key, std::uint64_t generation) {
        std::lock_guard lock(debouncedLock);
        const auto it = debouncedTasks.find(key);
        if (it != debouncedTasks.end() && it->second.generation == generation) debouncedTasks.erase(it);
    }

    // Ends the cycle when it is still the key's; true when a follow-up was asked for.
    bool endCycle(const QString& key, std::uint64_t cycle) {
        std::lock_guard lock(coalescedLock);
        const auto it = coalescedTasks.find(key);
        // A reset may have handed the key to a newer cycle meanwhile; its bookkeeping is not ours.
        if (it == coalescedTasks.end() || it->second.cycle != cycle) return false;
        coalescedTasks.erase(it);
        std::lock_guard followUps(followUpLock);
        return coalescedFollowUps.erase(key) > 0;
    }
};

KeyedTaskScheduler::KeyedTaskScheduler(platform::Queue& passQueue, platform::Platform& platform)
    : state_(std::make_shared<State>(passQueue, platform.executor().global())) {}

KeyedTaskScheduler::~KeyedTaskScheduler() { reset(); }

void KeyedTaskScheduler::debounce(const QString& key, platform::Duration interval, Operation operation) {
    {
        std::lock_guard lock(state_->pendingLock);
        state_->pendingOperations[key].push_back(std::move(operation));
    }
    startDebounce(state_, key, interval);
}

void KeyedTaskScheduler::startDebounce(const std::shared_ptr<State>& state, const QString& key,
                                       platform::Duration interval) {
    const std::uint64_t generation = state->debounceGeneration.fetch_add(1) + 1;
    platform::TaskHandle<> replaced;
    {
        std::lock_guard lock(state->debouncedLock);
        auto& entry = state->debouncedTasks[key];
        replaced = std::exchange(entry.task, {});
        // Spawned under the lock, so the task's cleanup cannot run before its entry exists.
        entry.task = platform::spawn(state->taskQueue, debounceBody(state, key, generation, interval));
        entry.generation = generation;
    }
    replaced.cancel();
}

platform::Task<void> KeyedTaskScheduler::debounceBody(std::shared_ptr<State> state, QString key,
                                                      std::uint64_t generation, platform::Duration interval) {
    auto slept = co_await platform::sleep(interval);
    if (!slept) {
        state->endDebounce(key, generation);
        co_return;
    }
    const bool cancelledBeforePass = co_await platform::isCancelled();
    if (cancelledBeforePass) {
        state->endDebounce(key, generation);
        co_return;
    }
    co_await platform::passThrough(state->passQueue);
    const bool cancelledAfterPass = co_await platform::isCancelled();
    if (cancelledAfterPass) {
        state->endDebounce(key, generation);
        co_return;
    }
    std::vector<Operation> operations = state->takePending(key);
    for (Operation& operation : operations) {
        co_await runToEnd(state, std::make_shared<const Operation>(std::move(operation)));
    }
    state->endDebounce(key, generation);
}

void KeyedTaskScheduler::coalesce(const QString& key, platform::Duration interval, Operation operation) {
    startCoalesce(state_, key, interval, std::make_shared<const Operation>(std::move(operation)));
}

void KeyedTaskScheduler::startCoalesce(const std::shared_ptr<State>& state, const QString& key,
                                       platform::Duration interval, std::shared_ptr<const Operation> operation) {
    std::lock_guard lock(state->coalescedLock);
    if (state->coalescedTasks.contains(key)) {
        std::lock_guard followUps(state->followUpLock);
        state->coalescedFollowUps.insert(key);
        return;
    }
    const std::uint64_t cycle = state->coalesceCycle.fetch_add(1) + 1;
    auto task = platform::spawn(state->taskQueue, coalesceBody(state, key, cycle, interval, std::move(operation)));
    state->coalescedTasks.emplace(key, State::Coalesced{std::move(task), cycle});
}

platform::Task<void> KeyedTaskScheduler::coalesceBody(std::shared_ptr<State> state, QString key, std::uint64_t cycle,
                                                      platform::Duration interval,
                                                      std::shared_ptr<const Operation> operation) {
    auto slept = co_await platform::sleep(interval);
    if (slept) {
        co_await platform::passThrough(state->passQueue);
        const bool cancelled = co_await platform::isCancelled();
        if (!cancelled) co_await runToEnd(state, operation);
    }
    const bool followUp = state->endCycle(key, cycle);
    const bool cancelled = co_await platform::isCancelled();
    if (followUp && !cancelled) startCoalesce(state, key, interval, std::move(operation));
}

// Runs the operation as a task of its own and waits for it, so that cancelling the waiting
// task (a newer call, a reset) never cuts a started operation short.
platform::Task<void> KeyedTaskScheduler::runToEnd(std::shared_ptr<State> state,
                                                  std::shared_ptr<const Operation> operation) {
    platform::TaskHandle<> run = platform::spawn(state->taskQueue, (*operation)());
    co_await run;
}

void KeyedTaskScheduler::cancelDebouncedTasks() {
    KeyMap<State::Debounced> tasks;
    {
        std::lock_guard lock(state_->debouncedLock);
        tasks.swap(state_->debouncedTasks);
    }
    {
        std::lock_guard lock(state_->pendingLock);
        state_->pendingOperations.clear();
    }
    for (const auto& [key, entry] : tasks) entry.task.cancel();
}

void KeyedTaskScheduler::cancelCoalescedTasks() {
    {
        std::lock_guard lock(state_->followUpLock);
        state_->coalescedFollowUps.clear();
    }
    KeyMap<State::Coalesced> tasks;
    {
        std::lock_guard lock(state_->coalescedLock);
        tasks.swap(state_->coalescedTasks);
    }
    for (const auto& [key, entry] : tasks) entry.task.cancel();
}

void KeyedTaskScheduler::reset() {
    cancelDebouncedTasks();
    cancelCoalescedTasks();
}

}  // namespace quellarix
