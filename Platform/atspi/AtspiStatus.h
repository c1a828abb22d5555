#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace platform::atspi {

// The desktop's accessibility switch: "IsEnabled" of org.a11y.Status on the session bus's
// org.a11y.Bus, which at-spi2-core's bus launcher keeps for every desktop (GNOME's
// "toolkit-accessibility" setting follows it). Qt and GTK applications publish their menus on
// the accessibility bus while it is on. Waits at most kTimeout; any thread but main.
class AtspiStatus {
public:
    static constexpr std::chrono::milliseconds kTimeout{1500};

    // `sessionBusConnectionName`: a connection to use instead of the process's session bus (tests).
    explicit AtspiStatus(std::optional<QString> sessionBusConnectionName = std::nullopt);

    // Sets "IsEnabled" to true; false when the bus refuses or does not answer. It is read and
    // followed by AtspiStatusFollower.
    bool enable() const;

private:
    const std::optional<QString> sessionBus_;
};

}  // namespace platform::atspi
