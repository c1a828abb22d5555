#include "VaroMint_Pro/weather/WeatherGeocoder.h"

#include "Platform/core/Platform.h"
#include "Platform/http/HttpClient.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/weather/WeatherServiceURL.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>
#include <limits>

namespace varomint {

namespace {

QString configuredBaseURL() {
    return Defaults::standard().get(SettingsKeys::weatherGeocodingBaseURL());
}

platform::Error serviceError(const QString& text) {
    return {WeatherGeocoder::kErrorDomain, WeatherGeocoder::kErrorNetwork, text};
}

std::optional<QString> text(const QJsonObject& object, QLatin1StringView key) {
    const QString value = object.value(key).toString().trimmed();
    if (value.isEmpty()) return std::nullopt;
    return value.left(WeatherGeocoder::kMaxFieldLength);
}

std::optional<QString> firstText(const QJsonObject& object, std::initializer_list<QLatin1StringView> keys) {
    for (const QLatin1StringView key : keys)
        if (auto value = text(object, key)) return value;
    return std::nullopt;
}

// The service sends degrees as text; a number is taken too.
double degrees(const QJsonValue& value) {
    bool ok = false;
    const double number = value.isDouble() ? value.toDouble() : value.toString().toDouble(&ok);
    if (!value.isDouble() && !ok) return std::numeric_limits<double>::quiet_NaN();
    return number;
}

WeatherPlacemark placemark(const QJsonObject& place) {
    const QJsonObject address = place.value(QLatin1StringView("address")).toObject();
    WeatherPlacemark mark;
    mark.latitude = degrees(place.value(QLatin1StringView("lat")));
    mark.longitude = degrees(place.value(QLatin1StringView("lon")));
    mark.locality = firstText(address, {QLatin1StringView("city"), QLatin1StringView("town"),
                                        QLatin1StringView("village"), QLatin1StringView("hamlet"),
                                        QLatin1StringView("municipality")});
    mark.subAdministrativeArea = firstText(address, {QLatin1StringView("county"), QLatin1StringView("state_district")});
    mark.administrativeArea =
        firstText(address, {QLatin1StringView("state"), QLatin1StringView("region"), QLatin1StringView("province")});
    mark.name = text(place, QLatin1StringView("name"));
    mark.country = text(address, QLatin1StringView("country"));
    return mark;
}

}  // namespace

std::optional<QUrl> WeatherGeocoder::searchURL(const QString& baseURL, const QString& query) {
    // Addresses only: no shops, sights or other points of interest.
    return weatherServiceURL(baseURL, QStringLiteral("/search"),
                      {{QStringLiteral("q"), query},
                       {QStringLiteral("format"), QStringLiteral("jsonv2")},
                       {QStringLiteral("addressdetails"), QStringLiteral("1")},
                       {QStringLiteral("layer"), QStringLiteral("address")}});
}

std::optional<QUrl> WeatherGeocoder::reverseURL(const QString& baseURL, double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return std::nullopt;
    return weatherServiceURL(baseURL, QStringLiteral("/reverse"),
                      {{QStringLiteral("lat"), shortestNumberText(latitude)},
                       {QStringLiteral("lon"), shortestNumberText(longitude)},
                       {QStringLiteral("format"), QStringLiteral("jsonv2")},
                       {QStringLiteral("addressdetails"), QStringLiteral("1")}});
}

platform::Task<platform::Result<QList<WeatherPlacemark>>> WeatherGeocoder::search(QString query) {
    return ask(searchURL(configuredBaseURL(), query));
}

platform::Task<platform::Result<QList<WeatherPlacemark>>> WeatherGeocoder::reverseGeocode(double latitude,
                                                                                          double longitude) {
    return ask(reverseURL(configuredBaseURL(), latitude, longitude));
}

platform::Task<platform::Result<QList<WeatherPlacemark>>> WeatherGeocoder::ask(std::optional<QUrl> url) {
    if (!url)
        co_return std::unexpected(platform::Error{platform::kURLErrorDomain.toString(), platform::kURLErrorBadURL,
                                                  QStringLiteral("unsupported URL")});
    platform::HttpRequest request;
    request.url = *url;
    request.headers.append({QByteArrayLiteral("User-Agent"), kUserAgent});
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    request.timeout = kRequestTimeout;
    request.maxBytes = kMaxAnswerBytes;
    platform::Result<platform::HttpResponse> answer =
        co_await platform::Platform::current().httpClient().send(std::move(request));
    if (!answer) co_return std::unexpected(answer.error());
    if (answer->statusCode && *answer->statusCode != 200)
        co_return std::unexpected(serviceError(QStringLiteral("the geocoding service answered %1").arg(*answer->statusCode)));
    co_return decodeAnswer(answer->body);
}

platform::Result<QList<WeatherPlacemark>> WeatherGeocoder::decodeAnswer(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(serviceError(QStringLiteral("the geocoding answer is not JSON")));
    QList<WeatherPlacemark> places;
    if (document.isArray()) {
        for (const QJsonValue& item : document.array()) {
            if (places.size() >= kMaxPlacemarks) break;
            if (item.isObject()) places.append(placemark(item.toObject()));
        }
        return places;
    }
    if (!document.isObject()) return std::unexpected(serviceError(QStringLiteral("the geocoding answer is not a place")));
    const QJsonObject object = document.object();
    // A reverse lookup of open sea or an unknown spot: {"error": "Unable to geocode"}.
    if (object.contains(QLatin1StringView("error"))) return places;
    places.append(placemark(object));
    return places;
}

}  // namespace varomint
