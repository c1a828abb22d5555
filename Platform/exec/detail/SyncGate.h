#pragma once

#include "Platform/core/Types.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform::detail {

// Lets a thread wait for work it posted elsewhere. The gate opens when the work has run or when
// it is dropped unrun (a queue shutting down), so a waiter never hangs on a stopped queue.
class SyncGate {
public:
    // Wraps `work` so that running or destroying it opens the gate.
    static Fn wrap(const std::shared_ptr<SyncGate>& gate, Fn work);
    void wait();

private:
    void open();

    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

}  // namespace platform::detail
