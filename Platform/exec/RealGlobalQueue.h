#pragma once

#include "Platform/exec/Queue.h"

#include <chrono>
#include <memory>
#include <mutex>

class QThreadPool;

namespace platform {

class Executor;
class RealSerialQueue;

// A concurrent queue over a thread pool of its own, at most `maxThreads` wide; its threads end
// after `idleExpiry` without work and start again with the next. Delayed work waits on `timers`,
// a serial queue that only hands due items over to the pool.
class RealGlobalQueue final : public Queue {
public:
    RealGlobalQueue(Executor& owner, QString label, RealSerialQueue& timers, int maxThreads,
                    std::chrono::milliseconds idleExpiry);
    ~RealGlobalQueue() override;
    RealGlobalQueue(const RealGlobalQueue&) = delete;
    RealGlobalQueue& operator=(const RealGlobalQueue&) = delete;

    QString label() const override { return label_; }
    bool isSerial() const override { return false; }
    bool isCurrent() const override;
    void post(Fn work) override;
    // A concurrent queue runs synced work on the caller's thread, as the system does.
    void sync(Fn work) override;
    WorkItem postAfter(Duration delay, Fn work, Duration leeway = {}) override;
    WorkItem postAfterContinuous(Duration delay, Fn work, Duration leeway = {}) override;
    const Clock& clock() const override;
    Executor* executor() const override { return &owner_; }

    // Drops queued work and waits for running work. Later posts are dropped.
    void stop();

private:
    void start(Fn work, std::shared_ptr<WorkItem::State> item);

    Executor& owner_;
    const QString label_;
    RealSerialQueue& timers_;
    std::mutex startMutex_;
    bool stopped_ = false;
    std::unique_ptr<QThreadPool> pool_;
};

}  // namespace platform
