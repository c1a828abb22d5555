#include "VaroMint_Pro/weather/WeatherPrefetch.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/weather/WeatherClient.h"

namespace varomint {

namespace {

platform::Task<void> prefetch(WeatherSettings settings) {
    const WeatherResult<WeatherClient::ResolvedLocation> place = co_await WeatherClient::resolveLocation(
        settings.useCurrentLocation, settings.locationLat, settings.locationLon, settings.locationName);
    if (!place) co_return;
    const double latitude = place->latitude, longitude = place->longitude;
    if (WeatherClient::hasFreshForecast(latitude, longitude)) co_return;
    const WeatherClient::ForecastResult fetched = co_await WeatherClient::fetchForecast(latitude, longitude);
    if (fetched) WeatherClient::storeForecast(*fetched, place->name, latitude, longitude);
}

}  // namespace

void prefetchWeatherForecast(platform::Platform& platform, WeatherSettings settings) {
    platform::spawn(platform.executor().main(), prefetch(std::move(settings)));
}

}  // namespace varomint
