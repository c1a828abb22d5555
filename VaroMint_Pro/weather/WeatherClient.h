#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "VaroMint_Pro/weather/WeatherDates.h"
#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherForecastStore.h"
#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/weather/WeatherPlaceResolver.h"
#include "VaroMint_Pro/weather/WeatherWire.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace varomint {

// The forecast client: one exchange with the weather service per place cell, and the
// process-wide memory of recent forecasts. No instances; every operation is thread-safe.
class WeatherClient {
public:
    WeatherClient() = delete;

    using ForecastRequest = WeatherForecastRequest;
    using ForecastResponse = WeatherForecastResponse;
    using WireCurrent = WeatherWireCurrent;
    using WireDay = WeatherWireDay;
    using WireHour = WeatherWireHour;
    using CacheEntry = WeatherForecastStore::CacheEntry;
    using ForecastResult = WeatherForecastStore::ForecastResult;

    static constexpr platform::Duration kRequestTimeout = std::chrono::seconds(15);
    // A forecast is a few kilobytes; a larger answer is refused before it is read.
    static constexpr qint64 kMaxAnswerBytes = qint64(1) * 1024 * 1024;

    // The configured service's forecast resource: its base address (setting
    // "weatherServiceBaseURL", scheme and host only) followed by "/v3/weather". None when the
    // setting is not such an address (as when it is empty), or is plain http anywhere but this
    // machine.
    static std::optional<QUrl> weatherForecastURL();
    static std::optional<QUrl> weatherForecastURL(const QString& baseURL);

    // One exchange for the coordinate exactly as given and the system's time zone: a POST to the
    // configured service when one is set, else a GET to the public Open-Meteo service.
    static platform::Task<ForecastResult> performForecastRequest(double latitude, double longitude);
    // The display model of a decoded answer, converted at the clock's now.
    static WeatherForecastData makeForecastData(const ForecastResponse& response);
    static const IsoDateParser& isoDateFormatter() { return IsoDateParser::wholeSeconds(); }
    static const IsoDateParser& isoFractionalDateFormatter() { return IsoDateParser::fractionalSeconds(); }

    static QString forecastCacheKey(double latitude, double longitude) {
        return WeatherForecastStore::cacheKey(latitude, longitude);
    }
    static platform::Task<ForecastResult> fetchForecast(double latitude, double longitude);
    static bool hasFreshForecast(double latitude, double longitude);
    static std::optional<WeatherForecastData> cachedForecastData(double latitude, double longitude);
    static std::optional<QString> cachedLocationName(double latitude, double longitude);
    static bool isForecastFresh(const QString& key);
    static std::optional<std::pair<WeatherForecastData, std::optional<QString>>> cachedForecast(
        const QString& key, const std::optional<QString>& fallbackName);
    static void storeForecast(WeatherForecastData forecast, std::optional<QString> locationName, double latitude,
                              double longitude);

    // A widget's place: its location settings turned into one coordinate and, where one is
    // known, a name to show. Remembered for ten minutes per location cache key.
    using ResolvedLocation = WeatherPlaceResolver::ResolvedLocation;
    using ResolvedLocationCacheEntry = WeatherPlaceResolver::ResolvedLocationCacheEntry;
    using ReverseGeocodeCacheEntry = WeatherPlaceResolver::ReverseGeocodeCacheEntry;
    static platform::Task<WeatherResult<ResolvedLocation>> resolveLocation(bool useCurrentLocation, double latitude,
                                                                            double longitude, QString locationName);
    // "current", "coords:<lat>,<lon>" or "timezone:<city>".
    static QString locationCacheKey(bool useCurrentLocation, double latitude, double longitude);
    // The fresh remembered resolution under `key`; never resolves.
    static std::optional<ResolvedLocation> cachedResolvedLocation(const QString& key);
    // The places a typed city name may mean, in the search's order, each coordinate once.
    static platform::Task<WeatherResult<QList<GeocodingResult>>> searchLocations(QString query);
    // The last part of the system time zone's identifier, "_" read as a blank; "New York" when none.
    static QString timeZoneCityName();

private:
    static WeatherForecastStore& forecasts();
    static std::shared_ptr<WeatherPlaceResolver> places();
};

}  // namespace varomint
