#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

namespace platform {

class Clock;
class Queue;
class TaskFrames;

// Owns every queue of the process. Queues live as long as the executor.
class Executor {
public:
    virtual ~Executor() = default;
    virtual Queue& main() = 0;
    virtual Queue& global(QoS qos = QoS::defaultQoS) = 0;
    // One queue per label, created on first use and kept for ever.
    virtual Queue& serial(const QString& label, QoS qos = QoS::defaultQoS) = 0;
    // The queue whose work the calling thread is running, or null.
    virtual Queue* currentQueue() const = 0;
    virtual const Clock& clock() const = 0;
    // Runs `observer` on the main queue each time it has run its ready work and is about to
    // wait for more, lowest `order` first, until the subscription is cancelled. Main thread.
    virtual Subscription addBeforeWaitingObserver(int order, Fn observer) = 0;
    // Drops pending work, joins threads; later posts are dropped. Called by Platform's teardown.
    virtual void shutdown() = 0;
    // The spawned coroutine frames this executor owns; null when it owns none.
    virtual TaskFrames* taskFrames() { return nullptr; }
    // A misuse that would deadlock or lose work on the system (a double resume, a dropped
    // continuation, a sync onto the caller's own queue). Logs by default; the virtual executor
    // records it so that a test fails.
    virtual void reportViolation(const QString& what);
};

}  // namespace platform
