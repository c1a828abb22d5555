#pragma once

#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherFieldReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// The body of a forecast request.
struct WeatherForecastRequest {
    double latitude = 0;
    double longitude = 0;
    QString timezone;  // IANA identifier, such as Europe/Berlin

    // Compact JSON; the coordinate is written in the shortest form that reads back exactly.
    QByteArray encoded() const;
};

struct WeatherWireCurrent {
    double temperature = 0;
    double feelsLike = 0;
    QString conditionCode;
    double humidity = 0;
    double windSpeed = 0;
    double uvIndex = 0;
    bool isDay = true;
    double high = 0;
    double low = 0;
    bool operator==(const WeatherWireCurrent&) const = default;
};

struct WeatherWireDay {
    QString date;
    QString conditionCode;
    double high = 0;
    double low = 0;
    bool operator==(const WeatherWireDay&) const = default;
};

struct WeatherWireHour {
    QString date;
    double temperature = 0;
    QString conditionCode;
    bool isDay = true;
    bool operator==(const WeatherWireHour&) const = default;
};

// The body of a successful answer. Every listed key is required; others are ignored.
struct WeatherForecastResponse {
    WeatherWireCurrent current;
    QList<WeatherWireDay> daily;
    QList<WeatherWireHour> hourly;
    bool operator==(const WeatherForecastResponse&) const = default;

    // Numbers beyond this magnitude are refused.
    static constexpr double kMaxMagnitude = WeatherFieldReader::kMaxMagnitude;

    [[nodiscard]] static std::expected<WeatherForecastResponse, WeatherDecodingError> decode(const QByteArray& body);
};

// The "error" text of an unsuccessful answer's body, when it has one.
std::optional<QString> decodeWeatherWireError(const QByteArray& body);

}  // namespace varomint
