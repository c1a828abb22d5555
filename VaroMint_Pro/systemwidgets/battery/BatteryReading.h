#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QColor>
#include <QString>

#include <optional>
#include <utility>

namespace platform {
class PowerSources;
}

namespace varomint {

// What the battery tile shows of the first power source: its charge in percent as reported,
// whether it charges, and the minutes to empty and to full when known.
struct BatteryReading {
    int level = 0;
    bool isCharging = false;
    std::optional<int> timeToEmpty;
    std::optional<int> timeToFull;

    // This reading updated from the power sources. Without a first source's description it is
    // kept as it is; a description without a valid level or charging flag keeps that value, but
    // a time without a valid value (0 or more minutes) becomes unknown.
    BatteryReading refreshed(const platform::PowerSources& sources) const;

    // The battery symbol filled to the level.
    QString symbolName() const;
    // Green while charging, else red up to 19, orange up to 39 and green above.
    QColor levelColor(ColorScheme scheme) const;
    // The time to full while charging, else to empty, when more than 0 minutes: "45m" or "2:05".
    std::optional<QString> timeText() const;
    // The same time as two-digit hours and minutes ("02", "05").
    std::optional<std::pair<QString, QString>> timeParts() const;
    // Localized: "until full", "Charging", "remaining" or "Battery".
    QString statusLabel() const;

    bool operator==(const BatteryReading&) const = default;

private:
    std::optional<int> relevantTime() const;
};

}  // namespace varomint
