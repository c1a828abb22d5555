#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform::sim {

// The scenario's clock and locale. An empty optional means "the real one".
struct ClockSettings {
    // The wall time at the start. None: the real time with "now", else the virtual clock's own
    // fixed start.
    std::optional<QDateTime> wallTime;
    bool wallTimeIsNow = false;
    std::optional<QString> timeZone = QStringLiteral("UTC");  // an IANA id; none: the system's
    std::optional<QString> locale = QStringLiteral("en_US");  // none: the system's
    std::optional<quint64> randomSeed;

    bool operator==(const ClockSettings&) const = default;
};

}  // namespace platform::sim
