#include "VaroMint_Pro/weather/WeatherPrefetch.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/weather/WeatherClient.h"

namespace varomint {

namespace {

platform::Task<void> prefetch(std::shared_ptr<WeatherClient> weather, WeatherSettings settings) {
    const WeatherResult<WeatherClient::ResolvedLocation> place = co_await weather->resolveLocation(
        settings.useCurrentLocation, settings.locationLat, settings.locationLon, settings.locationName);
    if (!place) co_return;
    const double latitude = place->latitude, longitude = place->longitude;
    if (weather->hasFreshForecast(latitude, longitude)) co_return;
    const WeatherClient::ForecastResult fetched = co_await weather->fetchForecast(latitude, longitude);
    if (fetched) weather->storeForecast(*fetched, place->name, latitude, longitude);
}

}  // namespace

void prefetchWeatherForecast(platform::Platform& platform, std::shared_ptr<WeatherClient> weather,
                             WeatherSettings settings) {
    platform::spawn(platform.executor().main(), prefetch(std::move(weather), std::move(settings)));
}

}  // namespace varomint
