#include "VaroMint_Pro/systemwidgets/battery/BatteryReading.h"

#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/locale/Localizer.h"
#include "Platform/power/Constants.h"
#include "Platform/power/PowerSources.h"
#include "VaroMint_Pro/ui/Material.h"

#include <limits>

namespace varomint {

namespace {

// A whole number of the description's, when it is one that fits.
std::optional<int> integerAt(const platform::Value& description, QLatin1StringView key) {
    const platform::Value v = description[QString(key)];
    if (!v.isInteger()) return std::nullopt;
    const qint64 n = *v.toInteger();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return int(n);
}

std::optional<int> minutesAt(const platform::Value& description, QLatin1StringView key) {
    const std::optional<int> minutes = integerAt(description, key);
    return minutes && *minutes >= 0 ? minutes : std::nullopt;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

BatteryReading BatteryReading::refreshed(const platform::PowerSources& sources) const {
    const platform::Value info = sources.copyInfo();
    if (!info.isValid()) return *this;
    const platform::Value list = sources.copyList(info);
    BatteryReading next = *this;
    if (list.isList() && list.list().isEmpty()) {
        next.isPresent = false;
        return next;
    }
    if (!list.isList()) return *this;
    const platform::Value description = sources.description(info, list.list().constFirst());
    if (!description.isMap()) return *this;
    next.isPresent = true;
    if (!description.map().isEmpty()) {
        if (const std::optional<int> capacity = integerAt(description, platform::kIOPSCurrentCapacityKey))
            next.level = *capacity;
        if (const platform::Value charging = description[QString(platform::kIOPSIsChargingKey)]; charging.isBool())
            next.isCharging = *charging.toBool();
    }
    next.timeToEmpty = minutesAt(description, platform::kIOPSTimeToEmptyKey);
    next.timeToFull = minutesAt(description, platform::kIOPSTimeToFullChargeKey);
    return next;
}

QString BatteryReading::symbolName() const {
    if (level < 0 || level >= 90) return QStringLiteral("battery.100");
    if (level < 10) return QStringLiteral("battery.0");
    if (level < 35) return QStringLiteral("battery.25");
    if (level < 65) return QStringLiteral("battery.50");
    return QStringLiteral("battery.75");
}

QColor BatteryReading::levelColor(ColorScheme scheme) const {
    if (isCharging || level >= 40) return systemGreenColor(scheme);
    return level <= 19 ? systemRedColor(scheme) : systemOrangeColor(scheme);
}

std::optional<int> BatteryReading::relevantTime() const {
    const std::optional<int> t = isCharging ? timeToFull : timeToEmpty;
    return t && *t > 0 ? t : std::nullopt;
}

std::optional<QString> BatteryReading::timeText() const {
    const std::optional<int> t = relevantTime();
    if (!t) return std::nullopt;
    if (*t < 60) return QString::number(*t) + u'm';
    return QString::number(*t / 60) + u':' + twoDigits(*t % 60);
}

std::optional<std::pair<QString, QString>> BatteryReading::timeParts() const {
    const std::optional<int> t = relevantTime();
    if (!t) return std::nullopt;
    return std::pair{twoDigits(*t / 60), twoDigits(*t % 60)};
}

QString BatteryReading::absentLabel() {
    return platform::Platform::current().localizer().localized(QStringLiteral("No Battery"),
                                                                QStringLiteral("Battery widget on a computer without one"));
}

QString BatteryReading::statusLabel() const {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    if (isCharging)
        return timeToFull.value_or(0) >= 1
                   ? localizer.localized(QStringLiteral("until full"), QStringLiteral("Battery time remaining label"))
                   : localizer.localized(QStringLiteral("Charging"), QStringLiteral("Battery charging label"));
    return timeToEmpty.value_or(0) >= 1
               ? localizer.localized(QStringLiteral("remaining"), QStringLiteral("Battery time remaining label"))
               : localizer.localized(QStringLiteral("Battery"), QStringLiteral("Battery idle label"));
}

}  // namespace varomint
