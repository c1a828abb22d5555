#pragma once

#include <QString>

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {
class Queue;
}

namespace platform::detail {

class CancelNode;

// One suspension of a task, shared by its awaiter and whoever may end it: a resume, a deadline,
// a cancellation. Exactly one of them wins (tryResolve); the winner posts the resumption onto
// the task's queue. When the frame is destroyed while suspended (executor teardown), later
// resolutions are inert.
class Suspension : public std::enable_shared_from_this<Suspension> {
public:
    enum Outcome : int { kPending = 0, kResumed = 1, kCancelled = 2, kTimedOut = 3 };

    Suspension() = default;
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;
    virtual ~Suspension() = default;

    // Records the waiting coroutine; call before anything can resolve the suspension.
    void arm(std::coroutine_handle<> handle, Queue& queue);
    // Follows the task's cancellation; when it is already cancelled, cancelRequested() runs now.
    void watch(const std::shared_ptr<CancelNode>& node);
    void unwatch();

    bool tryResolve(Outcome outcome) noexcept;
    Outcome outcome() const noexcept { return Outcome(outcome_.load(std::memory_order_acquire)); }

    // Posts the resumption onto the task's queue.
    void resumeLater();
    // Resumes at once; only from work already running on the task's queue.
    void resumeHere();
    // The awaiter is being destroyed, with its frame or after resuming.
    void detachFrame();
    // Reports a misuse to the task's executor (nothing once the frame is gone).
    void report(const QString& what);

protected:
    // Cancellation reached the waiting task. By default: resolve as cancelled, run
    // onCancelled() and resume the task.
    virtual void cancelRequested();
    virtual void onCancelled() {}

private:
    bool frameGone() const;

    std::atomic<int> outcome_{kPending};
    mutable std::mutex mutex_;
    bool frameGone_ = false;
    std::coroutine_handle<> handle_;
    Queue* queue_ = nullptr;
    std::weak_ptr<CancelNode> node_;
    std::uint64_t hook_ = 0;
};

}  // namespace platform::detail
