#include "Platform/exec/RealGlobalQueue.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/RealSerialQueue.h"
#include "Platform/exec/detail/RunningQueue.h"
#include "Platform/exec/ThreadName.h"

#include <QThreadPool>

#include <algorithm>

namespace platform {

RealGlobalQueue::RealGlobalQueue(Executor& owner, QString label, RealSerialQueue& timers, int maxThreads,
                                 std::chrono::milliseconds idleExpiry)
    : owner_(owner), label_(std::move(label)), timers_(timers), pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(std::max(1, maxThreads));
    pool_->setExpiryTimeout(int(idleExpiry.count()));
}

RealGlobalQueue::~RealGlobalQueue() { stop(); }

bool RealGlobalQueue::isCurrent() const { return detail::RunningQueue::current() == this; }

const Clock& RealGlobalQueue::clock() const { return owner_.clock(); }

void RealGlobalQueue::post(Fn work) { start(std::move(work), nullptr); }

void RealGlobalQueue::start(Fn work, std::shared_ptr<WorkItem::State> item) {
    // QThreadPool wants a copyable callable.
    auto shared = std::make_shared<Fn>(std::move(work));
    std::lock_guard lock(startMutex_);
    if (stopped_) return;
    pool_->start([this, shared, item = std::move(item)] {
        if (item && item->cancelled.load(std::memory_order_acquire)) return;
        nameCurrentThread(label_);
        detail::RunningQueue running(this);
        (*shared)();
    });
}

void RealGlobalQueue::sync(Fn work) {
    detail::RunningQueue running(this);
    work();
}

WorkItem RealGlobalQueue::postAfter(Duration delay, Fn work, Duration) {
    auto item = std::make_shared<WorkItem::State>();
    auto shared = std::make_shared<Fn>(std::move(work));
    timers_.postAt(std::chrono::steady_clock::now() + std::max(delay, Duration::zero()),
                   [this, shared, item] { start(std::move(*shared), item); }, item);
    return WorkItem(item);
}

WorkItem RealGlobalQueue::postAfterContinuous(Duration delay, Fn work, Duration leeway) {
    return postAfter(delay, std::move(work), leeway);
}

void RealGlobalQueue::stop() {
    {
        std::lock_guard lock(startMutex_);
        stopped_ = true;
    }
    pool_->clear();
    pool_->waitForDone();
}

}  // namespace platform
