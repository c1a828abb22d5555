#include "VaroMint_Pro/weather/WeatherClient.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/http/HttpClient.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/weather/OpenMeteoForecast.h"
#include "VaroMint_Pro/weather/WeatherForecastConversion.h"
#include "VaroMint_Pro/weather/WeatherForecastSource.h"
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

namespace {

platform::Error unsupportedURL() {
    return {platform::kURLErrorDomain.toString(), platform::kURLErrorBadURL, QStringLiteral("unsupported URL")};
}

platform::HttpRequest forecastRequest(QUrl url) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.timeout = WeatherClient::kRequestTimeout;
    request.maxBytes = WeatherClient::kMaxAnswerBytes;
    return request;
}

// One exchange: the decoded answer of a 200, else the service's own text where its body has one.
template <typename Decode, typename DecodeError>
platform::Task<WeatherResult<WeatherForecastResponse>> exchange(platform::HttpRequest request, Decode decode,
                                                                DecodeError decodeError) {
    platform::Result<platform::HttpResponse> answer =
        co_await platform::Platform::current().httpClient().send(std::move(request));
    if (!answer) co_return std::unexpected(answer.error());
    const platform::HttpResponse& response = *answer;
    if (!response.statusCode) co_return std::unexpected(WeatherError::invalidResponse());
    if (*response.statusCode == 200) {
        auto decoded = decode(response.body);
        if (!decoded) co_return std::unexpected(decoded.error());
        co_return *decoded;
    }
    if (auto message = decodeError(response.body)) co_return std::unexpected(WeatherError::serverError(*message));
    co_return std::unexpected(WeatherError::invalidResponse());
}

platform::Task<WeatherResult<WeatherForecastResponse>> askConfiguredService(double latitude, double longitude,
                                                                            QString timeZone) {
    const std::optional<QUrl> url = WeatherClient::weatherForecastURL();
    if (!url) co_return std::unexpected(unsupportedURL());
    platform::HttpRequest request = forecastRequest(*url);
    request.method = QByteArrayLiteral("POST");
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    request.body = WeatherForecastRequest{latitude, longitude, std::move(timeZone)}.encoded();
    co_return co_await exchange(std::move(request), &WeatherForecastResponse::decode, &decodeWeatherWireError);
}

platform::Task<WeatherResult<WeatherForecastResponse>> askOpenMeteo(double latitude, double longitude, QString timeZone) {
    const std::optional<QUrl> url = OpenMeteoForecast::forecastURL(
        Defaults::standard().get(SettingsKeys::weatherOpenMeteoBaseURL()), latitude, longitude, timeZone);
    if (!url) co_return std::unexpected(unsupportedURL());
    co_return co_await exchange(forecastRequest(*url), &OpenMeteoForecast::decode, &OpenMeteoForecast::decodeError);
}

}  // namespace

platform::Task<WeatherClient::ForecastResult> WeatherClient::performForecastRequest(double latitude,
                                                                                     double longitude) {
    QString timeZone = QString::fromUtf8(platform::Platform::current().clock().timeZone().id());
    WeatherResult<ForecastResponse> answer = std::unexpected(WeatherError::invalidResponse());
    if (currentWeatherForecastSource() == WeatherForecastSource::openMeteo)
        answer = co_await askOpenMeteo(latitude, longitude, std::move(timeZone));
    else
        answer = co_await askConfiguredService(latitude, longitude, std::move(timeZone));
    if (!answer) co_return std::unexpected(answer.error());
    co_return makeForecastData(*answer);
}

WeatherForecastData WeatherClient::makeForecastData(const ForecastResponse& response) {
    platform::Platform& system = platform::Platform::current();
    return makeWeatherForecastData(response, system.clock().now(), system.localizer());
}

platform::Task<WeatherClient::ForecastResult> WeatherClient::fetchForecast(double latitude,
                                                                            double longitude) const {
    const std::shared_ptr<WeatherForecastStore> store = forecasts_;
    co_return co_await store->fetch(latitude, longitude);
}

bool WeatherClient::hasFreshForecast(double latitude, double longitude) const {
    return forecasts_->hasFresh(latitude, longitude);
}

std::optional<WeatherForecastData> WeatherClient::cachedForecastData(double latitude, double longitude) const {
    return forecasts_->cachedData(latitude, longitude);
}

std::optional<QString> WeatherClient::cachedLocationName(double latitude, double longitude) const {
    return forecasts_->cachedLocationName(latitude, longitude);
}

bool WeatherClient::isForecastFresh(const QString& key) const {
    return forecasts_->isFresh(key);
}

std::optional<std::pair<WeatherForecastData, std::optional<QString>>> WeatherClient::cachedForecast(
    const QString& key, const std::optional<QString>& fallbackName) const {
    return forecasts_->cached(key, fallbackName);
}

void WeatherClient::storeForecast(WeatherForecastData forecast, std::optional<QString> locationName, double latitude,
                                  double longitude) {
    forecasts_->store(std::move(forecast), std::move(locationName), latitude, longitude);
}

}  // namespace varomint
