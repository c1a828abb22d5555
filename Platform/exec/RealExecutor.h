#pragma once

#include "Platform/exec/BeforeWaitingObservers.h"
#include "Platform/exec/Constants.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskFrames.h"

#include <QMetaObject>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

class RealGlobalQueue;
class RealMainQueue;
class RealSerialQueue;

// Queues on real threads: main on the GUI thread, each serial queue on a thread of its own, the
// global queues on one thread pool per QoS, sized to its work, whose idle threads end. Build,
// shut down and destroy it on the GUI thread.
class RealExecutor final : public Executor {
public:
    explicit RealExecutor(const Clock& clock);
    ~RealExecutor() override;
    RealExecutor(const RealExecutor&) = delete;
    RealExecutor& operator=(const RealExecutor&) = delete;

    Queue& main() override;
    Queue& global(QoS qos = QoS::defaultQoS) override;
    Queue& serial(const QString& label, QoS qos = QoS::defaultQoS) override;
    Queue* currentQueue() const override;
    const Clock& clock() const override { return clock_; }
    // Run when the GUI thread's event loop is about to block.
    Subscription addBeforeWaitingObserver(int order, Fn observer) override;
    void shutdown() override;
    TaskFrames* taskFrames() override { return &frames_; }
    // Logged, and kept (the first ones) for inspection.
    void reportViolation(const QString& what) override;
    QStringList violations() const;

private:
    const Clock& clock_;
    TaskFrames frames_;
    std::unique_ptr<RealMainQueue> main_;
    std::unique_ptr<RealSerialQueue> timers_;
    std::array<std::unique_ptr<RealGlobalQueue>, kQoSCount> globals_;

    mutable std::mutex mutex_;
    std::map<QString, std::unique_ptr<RealSerialQueue>> serials_;
    bool stopped_ = false;
    QStringList violations_;
    // GUI thread only.
    BeforeWaitingObservers beforeWaiting_;
    QMetaObject::Connection waitHook_;
};

}  // namespace platform
