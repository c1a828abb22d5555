#pragma once

#include "Platform/exec/Timer.h"

#include <functional>
#include <memory>

namespace corvalle {

// Drives a list's scroll while a drag rests near its edge: the current step runs 60 times a
// second for as long as drag updates keep arriving, and stops on its own half a second after the
// last one. Runs on the main queue. [main]
class SettingsEdgeScrollTimer {
public:
    SettingsEdgeScrollTimer();
    ~SettingsEdgeScrollTimer();
    SettingsEdgeScrollTimer(const SettingsEdgeScrollTimer&) = delete;
    SettingsEdgeScrollTimer& operator=(const SettingsEdgeScrollTimer&) = delete;

    // Makes `step` the current one and keeps the timer running.
    void start(std::function<void()> step);
    void stop();
    bool isRunning() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace corvalle
