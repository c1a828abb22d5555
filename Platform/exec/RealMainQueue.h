#pragma once

#include "Platform/exec/Queue.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QObject;
class QTimer;

namespace platform {

class Executor;

// The main queue: its own FIFO under a mutex, drained on the GUI thread after one queued wake
// (or, for delayed work falling due with nothing else queued, in the timer event itself).
// Delayed work hops to the GUI thread, which keeps the deadlines and one precise QTimer.
// Build it on the GUI thread, after the QCoreApplication.
class RealMainQueue final : public Queue {
public:
    explicit RealMainQueue(Executor& owner);
    ~RealMainQueue() override;
    RealMainQueue(const RealMainQueue&) = delete;
    RealMainQueue& operator=(const RealMainQueue&) = delete;

    QString label() const override;
    bool isSerial() const override { return true; }
    // True on the GUI thread.
    bool isCurrent() const override;
    void post(Fn work) override;
    void sync(Fn work) override;
    WorkItem postAfter(Duration delay, Fn work, Duration leeway = {}) override;
    WorkItem postAfterContinuous(Duration delay, Fn work, Duration leeway = {}) override;
    const Clock& clock() const override;
    Executor* executor() const override { return &owner_; }

    // Drops pending and delayed work; later posts are dropped. Call on the GUI thread.
    void stop();

private:
    struct Ready {
        Fn work;
        std::shared_ptr<WorkItem::State> item;
    };
    struct Timed {
        std::chrono::steady_clock::time_point deadline;
        std::uint64_t seq;
        std::shared_ptr<Fn> work;
        std::shared_ptr<WorkItem::State> item;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.deadline != b.deadline ? a.deadline > b.deadline : a.seq > b.seq;
        }
    };

    void enqueue(Ready ready);
    void drain();
    // GUI thread only.
    void addTimed(Timed timed);
    void fireDue();
    void rearm();

    Executor& owner_;
    std::unique_ptr<QObject> receiver_;
    QTimer* timer_ = nullptr;  // child of receiver_

    std::mutex mutex_;
    std::deque<Ready> ready_;
    bool wakePending_ = false;
    bool stopped_ = false;

    // GUI thread only.
    std::vector<Timed> timed_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace platform
