#pragma once

#include "Platform/exec/Queue.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Executor;

// A serial queue on a thread of its own, with its own deadline heap. Delays are waited on the
// monotonic clock.
class RealSerialQueue final : public Queue {
public:
    RealSerialQueue(Executor& owner, QString label);
    ~RealSerialQueue() override;
    RealSerialQueue(const RealSerialQueue&) = delete;
    RealSerialQueue& operator=(const RealSerialQueue&) = delete;

    QString label() const override { return label_; }
    bool isSerial() const override { return true; }
    bool isCurrent() const override;
    void post(Fn work) override;
    void sync(Fn work) override;
    WorkItem postAfter(Duration delay, Fn work, Duration leeway = {}) override;
    WorkItem postAfterContinuous(Duration delay, Fn work, Duration leeway = {}) override;
    const Clock& clock() const override;
    Executor* executor() const override { return &owner_; }

    // Runs `work` at `deadline` unless `item` is cancelled first.
    void postAt(std::chrono::steady_clock::time_point deadline, Fn work, std::shared_ptr<WorkItem::State> item);
    // Drops pending work, lets running work finish and joins the thread. Later posts are dropped.
    void stop();

private:
    struct Timed {
        std::chrono::steady_clock::time_point deadline;
        std::uint64_t seq;
        Fn work;
        std::shared_ptr<WorkItem::State> item;
    };
    struct Later {
        bool operator()(const Timed& a, const Timed& b) const {
            return a.deadline != b.deadline ? a.deadline > b.deadline : a.seq > b.seq;
        }
    };
    struct Ready {
        Fn work;
        std::shared_ptr<WorkItem::State> item;
    };

    void loop();

    Executor& owner_;
    const QString label_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Ready> ready_;
    std::vector<Timed> timed_;
    std::uint64_t nextSeq_ = 0;
    bool stopping_ = false;
    std::mutex joinMutex_;  // stop() may come from shutdown and a late serial() at once
    std::thread thread_;
};

}  // namespace platform
