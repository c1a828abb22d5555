#include "VaroMint_Pro/weather/WeatherClient.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/http/HttpClient.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/weather/WeatherForecastConversion.h"
#include "VaroMint_Pro/weather/WeatherServiceURL.h"

#include <QTimeZone>

namespace varomint {

namespace {

const QString kForecastPath = QStringLiteral("/v3/weather");

}  // namespace

std::optional<QUrl> WeatherClient::weatherForecastURL() {
    return weatherForecastURL(Defaults::standard().get(SettingsKeys::weatherServiceBaseURL()));
}

std::optional<QUrl> WeatherClient::weatherForecastURL(const QString& baseURL) {
    return weatherServiceURL(baseURL, kForecastPath);
}

platform::Task<WeatherClient::ForecastResult> WeatherClient::performForecastRequest(double latitude,
                                                                                     double longitude) {
    const std::optional<QUrl> url = weatherForecastURL();
    if (!url)
        co_return std::unexpected(platform::Error{platform::kURLErrorDomain.toString(), platform::kURLErrorBadURL,
                                                  QStringLiteral("unsupported URL")});
    platform::Platform& system = platform::Platform::current();
    const ForecastRequest body{latitude, longitude, QString::fromUtf8(system.clock().timeZone().id())};
    platform::HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = *url;
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    request.body = body.encoded();
    request.timeout = kRequestTimeout;
    request.maxBytes = kMaxAnswerBytes;

    platform::Result<platform::HttpResponse> answer = co_await system.httpClient().send(std::move(request));
    if (!answer) co_return std::unexpected(answer.error());
    const platform::HttpResponse& response = *answer;
    if (!response.statusCode) co_return std::unexpected(WeatherError::invalidResponse());
    if (*response.statusCode == 200) {
        auto decoded = ForecastResponse::decode(response.body);
        if (!decoded) co_return std::unexpected(decoded.error());
        co_return makeForecastData(*decoded);
    }
    if (auto message = decodeWeatherWireError(response.body)) co_return std::unexpected(WeatherError::serverError(*message));
    co_return std::unexpected(WeatherError::invalidResponse());
}

WeatherForecastData WeatherClient::makeForecastData(const ForecastResponse& response) {
    platform::Platform& system = platform::Platform::current();
    return makeWeatherForecastData(response, system.clock().now(), system.localizer());
}

WeatherForecastStore& WeatherClient::forecasts() {
    static WeatherForecastStore store(&WeatherClient::performForecastRequest);
    return store;
}

platform::Task<WeatherClient::ForecastResult> WeatherClient::fetchForecast(double latitude, double longitude) {
    return forecasts().fetch(latitude, longitude);
}

bool WeatherClient::hasFreshForecast(double latitude, double longitude) {
    return forecasts().hasFresh(latitude, longitude);
}

std::optional<WeatherForecastData> WeatherClient::cachedForecastData(double latitude, double longitude) {
    return forecasts().cachedData(latitude, longitude);
}

std::optional<QString> WeatherClient::cachedLocationName(double latitude, double longitude) {
    return forecasts().cachedLocationName(latitude, longitude);
}

bool WeatherClient::isForecastFresh(const QString& key) {
    return forecasts().isFresh(key);
}

std::optional<std::pair<WeatherForecastData, std::optional<QString>>> WeatherClient::cachedForecast(
    const QString& key, const std::optional<QString>& fallbackName) {
    return forecasts().cached(key, fallbackName);
}

void WeatherClient::storeForecast(WeatherForecastData forecast, std::optional<QString> locationName, double latitude,
                                  double longitude) {
    forecasts().store(std::move(forecast), std::move(locationName), latitude, longitude);
}

}  // namespace varomint
