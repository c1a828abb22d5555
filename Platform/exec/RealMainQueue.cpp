#include "Platform/exec/RealMainQueue.h"

#include "Platform/exec/Constants.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/detail/SyncGate.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace platform {

namespace {
using std::chrono::steady_clock;

QThread* guiThread() {
    auto* app = QCoreApplication::instance();
    return app ? app->thread() : nullptr;
}
}  // namespace

RealMainQueue::RealMainQueue(Executor& owner) : owner_(owner), receiver_(std::make_unique<QObject>()) {
    if (QThread* gui = guiThread(); gui && receiver_->thread() != gui) receiver_->moveToThread(gui);
    timer_ = new QTimer(receiver_.get());
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, receiver_.get(), [this] { fireDue(); });
}

RealMainQueue::~RealMainQueue() {
    stop();
    // Deleting the receiver also discards any wake still queued for it.
    receiver_.reset();
}

QString RealMainQueue::label() const { return QString(kMainQueueLabel); }

bool RealMainQueue::isCurrent() const { return QThread::currentThread() == receiver_->thread(); }

const Clock& RealMainQueue::clock() const { return owner_.clock(); }

void RealMainQueue::post(Fn work) { enqueue(Ready{std::move(work), nullptr}); }

void RealMainQueue::enqueue(Ready ready) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;  // `ready` is destroyed outside the lock
        ready_.push_back(std::move(ready));
        wake = !std::exchange(wakePending_, true);
    }
    if (wake) QMetaObject::invokeMethod(receiver_.get(), [this] { drain(); }, Qt::QueuedConnection);
}

void RealMainQueue::drain() {
    std::deque<Ready> batch;
    {
        std::lock_guard lock(mutex_);
        wakePending_ = false;
        batch.swap(ready_);
    }
    // Work posted while the batch runs waits for the next wake, so Qt's events interleave.
    while (!batch.empty()) {
        Ready next = std::move(batch.front());
        batch.pop_front();
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
        }
        if (!next.item || !next.item->cancelled.load(std::memory_order_acquire)) next.work();
    }
}

void RealMainQueue::sync(Fn work) {
    if (isCurrent()) {
        // On the system this deadlocks; report it and run the work so the caller can go on.
        owner_.reportViolation(QStringLiteral("sync onto \"%1\" from its own queue").arg(label()));
        work();
        return;
    }
    auto gate = std::make_shared<detail::SyncGate>();
    post(detail::SyncGate::wrap(gate, std::move(work)));
    gate->wait();
}

WorkItem RealMainQueue::postAfter(Duration delay, Fn work, Duration) {
    auto item = std::make_shared<WorkItem::State>();
    Timed timed{steady_clock::now() + std::max(delay, Duration::zero()), 0, std::make_shared<Fn>(std::move(work)), item};
    if (isCurrent()) {
        addTimed(std::move(timed));
    } else {
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return WorkItem(item);
        }
        QMetaObject::invokeMethod(
            receiver_.get(), [this, timed] { addTimed(timed); }, Qt::QueuedConnection);
    }
    return WorkItem(item);
}

WorkItem RealMainQueue::postAfterContinuous(Duration delay, Fn work, Duration leeway) {
    // Waits count system sleep only once real waits are sleep-aware; until then, monotonic.
    return postAfter(delay, std::move(work), leeway);
}

void RealMainQueue::addTimed(Timed timed) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
    }
    timed.seq = nextSeq_++;
    timed_.push_back(std::move(timed));
    std::push_heap(timed_.begin(), timed_.end(), Later{});
    rearm();
}

void RealMainQueue::fireDue() {
    const auto now = steady_clock::now();
    std::vector<Ready> due;
    while (!timed_.empty() && timed_.front().deadline <= now) {
        std::pop_heap(timed_.begin(), timed_.end(), Later{});
        Timed next = std::move(timed_.back());
        timed_.pop_back();
        if (next.item->cancelled.load(std::memory_order_acquire)) continue;
        due.push_back(Ready{std::move(*next.work), std::move(next.item)});
    }
    // Armed before the work runs: work that spins a nested event loop still gets later deadlines.
    rearm();
    if (due.empty()) return;
    bool drainHere = false;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;  // `due` is destroyed outside the lock
        for (Ready& ready : due) ready_.push_back(std::move(ready));
        drainHere = !std::exchange(wakePending_, true);
    }
    // Nothing else is queued: the work runs in this timer event rather than after a second wake
    // of the event loop (a frame clock's tick would cost two passes of it otherwise).
    if (drainHere) drain();
}

void RealMainQueue::rearm() {
    while (!timed_.empty() && timed_.front().item->cancelled.load(std::memory_order_acquire)) {
        std::pop_heap(timed_.begin(), timed_.end(), Later{});
        timed_.pop_back();
    }
    if (timed_.empty()) {
        timer_->stop();
        return;
    }
    const auto remaining = timed_.front().deadline - steady_clock::now();
    // Rounded up, so the timer never fires before the deadline.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(std::max(remaining, steady_clock::duration::zero()));
    timer_->start(int(std::min<std::int64_t>(ms.count(), std::numeric_limits<int>::max())));
}

void RealMainQueue::stop() {
    std::deque<Ready> ready;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        ready.swap(ready_);
    }
    ready.clear();
    if (isCurrent()) {
        timer_->stop();
        timed_.clear();
    }
}

}  // namespace platform
