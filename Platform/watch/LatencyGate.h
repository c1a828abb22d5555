#pragma once

#include "Platform/core/Types.h"

#include <memory>

namespace platform {

class Queue;

// Groups bursts of changes: the first change after a quiet spell passes at once, the changes
// within `latency` of the last pass become one pass at the end of that spell. Runs on `queue`.
class LatencyGate {
public:
    LatencyGate(Queue& queue, Duration latency, Cb<> pass);
    ~LatencyGate();
    LatencyGate(const LatencyGate&) = delete;
    LatencyGate& operator=(const LatencyGate&) = delete;

    // Called on `queue`.
    void change();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
