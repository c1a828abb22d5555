#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/input/Input.h"

#include <mutex>
#include <vector>

namespace platform {

// The local monitors of an input backend. An event for one of our windows goes to the monitors
// whose mask holds its type, in the order they were added, until one swallows it; each sees the
// event as the one before returned it. A monitor
// cancelled meanwhile is skipped at once; one added meanwhile joins from the next event.
class LocalMonitors {
public:
    Subscription add(quint64 mask, Input::LocalHandler handler);
    // True when a monitor swallowed the event.
    bool dispatch(const NSEventData& event);

private:
    struct Monitor {
        quint64 mask;
        Input::LocalHandler handler;
        std::shared_ptr<Subscription::Token> token;
    };
    std::mutex mutex_;
    std::vector<Monitor> monitors_;
};

}  // namespace platform
