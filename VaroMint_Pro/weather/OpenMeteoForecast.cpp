#include "VaroMint_Pro/weather/OpenMeteoForecast.h"

#include "VaroMint_Pro/weather/WeatherFieldReader.h"
#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/weather/WeatherServiceURL.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimeZone>

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace varomint {

namespace {

using platform::weatherConditionRawValue;

const QString kForecastPath = QStringLiteral("/v1/forecast");
const QString kCurrent =
    QStringLiteral("temperature_2m,apparent_temperature,relative_humidity_2m,weather_code,wind_speed_10m,is_day");
const QString kHourly = QStringLiteral("temperature_2m,weather_code,is_day");
const QString kDaily = QStringLiteral("weather_code,temperature_2m_max,temperature_2m_min,uv_index_max");

// Times are Unix seconds; beyond this (the year 5138) none is a forecast's, and every one
// within it is a date.
constexpr double kMaxTimeSeconds = 1.0e11;

// Unix seconds as the internet date-and-time text the forecast dates are read from.
QString dateText(double seconds) {
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), QTimeZone::utc()).toString(Qt::ISODate);
}

// The lists of one of the answer's sections, which must all be as long as its "time".
struct Columns {
    QList<QJsonArray> lists;
    qsizetype length = 0;
};

Columns columns(WeatherFieldReader& section, std::initializer_list<const char*> keys, std::optional<QString>& failure) {
    Columns out;
    for (const char* key : keys) {
        out.lists.append(section.array(key));
        if (failure) return out;
        if (out.lists.size() == 1) out.length = out.lists.front().size();
        else if (out.lists.back().size() != out.length) section.fail(QLatin1StringView(key), "differs in length from \"time\"");
    }
    return out;
}

// The values of row `index`, or none when the service has no value in one of them.
std::optional<QList<double>> row(WeatherFieldReader& section, const Columns& table,
                                 std::initializer_list<const char*> keys, qsizetype index) {
    QList<double> values;
    qsizetype column = 0;
    bool complete = true;
    for (const char* key : keys) {
        const double limit = std::string_view(key) == "time" ? kMaxTimeSeconds : WeatherFieldReader::kMaxMagnitude;
        const std::optional<double> value = section.element(table.lists.at(column++), index, key, limit);
        complete = complete && value.has_value();
        values.append(value.value_or(0));
    }
    return complete ? std::optional(values) : std::nullopt;
}

}  // namespace

std::optional<QUrl> OpenMeteoForecast::forecastURL(const QString& baseURL, double latitude, double longitude,
                                                   const QString& timeZone) {
    return weatherServiceURL(baseURL, kForecastPath,
                             {{QStringLiteral("latitude"), shortestNumberText(latitude)},
                              {QStringLiteral("longitude"), shortestNumberText(longitude)},
                              {QStringLiteral("current"), kCurrent},
                              {QStringLiteral("hourly"), kHourly},
                              {QStringLiteral("daily"), kDaily},
                              {QStringLiteral("timezone"), timeZone.isEmpty() ? QStringLiteral("auto") : timeZone},
                              {QStringLiteral("timeformat"), QStringLiteral("unixtime")},
                              {QStringLiteral("forecast_days"), QString::number(kForecastDays)}});
}

std::expected<WeatherForecastResponse, WeatherDecodingError> OpenMeteoForecast::decode(const QByteArray& body) {
    const QString formatText = WeatherFieldReader::formatText();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(WeatherDecodingError{formatText + u' ' + parseError.errorString()});
    if (!document.isObject()) return std::unexpected(WeatherDecodingError{formatText + QStringLiteral(" Expected an object.")});

    std::optional<QString> failure;
    const QJsonObject root = document.object();
    WeatherFieldReader top(root, {}, failure);
    const QJsonObject currentObject = top.object("current");
    const QJsonObject dailyObject = top.object("daily");
    const QJsonObject hourlyObject = top.object("hourly");

    WeatherForecastResponse response;
    WeatherFieldReader current(currentObject, QStringLiteral("current."), failure);
    WeatherWireCurrent& now = response.current;
    now.temperature = current.number("temperature_2m");
    now.feelsLike = current.number("apparent_temperature");
    now.humidity = current.number("relative_humidity_2m");
    now.conditionCode = conditionCode(current.number("weather_code"));
    now.windSpeed = current.number("wind_speed_10m");
    now.isDay = current.number("is_day") != 0;
    now.high = now.low = now.temperature;

    WeatherFieldReader daily(dailyObject, QStringLiteral("daily."), failure);
    const auto dayKeys = {"time", "weather_code", "temperature_2m_max", "temperature_2m_min", "uv_index_max"};
    const Columns days = columns(daily, dayKeys, failure);
    for (qsizetype i = 0; i < days.length && !failure; ++i) {
        const std::optional<QList<double>> values = row(daily, days, dayKeys, i);
        if (!values) continue;
        if (response.daily.isEmpty()) {
            now.high = values->at(2);
            now.low = values->at(3);
            now.uvIndex = values->at(4);
        }
        response.daily.append({dateText(values->at(0)), conditionCode(values->at(1)), values->at(2), values->at(3)});
    }

    WeatherFieldReader hourly(hourlyObject, QStringLiteral("hourly."), failure);
    const auto hourKeys = {"time", "temperature_2m", "weather_code", "is_day"};
    const Columns hours = columns(hourly, hourKeys, failure);
    for (qsizetype i = 0; i < hours.length && !failure; ++i) {
        const std::optional<QList<double>> values = row(hourly, hours, hourKeys, i);
        if (!values) continue;
        response.hourly.append({dateText(values->at(0)), values->at(1), conditionCode(values->at(2)), values->at(3) != 0});
    }
    if (failure) return std::unexpected(WeatherDecodingError{*failure});
    return response;
}

std::optional<QString> OpenMeteoForecast::decodeError(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonValue reason = document.object().value(QStringLiteral("reason"));
    if (!reason.isString()) return std::nullopt;
    return reason.toString();
}

QString OpenMeteoForecast::conditionCode(double wmoCode) {
    using C = WeatherCondition;
    const auto raw = [](C condition) { return weatherConditionRawValue(condition); };
    if (wmoCode != std::floor(wmoCode)) return QString::number(wmoCode);
    switch (int(wmoCode)) {
    case 0: return raw(C::clear);
    case 1: return raw(C::mostlyClear);
    case 2: return raw(C::partlyCloudy);
    case 3: return raw(C::cloudy);
    case 45:
    case 48: return raw(C::foggy);
    case 51:
    case 53:
    case 55: return raw(C::drizzle);
    case 56:
    case 57: return raw(C::freezingDrizzle);
    case 61:
    case 63:
    case 80:
    case 81: return raw(C::rain);
    case 65:
    case 82: return raw(C::heavyRain);
    case 66:
    case 67: return raw(C::freezingRain);
    case 71:
    case 73: return raw(C::snow);
    case 75:
    case 86: return raw(C::heavySnow);
    case 77:
    case 85: return raw(C::flurries);
    case 95: return raw(C::thunderstorms);
    case 96:
    case 99: return raw(C::hail);
    default: return QString::number(int(wmoCode));
    }
}

}  // namespace varomint
