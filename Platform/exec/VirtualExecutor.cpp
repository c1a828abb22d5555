#include "Platform/exec/VirtualExecutor.h"

#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"

#include <algorithm>

namespace platform {

namespace {

// A 4-ary min-heap on (deadline, seq): half the depth of a binary heap, so popping the next of
// many delayed items touches fewer cache lines.
constexpr std::size_t kArity = 4;

template <typename E>
bool earlier(const E& a, const E& b) {
    return a.deadline != b.deadline ? a.deadline < b.deadline : a.seq < b.seq;
}

template <typename E>
void heapPush(std::vector<E>& h, E entry) {
    std::size_t i = h.size();
    h.push_back(std::move(entry));
    while (i > 0) {
        const std::size_t parent = (i - 1) / kArity;
        if (!earlier(h[i], h[parent])) break;
        std::swap(h[i], h[parent]);
        i = parent;
    }
}

template <typename E>
E heapPop(std::vector<E>& h) {
    E top = std::move(h.front());
    E last = std::move(h.back());
    h.pop_back();
    if (h.empty()) return top;
    const std::size_t n = h.size();
    std::size_t i = 0;
    for (;;) {
        const std::size_t first = i * kArity + 1;
        if (first >= n) break;
        std::size_t best = first;
        for (std::size_t c = first + 1; c < std::min(first + kArity, n); ++c)
            if (earlier(h[c], h[best])) best = c;
        if (!earlier(h[best], last)) break;
        h[i] = std::move(h[best]);
        i = best;
    }
    h[i] = std::move(last);
    return top;
}

}  // namespace

class VirtualExecutor::VirtualQueue final : public Queue {
public:
    VirtualQueue(VirtualExecutor& owner, QString label, bool serial)
        : owner_(owner), label_(std::move(label)), serial_(serial) {}

    QString label() const override { return label_; }
    bool isSerial() const override { return serial_; }
    bool isCurrent() const override { return owner_.currentQueue() == this; }
    void post(Fn work) override { owner_.enqueue(*this, std::move(work)); }
    void sync(Fn work) override { owner_.syncOnto(*this, std::move(work)); }
    WorkItem postAfter(Duration delay, Fn work, Duration) override {
        return owner_.enqueueAfter(*this, Timeline::uptime, delay, std::move(work));
    }
    WorkItem postAfterContinuous(Duration delay, Fn work, Duration) override {
        return owner_.enqueueAfter(*this, Timeline::continuous, delay, std::move(work));
    }
    const Clock& clock() const override { return owner_.clock(); }
    Executor* executor() const override { return &owner_; }

private:
    VirtualExecutor& owner_;
    const QString label_;
    const bool serial_;
};

VirtualExecutor::VirtualExecutor(VirtualClock& clock) : clock_(clock), driver_(std::this_thread::get_id()) {
    main_ = std::make_unique<VirtualQueue>(*this, QString(kMainQueueLabel), true);
    for (int i = 0; i < kQoSCount; ++i)
        globals_[i] = std::make_unique<VirtualQueue>(*this, QString(globalQueueLabel(QoS(i))), false);
}

VirtualExecutor::~VirtualExecutor() { shutdown(); }

Queue& VirtualExecutor::main() { return *main_; }

Queue& VirtualExecutor::global(QoS qos) { return *globals_[qosIndex(qos)]; }

Queue& VirtualExecutor::serial(const QString& label, QoS) {
    std::lock_guard lock(mutex_);
    auto& slot = serials_[label];
    if (!slot) slot = std::make_unique<VirtualQueue>(*this, label, true);
    return *slot;
}

Queue* VirtualExecutor::currentQueue() const {
    if (!onDriverThread()) return nullptr;
    return running_.empty() ? main_.get() : running_.back();
}

const Clock& VirtualExecutor::clock() const { return clock_; }

void VirtualExecutor::shutdown() {
    std::deque<Ready> ready;
    std::vector<Delayed> uptime;
    std::vector<Delayed> continuous;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        ready.swap(ready_);
        uptime.swap(uptimeHeap_);
        continuous.swap(continuousHeap_);
    }
    // Dropped work first, so no pending resumption outlives the frames destroyed next. A
    // caller's WorkItem may keep a node alive, but not its work.
    ready.clear();
    for (auto* h : {&uptime, &continuous})
        for (auto& d : *h) Fn dropped = std::move(d.pending->work);
    uptime.clear();
    continuous.clear();
    frames_.destroyAll();
}

void VirtualExecutor::reportViolation(const QString& what) {
    {
        std::lock_guard lock(mutex_);
        // Teardown drops continuations on purpose; that is no misuse.
        if (stopped_) return;
    }
    std::lock_guard lock(violationsMutex_);
    violations_.append(what);
}

QStringList VirtualExecutor::violations() const {
    std::lock_guard lock(violationsMutex_);
    return violations_;
}

QStringList VirtualExecutor::takeViolations() {
    std::lock_guard lock(violationsMutex_);
    return std::exchange(violations_, {});
}

void VirtualExecutor::enqueue(VirtualQueue& queue, Fn work) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;  // `work` is destroyed outside the lock, on return
        ready_.push_back(Ready{nextSeq_++, &queue, std::move(work), nullptr});
    }
    posted_.notify_all();
}

WorkItem VirtualExecutor::enqueueAfter(VirtualQueue& queue, Timeline timeline, Duration delay, Fn work) {
    auto item = std::make_shared<Pending>(&queue, std::move(work));
    bool accepted = false;
    {
        std::lock_guard lock(mutex_);
        if (!stopped_) {
            auto& h = heap(timeline);
            const std::int64_t deadline = nowLocked(timeline) + std::max(delay, Duration::zero()).count();
            heapPush(h, Delayed{deadline, nextSeq_++, item});
            accepted = true;
        }
    }
    if (!accepted) {
        item->cancelled.store(true, std::memory_order_release);
        Fn dropped = std::move(item->work);
        return WorkItem(item);
    }
    posted_.notify_all();
    return WorkItem(item);
}

std::int64_t VirtualExecutor::nowLocked(Timeline timeline) const {
    return timeline == Timeline::uptime ? clock_.uptime().count() : clock_.continuous().count();
}

void VirtualExecutor::promoteDueLocked(std::vector<Fn>& graveyard) {
    const std::int64_t nowUp = nowLocked(Timeline::uptime);
    const std::int64_t nowCont = nowLocked(Timeline::continuous);
    for (;;) {
        const bool upDue = !uptimeHeap_.empty() && uptimeHeap_.front().deadline <= nowUp;
        const bool contDue = !continuousHeap_.empty() && continuousHeap_.front().deadline <= nowCont;
        if (!upDue && !contDue) return;
        // Of two due heads, the one overdue longer came due first.
        bool takeUp = upDue;
        if (upDue && contDue) {
            const auto& u = uptimeHeap_.front();
            const auto& c = continuousHeap_.front();
            const std::int64_t overdueU = nowUp - u.deadline;
            const std::int64_t overdueC = nowCont - c.deadline;
            takeUp = overdueU != overdueC ? overdueU > overdueC : u.seq < c.seq;
        }
        auto& h = takeUp ? uptimeHeap_ : continuousHeap_;
        std::shared_ptr<Pending> due = heapPop(h).pending;
        if (due->cancelled.load(std::memory_order_acquire)) {
            graveyard.push_back(std::move(due->work));
            continue;
        }
        Fn work = std::move(due->work);
        VirtualQueue* target = due->queue;
        ready_.push_back(Ready{nextSeq_++, target, std::move(work), std::move(due)});
    }
}

std::optional<Duration> VirtualExecutor::untilNextDueLocked(std::vector<Fn>& graveyard) {
    std::optional<Duration> best;
    for (Timeline timeline : {Timeline::uptime, Timeline::continuous}) {
        auto& h = heap(timeline);
        while (!h.empty() && h.front().pending->cancelled.load(std::memory_order_acquire)) {
            graveyard.push_back(std::move(heapPop(h).pending->work));
        }
        if (h.empty()) continue;
        const Duration until(std::max<std::int64_t>(0, h.front().deadline - nowLocked(timeline)));
        if (!best || until < *best) best = until;
    }
    return best;
}

bool VirtualExecutor::runOne() {
    Ready next;
    {
        std::vector<Fn> graveyard;
        std::unique_lock lock(mutex_);
        promoteDueLocked(graveyard);
        if (ready_.empty()) {
            lock.unlock();
            return false;
        }
        next = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
    }
    if (!next.item || !next.item->cancelled.load(std::memory_order_acquire)) run(*next.queue, next.work);
    return true;
}

void VirtualExecutor::run(VirtualQueue& queue, Fn& work) {
    running_.push_back(&queue);
    work();
    running_.pop_back();
}

void VirtualExecutor::runUntilIdle() {
    for (;;) {
        while (runOne()) {
        }
        // The main queue would wait now; what the observers post runs before it does.
        if (beforeWaiting_.isEmpty()) return;
        beforeWaiting_.run();
        if (!runOne()) return;
    }
}

Subscription VirtualExecutor::addBeforeWaitingObserver(int order, Fn observer) {
    return beforeWaiting_.add(order, std::move(observer));
}

void VirtualExecutor::advance(Duration d) { advanceTo(clock_.uptime() + std::max(d, Duration::zero())); }

void VirtualExecutor::advanceTo(Duration target) {
    for (;;) {
        runUntilIdle();
        std::optional<Duration> next;
        {
            std::vector<Fn> graveyard;
            std::unique_lock lock(mutex_);
            next = untilNextDueLocked(graveyard);
            lock.unlock();
        }
        const Duration remaining = std::max(target - clock_.uptime(), Duration::zero());
        if (!next || *next > remaining) {
            clock_.advance(remaining);
            runUntilIdle();
            return;
        }
        clock_.advance(*next);
    }
}

bool VirtualExecutor::isRunning(const VirtualQueue& queue) const {
    if (running_.empty()) return &queue == main_.get();
    return std::find(running_.begin(), running_.end(), &queue) != running_.end();
}

void VirtualExecutor::syncOnto(VirtualQueue& queue, Fn work) {
    if (!onDriverThread()) {
        reportViolation(QStringLiteral("sync onto \"%1\" from a foreign thread").arg(queue.label()));
        return;
    }
    if (isRunning(queue)) {
        // On the system this deadlocks; report it and run the work so the caller can go on.
        reportViolation(QStringLiteral("sync onto \"%1\" from its own queue").arg(queue.label()));
        run(queue, work);
        return;
    }
    std::uint64_t limit = 0;
    {
        std::lock_guard lock(mutex_);
        limit = nextSeq_;
    }
    // The target's earlier items run first, as the queue would have run them before this one.
    for (;;) {
        Ready earlier;
        {
            std::lock_guard lock(mutex_);
            auto it = std::find_if(ready_.begin(), ready_.end(),
                                   [&](const Ready& r) { return r.queue == &queue && r.seq < limit; });
            if (it == ready_.end()) break;
            earlier = std::move(*it);
            ready_.erase(it);
        }
        if (!earlier.item || !earlier.item->cancelled.load(std::memory_order_acquire)) run(queue, earlier.work);
    }
    run(queue, work);
}

bool VirtualExecutor::waitForExternal(const std::function<bool()>& done, std::chrono::milliseconds realTimeout) {
    using namespace std::chrono;
    // Sliced, so a condition changed by another thread without posting is seen too.
    constexpr milliseconds kSlice{5};
    const auto deadline = steady_clock::now() + realTimeout;
    for (;;) {
        runUntilIdle();
        if (done()) return true;
        if (steady_clock::now() >= deadline) return false;
        std::unique_lock lock(mutex_);
        posted_.wait_until(lock, std::min(deadline, steady_clock::now() + kSlice), [&] { return !ready_.empty(); });
    }
}

bool VirtualExecutor::isIdle() const { return pendingCount() == 0; }

std::size_t VirtualExecutor::pendingCount() const {
    std::lock_guard lock(mutex_);
    auto live = [](const auto& item) { return !item || !item->cancelled.load(std::memory_order_acquire); };
    std::size_t count = 0;
    for (const auto& r : ready_) count += live(r.item) ? 1 : 0;
    for (const auto& d : uptimeHeap_) count += live(d.pending) ? 1 : 0;
    for (const auto& d : continuousHeap_) count += live(d.pending) ? 1 : 0;
    return count;
}

}  // namespace platform
