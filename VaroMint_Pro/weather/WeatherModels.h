#pragma once

#include "Platform/weather/WeatherCondition.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

namespace varomint {

using platform::WeatherCondition;

// The current conditions at one place. Temperatures are degrees Celsius.
struct WeatherSnapshot {
    double temperature = 0;
    double feelsLike = 0;
    QString conditionDescription;
    QString symbolName;
    double highTemperature = 0;
    double lowTemperature = 0;
    int humidity = 0;  // percent, 0 to 100
    double windSpeed = 0;
    double uvIndex = 0;
    bool isDay = true;
    QString locationName;
    WeatherCondition condition = WeatherCondition::clear;

    bool operator==(const WeatherSnapshot&) const = default;
};

// One day of the forecast; its date is its identity.
struct DayForecast {
    QDateTime date;
    QString symbolName;
    double highTemperature = 0;
    double lowTemperature = 0;
    QString conditionDescription;

    const QDateTime& id() const { return date; }
    bool operator==(const DayForecast&) const = default;
};

// One hour of the forecast; its date (the hour's start) is its identity.
struct HourForecast {
    QDateTime date;
    double temperature = 0;
    QString symbolName;
    WeatherCondition condition = WeatherCondition::clear;
    bool isDay = true;

    const QDateTime& id() const { return date; }
    bool operator==(const HourForecast&) const = default;
};

// One forecast for one place, as the weather views show it.
struct WeatherForecastData {
    static constexpr qsizetype kMaxDays = 5;
    static constexpr qsizetype kMaxHours = 24;

    WeatherSnapshot current;
    QList<DayForecast> daily;    // at most kMaxDays, in the service's order
    QList<HourForecast> hourly;  // at most kMaxHours, none before the conversion, in the service's order

    bool operator==(const WeatherForecastData&) const = default;
};

// One place the city search found.
struct GeocodingResult {
    QString name;
    double latitude = 0;
    double longitude = 0;
    std::optional<QString> country;
    std::optional<QString> admin1;

    // "latitude,longitude", each in the shortest form that reads back to the same number.
    QString id() const;
    // Name, area and country, leaving out the missing ones (an empty one is kept), joined by ", ".
    QString displayName() const;
    bool operator==(const GeocodingResult&) const = default;
};

std::size_t qHash(const GeocodingResult& result, std::size_t seed = 0);

// The shortest decimal text that reads back to `value`, as the forecast and place keys print
// numbers: "52.0" for an integral value, "-0.0" for negative zero.
QString shortestNumberText(double value);

// The system symbol that stands for `condition` by day or by night.
QString weatherConditionSymbolName(WeatherCondition condition, bool isDay);

}  // namespace varomint
