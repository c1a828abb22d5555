#include "Platform/exec/RealSerialQueue.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/detail/RunningQueue.h"
#include "Platform/exec/detail/SyncGate.h"
#include "Platform/exec/ThreadName.h"

#include <algorithm>

namespace platform {

RealSerialQueue::RealSerialQueue(Executor& owner, QString label)
    : owner_(owner), label_(std::move(label)), thread_([this] { loop(); }) {}

RealSerialQueue::~RealSerialQueue() { stop(); }

bool RealSerialQueue::isCurrent() const { return detail::RunningQueue::current() == this; }

const Clock& RealSerialQueue::clock() const { return owner_.clock(); }

void RealSerialQueue::post(Fn work) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        ready_.push_back(Ready{std::move(work), nullptr});
    }
    wake_.notify_one();
}

void RealSerialQueue::sync(Fn work) {
    if (isCurrent()) {
        // On the system this deadlocks; report it and run the work so the caller can go on.
        owner_.reportViolation(QStringLiteral("sync onto \"%1\" from its own queue").arg(label_));
        work();
        return;
    }
    auto gate = std::make_shared<detail::SyncGate>();
    post(detail::SyncGate::wrap(gate, std::move(work)));
    gate->wait();
}

WorkItem RealSerialQueue::postAfter(Duration delay, Fn work, Duration) {
    auto item = std::make_shared<WorkItem::State>();
    postAt(std::chrono::steady_clock::now() + std::max(delay, Duration::zero()), std::move(work), item);
    return WorkItem(item);
}

WorkItem RealSerialQueue::postAfterContinuous(Duration delay, Fn work, Duration leeway) {
    // Waits count system sleep only once real waits are sleep-aware; until then, monotonic.
    return postAfter(delay, std::move(work), leeway);
}

void RealSerialQueue::postAt(std::chrono::steady_clock::time_point deadline, Fn work,
                             std::shared_ptr<WorkItem::State> item) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        timed_.push_back(Timed{deadline, nextSeq_++, std::move(work), std::move(item)});
        std::push_heap(timed_.begin(), timed_.end(), Later{});
    }
    wake_.notify_one();
}

void RealSerialQueue::stop() {
    std::deque<Ready> ready;
    std::vector<Timed> timed;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        ready.swap(ready_);
        timed.swap(timed_);
    }
    wake_.notify_one();
    ready.clear();
    timed.clear();
    std::lock_guard joining(joinMutex_);
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void RealSerialQueue::loop() {
    nameCurrentThread(label_);
    detail::RunningQueue running(this);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = std::chrono::steady_clock::now();
        while (!timed_.empty() && timed_.front().deadline <= now) {
            std::pop_heap(timed_.begin(), timed_.end(), Later{});
            ready_.push_back(Ready{std::move(timed_.back().work), std::move(timed_.back().item)});
            timed_.pop_back();
        }
        if (ready_.empty()) {
            if (timed_.empty()) {
                wake_.wait(lock);
            } else {
                // A copy: posts while waiting may reallocate the heap.
                const auto deadline = timed_.front().deadline;
                wake_.wait_until(lock, deadline);
            }
            continue;
        }
        Ready next = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
        if (!next.item || !next.item->cancelled.load(std::memory_order_acquire)) next.work();
        next = Ready{};  // destroyed outside the lock
        lock.lock();
    }
}

}  // namespace platform
