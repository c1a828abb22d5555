#pragma once

#include "Platform/core/Types.h"

#include <QDateTime>

#include <memory>

namespace platform {

class Queue;

// A timer on a queue. Its fire date becomes a continuous-clock deadline when scheduled, so a
// change of the wall clock moves no timer. It fires within [fire, fire + tolerance].
class Timer {
public:
    Timer() = default;
    // interval 0: fires once.
    static Timer schedule(Queue& queue, const QDateTime& fire, Duration interval, Duration tolerance, Fn work);
    void invalidate();
    bool isValid() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
