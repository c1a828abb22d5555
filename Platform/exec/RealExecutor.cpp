#include "Platform/exec/RealExecutor.h"

#include "Platform/exec/RealGlobalQueue.h"
#include "Platform/exec/RealMainQueue.h"
#include "Platform/exec/RealSerialQueue.h"
#include "Platform/exec/detail/RunningQueue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>

#include <vector>

namespace platform {

namespace {
constexpr qsizetype kKeptViolations = 100;
const QString kTimersLabel = QStringLiteral("platform.exec.timers");

// Each pool is as wide as its work: the user-initiated one runs window discovery and the
// per-item look-ups beside one another; utility work (file moves, menu reads) may block a while,
// so one more thread keeps a second item moving; the rest see a handful of short items.
int poolWidth(QoS qos) {
    switch (qos) {
    case QoS::userInitiated: return 4;
    case QoS::utility:
    case QoS::defaultQoS: return 2;
    case QoS::background:
    case QoS::userInteractive: return 1;
    }
    return 1;
}
}  // namespace

RealExecutor::RealExecutor(const Clock& clock)
    : clock_(clock),
      main_(std::make_unique<RealMainQueue>(*this)),
      timers_(std::make_unique<RealSerialQueue>(*this, kTimersLabel)) {
    for (int i = 0; i < kQoSCount; ++i)
        globals_[i] = std::make_unique<RealGlobalQueue>(*this, QString(globalQueueLabel(QoS(i))), *timers_,
                                                        poolWidth(QoS(i)), kIdleThreadExpiry);
}

RealExecutor::~RealExecutor() {
    shutdown();
    // Tasks spawned after shutdown never started; their frames go while the queues still exist.
    frames_.destroyAll();
}

Queue& RealExecutor::main() { return *main_; }

Queue& RealExecutor::global(QoS qos) { return *globals_[qosIndex(qos)]; }

Queue& RealExecutor::serial(const QString& label, QoS) {
    std::lock_guard lock(mutex_);
    auto& slot = serials_[label];
    if (!slot) {
        slot = std::make_unique<RealSerialQueue>(*this, label);
        // A queue asked for after shutdown never runs; the earlier ones are shutdown's to stop.
        if (stopped_) slot->stop();
    }
    return *slot;
}

Queue* RealExecutor::currentQueue() const {
    if (Queue* running = detail::RunningQueue::current()) return running;
    return main_->isCurrent() ? main_.get() : nullptr;
}

Subscription RealExecutor::addBeforeWaitingObserver(int order, Fn observer) {
    if (!waitHook_) {
        QAbstractEventDispatcher* dispatcher =
            QCoreApplication::instance() ? QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())
                                         : nullptr;
        if (dispatcher)
            waitHook_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                         [this] { beforeWaiting_.run(); });
    }
    return beforeWaiting_.add(order, std::move(observer));
}

void RealExecutor::shutdown() {
    QObject::disconnect(waitHook_);
    std::vector<RealSerialQueue*> serials;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        for (auto& [label, queue] : serials_) serials.push_back(queue.get());
    }
    // Main first: dropping its work releases any serial thread blocked in a sync onto it.
    main_->stop();
    for (RealSerialQueue* queue : serials) queue->stop();
    timers_->stop();
    for (auto& queue : globals_) queue->stop();
    // Every thread has stopped, so no resumption can race with destroying the frames.
    frames_.destroyAll();
}

void RealExecutor::reportViolation(const QString& what) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        if (violations_.size() < kKeptViolations) violations_.append(what);
    }
    qCritical().noquote() << "executor:" << what;
}

QStringList RealExecutor::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

}  // namespace platform
