#include "Platform/exec/detail/Suspension.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/detail/CancelNode.h"

#include <QDebug>

namespace platform::detail {

void Suspension::arm(std::coroutine_handle<> handle, Queue& queue) {
    std::lock_guard lock(mutex_);
    handle_ = handle;
    queue_ = &queue;
}

void Suspension::watch(const std::shared_ptr<CancelNode>& node) {
    if (!node) return;
    // Not under the lock: on a cancelled node the hook runs inline and takes it.
    const std::uint64_t hook = node->addHook([self = shared_from_this()] { self->cancelRequested(); });
    std::lock_guard lock(mutex_);
    node_ = node;
    hook_ = hook;
}

void Suspension::unwatch() {
    std::shared_ptr<CancelNode> node;
    std::uint64_t hook = 0;
    {
        std::lock_guard lock(mutex_);
        node = node_.lock();
        hook = std::exchange(hook_, 0);
        node_.reset();
    }
    if (node) node->removeHook(hook);
}

bool Suspension::tryResolve(Outcome outcome) noexcept {
    int expected = kPending;
    return outcome_.compare_exchange_strong(expected, outcome, std::memory_order_acq_rel);
}

bool Suspension::frameGone() const {
    std::lock_guard lock(mutex_);
    return frameGone_;
}

void Suspension::resumeLater() {
    std::lock_guard lock(mutex_);
    // Under the lock, so teardown cannot destroy the frame (and its queue) between check and post.
    if (frameGone_ || !queue_) return;
    queue_->post([self = shared_from_this(), handle = handle_] {
        if (!self->frameGone()) handle.resume();
    });
}

void Suspension::resumeHere() {
    std::coroutine_handle<> handle;
    {
        std::lock_guard lock(mutex_);
        if (frameGone_ || !handle_) return;
        handle = handle_;
    }
    handle.resume();
}

void Suspension::detachFrame() {
    {
        std::lock_guard lock(mutex_);
        frameGone_ = true;
    }
    unwatch();
}

void Suspension::report(const QString& what) {
    std::lock_guard lock(mutex_);
    if (frameGone_) return;
    if (Executor* executor = queue_ ? queue_->executor() : nullptr)
        executor->reportViolation(what);
    else
        qWarning().noquote() << "executor:" << what;
}

void Suspension::cancelRequested() {
    if (!tryResolve(kCancelled)) return;
    onCancelled();
    resumeLater();
}

}  // namespace platform::detail
