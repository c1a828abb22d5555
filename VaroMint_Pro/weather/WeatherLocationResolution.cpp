#include "VaroMint_Pro/weather/WeatherClient.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/weather/WeatherGeocoder.h"
#include "VaroMint_Pro/weather/WeatherLocationService.h"

namespace varomint {

namespace {

// The service is held by the task: a lookup still running keeps what it waits for.
platform::Task<WeatherResult<platform::LocationFix>> currentLocationOf(
    std::shared_ptr<WeatherLocationService> service) {
    co_return co_await service->currentLocation();
}

WeatherPlaceResolver::Sources platformSources(std::shared_ptr<WeatherLocationService> location) {
    return {
        .currentLocation = [location = std::move(location)] { return currentLocationOf(location); },
        .reverseGeocode = &WeatherGeocoder::reverseGeocode,
        .search = &WeatherGeocoder::search,
    };
}

}  // namespace

WeatherClient::WeatherClient(platform::Platform& platform)
    : location_(WeatherLocationService::create(platform)),
      places_(std::make_shared<WeatherPlaceResolver>(platformSources(location_))),
      forecasts_(std::make_shared<WeatherForecastStore>(&WeatherClient::performForecastRequest)) {}

WeatherClient::~WeatherClient() = default;

platform::Task<WeatherResult<WeatherClient::ResolvedLocation>> WeatherClient::resolveLocation(
    bool useCurrentLocation, double latitude, double longitude, QString locationName) const {
    const std::shared_ptr<WeatherPlaceResolver> resolver = places_;
    co_return co_await resolver->resolveLocation(useCurrentLocation, latitude, longitude, std::move(locationName));
}

QString WeatherClient::locationCacheKey(bool useCurrentLocation, double latitude, double longitude) {
    return WeatherPlaceResolver::locationCacheKey(useCurrentLocation, latitude, longitude, timeZoneCityName());
}

std::optional<WeatherClient::ResolvedLocation> WeatherClient::cachedResolvedLocation(const QString& key) const {
    return places_->cachedResolvedLocation(key);
}

platform::Task<WeatherResult<QList<GeocodingResult>>> WeatherClient::searchLocations(QString query) const {
    const std::shared_ptr<WeatherPlaceResolver> resolver = places_;
    co_return co_await resolver->searchLocations(std::move(query));
}

QString WeatherClient::timeZoneCityName() {
    return WeatherPlaceResolver::timeZoneCityName(platform::Platform::current().clock().timeZone());
}

}  // namespace varomint
