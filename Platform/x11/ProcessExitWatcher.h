#pragma once

#include "Platform/core/Types.h"

#include <QtGlobal>

#include <map>
#include <mutex>
#include <thread>

namespace platform::x11 {

// Tells when watched processes exit, through pidfds polled by one thread that sleeps until one
// does (no periodic wake-up). The callback runs on that thread with the pid. Thread-safe.
class ProcessExitWatcher {
public:
    explicit ProcessExitWatcher(Cb<qint32> exited);
    ~ProcessExitWatcher();
    ProcessExitWatcher(const ProcessExitWatcher&) = delete;
    ProcessExitWatcher& operator=(const ProcessExitWatcher&) = delete;

    // False when the process is already gone (or cannot be watched).
    bool watch(qint32 pid);

private:
    void run();
    void wake();

    const Cb<qint32> exited_;
    int wakeFd_ = -1;
    std::mutex mutex_;
    std::map<qint32, int> fds_;  // pid → pidfd
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::x11
