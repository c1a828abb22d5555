#pragma once

#include "Platform/core/Types.h"

#include <csignal>
#include <memory>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM and SIGINT into a call on the main thread. The handler only writes the signal
// number to a socket pair; a socket notifier reads it on the main thread and calls `onSignal`
// there. The previous handlers come back when this object is destroyed. [main]
class TerminationSignals {
public:
    explicit TerminationSignals(Fn onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool isInstalled() const { return notifier_ != nullptr; }

private:
    void drain();

    Fn onSignal_;
    int readFd_ = -1;
    int writeFd_ = -1;
    int previousWriteFd_ = -1;
    struct sigaction previousTerm_{};
    struct sigaction previousInt_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
