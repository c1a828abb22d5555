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
// whether it charges, the minutes to empty and to full when known, and whether there is a
// battery at all (none until a source has been read).
struct BatteryReading {
    int level = 0;
    bool isCharging = false;
    std::optional<int> timeToEmpty;
    std::optional<int> timeToFull;
    bool isPresent = false;

    // This reading updated from the power sources. When the sources report none, there is no
    // battery; when they cannot be read, or the first source has no description, it is kept as
    // it is. A description makes the battery present; without a valid level or charging flag it
    // keeps that value, but a time without a valid value (0 or more minutes) becomes unknown.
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
    // Localized: "No Battery", for a computer that has none.
    static QString absentLabel();

    bool operator==(const BatteryReading&) const = default;

private:
    std::optional<int> relevantTime() const;
};

}  // namespace varomint
