#include "VaroMint_Pro/weather/WeatherClient.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/weather/WeatherGeocoder.h"
#include "VaroMint_Pro/weather/WeatherLocationService.h"

#include <mutex>

namespace varomint {

namespace {

platform::Task<WeatherResult<platform::LocationFix>> currentLocationOnMain() {
    co_return co_await WeatherLocationService::shared().currentLocation();
}

WeatherPlaceResolver::Sources platformSources() {
    return {
        .currentLocation = &currentLocationOnMain,
        .reverseGeocode = &WeatherGeocoder::reverseGeocode,
        .search = &WeatherGeocoder::search,
    };
}

}  // namespace

std::shared_ptr<WeatherPlaceResolver> WeatherClient::places() {
    // One memory per platform, so each simulated desktop of a test starts with none; a lookup
    // still running keeps the memory it reports to.
    static std::mutex guard;
    static std::shared_ptr<WeatherPlaceResolver> resolver;
    static std::uint64_t platformId = 0;
    const std::uint64_t current = platform::Platform::current().id();
    std::lock_guard lock(guard);
    if (!resolver || platformId != current) {
        resolver = std::make_shared<WeatherPlaceResolver>(platformSources());
        platformId = current;
    }
    return resolver;
}

platform::Task<WeatherResult<WeatherClient::ResolvedLocation>> WeatherClient::resolveLocation(
    bool useCurrentLocation, double latitude, double longitude, QString locationName) {
    const std::shared_ptr<WeatherPlaceResolver> resolver = places();
    co_return co_await resolver->resolveLocation(useCurrentLocation, latitude, longitude, std::move(locationName));
}

QString WeatherClient::locationCacheKey(bool useCurrentLocation, double latitude, double longitude) {
    return WeatherPlaceResolver::locationCacheKey(useCurrentLocation, latitude, longitude, timeZoneCityName());
}

std::optional<WeatherClient::ResolvedLocation> WeatherClient::cachedResolvedLocation(const QString& key) {
    return places()->cachedResolvedLocation(key);
}

platform::Task<WeatherResult<QList<GeocodingResult>>> WeatherClient::searchLocations(QString query) {
    const std::shared_ptr<WeatherPlaceResolver> resolver = places();
    co_return co_await resolver->searchLocations(std::move(query));
}

QString WeatherClient::timeZoneCityName() {
    return WeatherPlaceResolver::timeZoneCityName(platform::Platform::current().clock().timeZone());
}

}  // namespace varomint
