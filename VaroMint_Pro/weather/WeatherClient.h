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

namespace platform {
class Platform;
}

namespace varomint {

class WeatherLocationService;

// The forecast client: one exchange with the weather service per place cell, the memory of
// recent forecasts and of resolved places, and where the computer is now, all for the life of
// the instance. Made on the main thread; every other operation is thread-safe, and a task it
// returns keeps the memory it reports to.
class WeatherClient {
public:
    // Over `platform`'s location manager, whose delegate its location service is from now on.
    explicit WeatherClient(platform::Platform& platform);
    ~WeatherClient();
    WeatherClient(const WeatherClient&) = delete;
    WeatherClient& operator=(const WeatherClient&) = delete;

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
    platform::Task<ForecastResult> fetchForecast(double latitude, double longitude) const;
    bool hasFreshForecast(double latitude, double longitude) const;
    std::optional<WeatherForecastData> cachedForecastData(double latitude, double longitude) const;
    std::optional<QString> cachedLocationName(double latitude, double longitude) const;
    bool isForecastFresh(const QString& key) const;
    std::optional<std::pair<WeatherForecastData, std::optional<QString>>> cachedForecast(
        const QString& key, const std::optional<QString>& fallbackName) const;
    void storeForecast(WeatherForecastData forecast, std::optional<QString> locationName, double latitude,
                       double longitude);

    // A widget's place: its location settings turned into one coordinate and, where one is
    // known, a name to show. Remembered for ten minutes per location cache key.
    using ResolvedLocation = WeatherPlaceResolver::ResolvedLocation;
    using ResolvedLocationCacheEntry = WeatherPlaceResolver::ResolvedLocationCacheEntry;
    using ReverseGeocodeCacheEntry = WeatherPlaceResolver::ReverseGeocodeCacheEntry;
    platform::Task<WeatherResult<ResolvedLocation>> resolveLocation(bool useCurrentLocation, double latitude,
                                                                    double longitude, QString locationName) const;
    // "current", "coords:<lat>,<lon>" or "timezone:<city>".
    static QString locationCacheKey(bool useCurrentLocation, double latitude, double longitude);
    // The fresh remembered resolution under `key`; never resolves.
    std::optional<ResolvedLocation> cachedResolvedLocation(const QString& key) const;
    // The places a typed city name may mean, in the search's order, each coordinate once.
    platform::Task<WeatherResult<QList<GeocodingResult>>> searchLocations(QString query) const;
    // The last part of the system time zone's identifier, "_" read as a blank; "New York" when none.
    static QString timeZoneCityName();

    // Where the computer is now: the one location request shared by everyone waiting. [main]
    WeatherLocationService& location() const { return *location_; }

private:
    // Made in this order, each before what reads it; gone in reverse.
    const std::shared_ptr<WeatherLocationService> location_;
    const std::shared_ptr<WeatherPlaceResolver> places_;
    const std::shared_ptr<WeatherForecastStore> forecasts_;
};

}  // namespace varomint
