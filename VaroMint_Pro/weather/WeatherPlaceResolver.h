#pragma once

#include "Platform/core/Error.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/location/LocationManager.h"
#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/weather/WeatherPlacemark.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace varomint {

// A weather widget's location settings turned into a place, and the memory that keeps that
// cheap: resolved places for ten minutes, names of coordinates for an hour, no new lookup of a
// coordinate for a minute after one failed, one lookup for everyone asking about the same
// coordinate. Every member takes the one lock itself, around its map accesses only.
class WeatherPlaceResolver {
public:
    using Placemarks = platform::Result<QList<WeatherPlacemark>>;
    struct Sources {
        // Runs on the main queue.
        std::function<platform::Task<WeatherResult<platform::LocationFix>>()> currentLocation;
        std::function<platform::Task<Placemarks>(double latitude, double longitude)> reverseGeocode;
        std::function<platform::Task<Placemarks>(QString query)> search;
    };

    struct ResolvedLocation {
        double latitude = 0;
        double longitude = 0;
        std::optional<QString> name;
        bool operator==(const ResolvedLocation&) const = default;
    };
    struct ResolvedLocationCacheEntry {
        double latitude = 0;
        double longitude = 0;
        std::optional<QString> name;
        QDateTime time;
    };
    struct ReverseGeocodeCacheEntry {
        QString name;
        QDateTime time;
    };

    static constexpr std::chrono::seconds kResolvedFreshness{600};
    static constexpr std::chrono::seconds kReverseGeocodeFreshness{3600};
    static constexpr std::chrono::seconds kReverseGeocodeRetryDelay{60};

    explicit WeatherPlaceResolver(Sources sources);

    platform::Task<WeatherResult<ResolvedLocation>> resolveLocation(bool useCurrentLocation, double latitude,
                                                                    double longitude, QString locationName);
    std::optional<ResolvedLocation> cachedResolvedLocation(const QString& key) const;
    platform::Task<WeatherResult<QList<GeocodingResult>>> searchLocations(QString query);
    // The name of the place at a coordinate; cityNotFound when none is known or a lookup of the
    // same spot failed within the last minute.
    platform::Task<WeatherResult<QString>> reverseGeocode(double latitude, double longitude);

    static QString locationCacheKey(bool useCurrentLocation, double latitude, double longitude,
                                    const QString& timeZoneCity);
    // Thousandths of a degree: about a hundred metres.
    static QString reverseGeocodeKey(double latitude, double longitude);
    static QString timeZoneCityName(const QTimeZone& zone);
    // Whether the zone's identifier ends in a place: a region of the world, then a city
    // (Europe/Berlin, America/Argentina/Buenos_Aires); UTC, GMT, Etc/GMT+5 or UTC+05:00 name none.
    static bool timeZoneNamesCity(const QTimeZone& zone);
    // One search result, or none when its coordinate is invalid or already in `seen`.
    static std::optional<GeocodingResult> geocodingResult(const WeatherPlacemark& placemark, const QString& query,
                                                          QSet<QString>& seen);

private:
    static QDateTime now();
    static bool isWithin(const QDateTime& time, const QDateTime& now, std::chrono::seconds span);
    void storeResolved(const QString& key, const ResolvedLocation& location);
    platform::Task<WeatherResult<QString>> lookUpName(double latitude, double longitude);

    const Sources sources_;
    mutable std::mutex lock_;
    std::map<QString, ResolvedLocationCacheEntry> resolvedLocationCache_;
    std::map<QString, ReverseGeocodeCacheEntry> reverseGeocodeCache_;
    std::map<QString, QDateTime> reverseGeocodeRetryAfter_;
    std::map<QString, platform::TaskHandle<WeatherResult<QString>>> inFlightReverseGeocodes_;
};

}  // namespace varomint
