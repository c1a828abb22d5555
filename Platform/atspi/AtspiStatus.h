#pragma once

#include "Platform/ax/AccessibilityBusState.h"

#include <QString>

#include <chrono>
#include <optional>

namespace platform::atspi {

// The desktop's accessibility switch: "IsEnabled" of org.a11y.Status on the session bus's
// org.a11y.Bus, which at-spi2-core's bus launcher keeps for every desktop (GNOME's
// "toolkit-accessibility" setting follows it). Qt and GTK applications publish their menus on
// the accessibility bus while it is on. Every call waits at most kTimeout; any thread.
class AtspiStatus {
public:
    static constexpr std::chrono::milliseconds kTimeout{1500};

    // `sessionBusConnectionName`: a connection to use instead of the process's session bus (tests).
    explicit AtspiStatus(std::optional<QString> sessionBusConnectionName = std::nullopt);

    AccessibilityBusState read() const;
    // Sets "IsEnabled" to true; false when the bus refuses or does not answer.
    bool enable() const;

private:
    const std::optional<QString> sessionBus_;
};

}  // namespace platform::atspi
