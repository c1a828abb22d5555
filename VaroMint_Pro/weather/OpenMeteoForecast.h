#pragma once

#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherWire.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <expected>
#include <optional>

namespace varomint {

// The public Open-Meteo forecast service: its request for one place and its documented answer
// read into the forecast answer the weather views convert. Times are asked as Unix seconds, so
// no local time of the answer needs a zone to read it.
class OpenMeteoForecast {
public:
    OpenMeteoForecast() = delete;

    static constexpr int kForecastDays = 5;

    // "<base>/v1/forecast" with the coordinate, the variables the views show and `timeZone` (an
    // IANA identifier; days begin at its midnight). None when `baseURL` is not a scheme and host,
    // or is plain http anywhere but this machine.
    static std::optional<QUrl> forecastURL(const QString& baseURL, double latitude, double longitude,
                                           const QString& timeZone);

    // A successful answer's body. Every variable asked for must be there, its lists of one
    // length; an hour or day the service has no value for (a null) is left out. The day's high,
    // low and UV index come from the first day; without one, the current temperature and 0.
    [[nodiscard]] static std::expected<WeatherForecastResponse, WeatherDecodingError> decode(const QByteArray& body);

    // The "reason" of an unsuccessful answer's body, when it has one.
    static std::optional<QString> decodeError(const QByteArray& body);

    // The condition a WMO weather interpretation code stands for, as its raw value; a code of no
    // known meaning is passed on as its number, which the conversion logs and shows as clear.
    static QString conditionCode(double wmoCode);
};

}  // namespace varomint
