#include "VaroMint_Pro/weather/WeatherForecastConversion.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/weather/WeatherDates.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// Outside text goes into the log only this long.
constexpr qsizetype kLoggedTextLength = 64;

QString loggedText(QStringView text) {
    return text.size() > kLoggedTextLength ? text.left(kLoggedTextLength).toString() + u'…' : text.toString();
}

int wholeHumidity(double humidity) {
    // The decoder bounds every number, so the rounded value fits an int before it is clamped.
    const double rounded = std::round(humidity);
    const double clamped = std::clamp(rounded, 0.0, 100.0);
    if (clamped != rounded)
        debugLog(u"[Weather] Humidity out of range", QStringLiteral("%1 shown as %2").arg(humidity).arg(clamped));
    return static_cast<int>(clamped);
}

std::optional<QDateTime> elementDate(const QString& text, const char* list) {
    std::optional<QDateTime> date = parseForecastDate(text);
    if (!date)
        debugLog(u"[Weather] Unreadable date dropped",
                 QStringLiteral("%1: \"%2\"").arg(QLatin1StringView(list), loggedText(text)));
    return date;
}

}  // namespace

WeatherCondition weatherConditionFromCode(QStringView code) {
    if (const auto condition = platform::weatherConditionFromRawValue(code)) return *condition;
    debugLog(u"[Weather] Unknown condition code", QStringLiteral("\"%1\" shown as clear").arg(loggedText(code)));
    return WeatherCondition::clear;
}

WeatherForecastData makeWeatherForecastData(const WeatherForecastResponse& response, const QDateTime& now,
                                            const platform::Localizer& localizer) {
    WeatherForecastData data;

    const WeatherWireCurrent& wire = response.current;
    const WeatherCondition condition = weatherConditionFromCode(wire.conditionCode);
    data.current = WeatherSnapshot{
        .temperature = wire.temperature,
        .feelsLike = wire.feelsLike,
        .conditionDescription = platform::weatherConditionDescription(condition, localizer),
        .symbolName = weatherConditionSymbolName(condition, wire.isDay),
        .highTemperature = wire.high,
        .lowTemperature = wire.low,
        .humidity = wholeHumidity(wire.humidity),
        .windSpeed = wire.windSpeed,
        .uvIndex = wire.uvIndex,
        .isDay = wire.isDay,
        .locationName = {},
        .condition = condition,
    };

    for (const WeatherWireDay& day : response.daily) {
        if (data.daily.size() == WeatherForecastData::kMaxDays) break;
        const std::optional<QDateTime> date = elementDate(day.date, "daily");
        if (!date) continue;
        const WeatherCondition dayCondition = weatherConditionFromCode(day.conditionCode);
        data.daily.append(DayForecast{
            .date = *date,
            .symbolName = weatherConditionSymbolName(dayCondition, true),
            .highTemperature = day.high,
            .lowTemperature = day.low,
            .conditionDescription = platform::weatherConditionDescription(dayCondition, localizer),
        });
    }

    for (const WeatherWireHour& hour : response.hourly) {
        if (data.hourly.size() == WeatherForecastData::kMaxHours) break;
        const std::optional<QDateTime> date = elementDate(hour.date, "hourly");
        if (!date || *date < now) continue;
        const WeatherCondition hourCondition = weatherConditionFromCode(hour.conditionCode);
        data.hourly.append(HourForecast{
            .date = *date,
            .temperature = hour.temperature,
            .symbolName = weatherConditionSymbolName(hourCondition, hour.isDay),
            .condition = hourCondition,
            .isDay = hour.isDay,
        });
    }
    return data;
}

}  // namespace varomint
