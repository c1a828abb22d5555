#pragma once

#include "Platform/ax/AccessibilityBusState.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace platform::atspi {

// The desktop's accessibility switch (atspi::AtspiStatus) without waiting on the bus: on first
// use it asks for "IsEnabled" asynchronously on `main`, then follows org.a11y.Status's
// PropertiesChanged. Until the first answer the state is `unknown`. The bus is not touched
// before the first use: the process's session bus binds its address on first use. Any thread.
class AtspiStatusFollower {
public:
    // `sessionBusConnectionName`: a connection to use instead of the process's session bus (tests).
    explicit AtspiStatusFollower(Queue& main, std::optional<QString> sessionBusConnectionName = std::nullopt);
    ~AtspiStatusFollower();
    AtspiStatusFollower(const AtspiStatusFollower&) = delete;
    AtspiStatusFollower& operator=(const AtspiStatusFollower&) = delete;

    // The last state heard; returns at once.
    AccessibilityBusState state();
    // Each change of state, on the thread that heard it (main, or an enable() caller's).
    Subscription subscribe(Cb<AccessibilityBusState> changed);
    // Turns the switch on (AtspiStatus::enable, which waits on the bus: never on main) and
    // takes the new state at once. False when the bus refuses or does not answer.
    bool enable();

private:
    struct Shared;
    class Listener;
    void start();
    const std::shared_ptr<Shared> shared_;
};

}  // namespace platform::atspi
