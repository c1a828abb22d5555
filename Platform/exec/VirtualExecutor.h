#pragma once

#include "Platform/exec/BeforeWaitingObservers.h"
#include "Platform/exec/Constants.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskFrames.h"
#include "Platform/exec/WorkItem.h"

#include <QStringList>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class VirtualClock;

// Runs every queue on the driving thread (the one that built it), and only while that thread
// drives it. Work may be posted from any thread; it is ready at once and runs on the next drive.
// The lowest enqueue number across all queues runs first, so each queue stays FIFO. When the
// driver is not running work, the calling code counts as the main queue.
class VirtualExecutor final : public Executor {
public:
    explicit VirtualExecutor(VirtualClock& clock);
    ~VirtualExecutor() override;
    VirtualExecutor(const VirtualExecutor&) = delete;
    VirtualExecutor& operator=(const VirtualExecutor&) = delete;

    Queue& main() override;
    Queue& global(QoS qos = QoS::defaultQoS) override;
    Queue& serial(const QString& label, QoS qos = QoS::defaultQoS) override;
    Queue* currentQueue() const override;
    const Clock& clock() const override;
    // Run each time the ready work has run out, before the drive returns or moves time.
    Subscription addBeforeWaitingObserver(int order, Fn observer) override;
    void shutdown() override;
    TaskFrames* taskFrames() override { return &frames_; }
    void reportViolation(const QString& what) override;

    // Runs ready work, including work that comes due now, without moving time.
    void runUntilIdle();
    // Runs until idle, then jumps to the next due item, until `d` has passed on every clock.
    void advance(Duration d);
    // As advance, up to the uptime `t`.
    void advanceTo(Duration uptime);
    // The one real-time wait: drives posted work until `done` holds or `realTimeout` passes.
    bool waitForExternal(const std::function<bool()>& done, std::chrono::milliseconds realTimeout);

    // Double resumes, dropped continuations and bad syncs, in the order reported.
    QStringList violations() const;
    QStringList takeViolations();
    // True when neither ready nor delayed work is left (cancelled items do not count).
    bool isIdle() const;
    std::size_t pendingCount() const;
    // Spawned tasks that have not finished.
    std::size_t taskCount() const { return frames_.count(); }

private:
    class VirtualQueue;
    friend class VirtualQueue;
    enum class Timeline { uptime, continuous };

    struct Ready {
        std::uint64_t seq;
        VirtualQueue* queue;
        Fn work;
        std::shared_ptr<WorkItem::State> item;  // null for plain posts
    };
    // Delayed work and its work-item state in one allocation, so the heap moves small entries.
    struct Pending : WorkItem::State {
        Pending(VirtualQueue* q, Fn w) : queue(q), work(std::move(w)) {}
        VirtualQueue* queue;
        Fn work;
    };
    struct Delayed {
        std::int64_t deadline;
        std::uint64_t seq;
        std::shared_ptr<Pending> pending;
    };

    void enqueue(VirtualQueue& queue, Fn work);
    WorkItem enqueueAfter(VirtualQueue& queue, Timeline timeline, Duration delay, Fn work);
    void syncOnto(VirtualQueue& queue, Fn work);
    bool isRunning(const VirtualQueue& queue) const;
    bool onDriverThread() const { return std::this_thread::get_id() == driver_; }

    bool runOne();
    void run(VirtualQueue& queue, Fn& work);
    // Moves due delayed items to the ready list; cancelled ones go to `graveyard`.
    void promoteDueLocked(std::vector<Fn>& graveyard);
    // Time from now until the earliest live delayed item is due, if any.
    std::optional<Duration> untilNextDueLocked(std::vector<Fn>& graveyard);
    std::int64_t nowLocked(Timeline timeline) const;
    std::vector<Delayed>& heap(Timeline timeline) { return timeline == Timeline::uptime ? uptimeHeap_ : continuousHeap_; }

    VirtualClock& clock_;
    const std::thread::id driver_;
    TaskFrames frames_;

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::uint64_t nextSeq_ = 1;
    bool stopped_ = false;
    std::deque<Ready> ready_;
    std::vector<Delayed> uptimeHeap_;
    std::vector<Delayed> continuousHeap_;
    std::unique_ptr<VirtualQueue> main_;
    std::array<std::unique_ptr<VirtualQueue>, kQoSCount> globals_;
    std::map<QString, std::unique_ptr<VirtualQueue>> serials_;

    // Driver thread only: the queues whose work is running, innermost last.
    std::vector<VirtualQueue*> running_;
    BeforeWaitingObservers beforeWaiting_;

    mutable std::mutex violationsMutex_;
    QStringList violations_;
};

}  // namespace platform
