#include "VaroMint_Pro/weather/WeatherWire.h"

#include "VaroMint_Pro/weather/WeatherFieldReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace varomint {

namespace {

using FieldReader = WeatherFieldReader;

const QString kFormatText = WeatherFieldReader::formatText();

QString elementPath(const char* list, qsizetype index) {
    return QStringLiteral("%1[%2].").arg(QLatin1StringView(list)).arg(index);
}

}  // namespace

QByteArray WeatherForecastRequest::encoded() const {
    const QJsonObject body{{QStringLiteral("latitude"), latitude},
                           {QStringLiteral("longitude"), longitude},
                           {QStringLiteral("timezone"), timezone}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

std::expected<WeatherForecastResponse, WeatherDecodingError> WeatherForecastResponse::decode(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(WeatherDecodingError{kFormatText + u' ' + parseError.errorString()});
    if (!document.isObject()) return std::unexpected(WeatherDecodingError{kFormatText + QStringLiteral(" Expected an object.")});

    std::optional<QString> failure;
    const QJsonObject root = document.object();
    FieldReader top(root, {}, failure);
    const QJsonObject currentObject = top.object("current");
    const QJsonArray dailyArray = top.array("daily");
    const QJsonArray hourlyArray = top.array("hourly");

    WeatherForecastResponse response;
    FieldReader current(currentObject, QStringLiteral("current."), failure);
    response.current.temperature = current.number("temperature");
    response.current.feelsLike = current.number("feelsLike");
    response.current.conditionCode = current.text("conditionCode");
    response.current.humidity = current.number("humidity");
    response.current.windSpeed = current.number("windSpeed");
    response.current.uvIndex = current.number("uvIndex");
    response.current.isDay = current.boolean("isDay");
    response.current.high = current.number("high");
    response.current.low = current.number("low");

    for (qsizetype i = 0; i < dailyArray.size() && !failure; ++i) {
        const QJsonValue element = dailyArray.at(i);
        if (!element.isObject()) {
            failure = kFormatText + QStringLiteral(" The value for \"daily[%1]\" is not an object.").arg(i);
            break;
        }
        const QJsonObject object = element.toObject();
        FieldReader day(object, elementPath("daily", i), failure);
        WeatherWireDay wire;
        wire.date = day.text("date");
        wire.conditionCode = day.text("conditionCode");
        wire.high = day.number("high");
        wire.low = day.number("low");
        response.daily.append(std::move(wire));
    }
    for (qsizetype i = 0; i < hourlyArray.size() && !failure; ++i) {
        const QJsonValue element = hourlyArray.at(i);
        if (!element.isObject()) {
            failure = kFormatText + QStringLiteral(" The value for \"hourly[%1]\" is not an object.").arg(i);
            break;
        }
        const QJsonObject object = element.toObject();
        FieldReader hour(object, elementPath("hourly", i), failure);
        WeatherWireHour wire;
        wire.date = hour.text("date");
        wire.temperature = hour.number("temperature");
        wire.conditionCode = hour.text("conditionCode");
        wire.isDay = hour.boolean("isDay");
        response.hourly.append(std::move(wire));
    }
    if (failure) return std::unexpected(WeatherDecodingError{*failure});
    return response;
}

std::optional<QString> decodeWeatherWireError(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonValue error = document.object().value(QStringLiteral("error"));
    if (!error.isString()) return std::nullopt;
    return error.toString();
}

}  // namespace varomint
