#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <QString>

namespace platform {

class Clock;
class Executor;

// A dispatch queue: the main queue, a named serial queue or a global (concurrent) queue.
class Queue {
public:
    virtual ~Queue() = default;
    virtual QString label() const = 0;
    virtual bool isSerial() const = 0;
    // True while the calling thread runs this queue's work (the GUI thread for main).
    virtual bool isCurrent() const = 0;
    virtual void post(Fn work) = 0;
    // Runs `work` on the queue and waits for it; never onto the caller's own queue.
    virtual void sync(Fn work) = 0;
    // Runs `work` after `delay` of uptime (asyncAfter); cancel through the returned item.
    virtual WorkItem postAfter(Duration delay, Fn work, Duration leeway = {}) = 0;
    // As postAfter, but the delay is on the continuous clock (sleep, timers).
    virtual WorkItem postAfterContinuous(Duration delay, Fn work, Duration leeway = {}) = 0;
    virtual const Clock& clock() const = 0;
    // The executor owning this queue; null for a stand-alone queue (a test's fake).
    virtual Executor* executor() const { return nullptr; }
};

}  // namespace platform
