#include "VaroMint_Pro/weather/WeatherPlaceResolver.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"

#include <cmath>
#include <cstdlib>

namespace varomint {

namespace {

double toThousandth(double value) {
    // Adding zero turns a negative zero positive, as the forecast cell does.
    return std::round(value * 1000) / 1000 + 0.0;
}

bool isValidCoordinate(double latitude, double longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

}  // namespace

WeatherPlaceResolver::WeatherPlaceResolver(Sources sources) : sources_(std::move(sources)) {}

QDateTime WeatherPlaceResolver::now() {
    return platform::Platform::current().clock().now();
}

bool WeatherPlaceResolver::isWithin(const QDateTime& time, const QDateTime& now, std::chrono::seconds span) {
    // Either direction: an entry stamped ahead by a clock change stays until that far away.
    return std::abs(time.msecsTo(now)) < std::chrono::milliseconds(span).count();
}

QString WeatherPlaceResolver::locationCacheKey(bool useCurrentLocation, double latitude, double longitude,
                                               const QString& timeZoneCity) {
    if (useCurrentLocation) return QStringLiteral("current");
    // A value that is not a number is not zero.
    if (latitude != 0 && longitude != 0)
        return QStringLiteral("coords:") + shortestNumberText(latitude) + u',' + shortestNumberText(longitude);
    return QStringLiteral("timezone:") + timeZoneCity;
}

QString WeatherPlaceResolver::reverseGeocodeKey(double latitude, double longitude) {
    return shortestNumberText(toThousandth(latitude)) + u',' + shortestNumberText(toThousandth(longitude));
}

QString WeatherPlaceResolver::timeZoneCityName(const QTimeZone& zone) {
    const QStringList parts = QString::fromUtf8(zone.id()).split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return QStringLiteral("New York");
    return QString(parts.last()).replace(u'_', u' ');
}

bool WeatherPlaceResolver::timeZoneNamesCity(const QTimeZone& zone) {
    static const QStringList kRegions{
        QStringLiteral("Africa"),   QStringLiteral("America"),   QStringLiteral("Antarctica"),
        QStringLiteral("Arctic"),   QStringLiteral("Asia"),      QStringLiteral("Atlantic"),
        QStringLiteral("Australia"), QStringLiteral("Europe"),   QStringLiteral("Indian"),
        QStringLiteral("Pacific")};
    const QStringList parts = QString::fromUtf8(zone.id()).split(u'/', Qt::SkipEmptyParts);
    return parts.size() >= 2 && kRegions.contains(parts.first());
}

std::optional<GeocodingResult> WeatherPlaceResolver::geocodingResult(const WeatherPlacemark& placemark,
                                                                     const QString& query, QSet<QString>& seen) {
    if (!isValidCoordinate(placemark.latitude, placemark.longitude)) return std::nullopt;
    GeocodingResult result;
    result.name = placemark.locality.value_or(placemark.subAdministrativeArea.value_or(
        placemark.administrativeArea.value_or(placemark.name.value_or(query))));
    result.latitude = placemark.latitude;
    result.longitude = placemark.longitude;
    result.country = placemark.country;
    result.admin1 = placemark.administrativeArea;
    const QString coordinate = result.id();
    if (seen.contains(coordinate)) return std::nullopt;
    seen.insert(coordinate);
    return result;
}

std::optional<WeatherPlaceResolver::ResolvedLocation> WeatherPlaceResolver::cachedResolvedLocation(
    const QString& key) const {
    const QDateTime current = now();
    std::lock_guard guard(lock_);
    const auto found = resolvedLocationCache_.find(key);
    if (found == resolvedLocationCache_.end() || !isWithin(found->second.time, current, kResolvedFreshness))
        return std::nullopt;
    const ResolvedLocationCacheEntry& entry = found->second;
    return ResolvedLocation{entry.latitude, entry.longitude, entry.name};
}

void WeatherPlaceResolver::storeResolved(const QString& key, const ResolvedLocation& location) {
    const QDateTime current = now();
    std::lock_guard guard(lock_);
    resolvedLocationCache_.insert_or_assign(
        key, ResolvedLocationCacheEntry{location.latitude, location.longitude, location.name, current});
}

platform::Task<WeatherResult<WeatherPlaceResolver::ResolvedLocation>> WeatherPlaceResolver::resolveLocation(
    bool useCurrentLocation, double latitude, double longitude, QString locationName) {
    platform::Platform& system = platform::Platform::current();
    const QString city = timeZoneCityName(system.clock().timeZone());
    const QString key = locationCacheKey(useCurrentLocation, latitude, longitude, city);
    if (auto cached = cachedResolvedLocation(key)) co_return *cached;

    if (useCurrentLocation) {
        // The location service belongs to the main thread; the rest goes on here.
        WeatherResult<platform::LocationFix> fix =
            co_await platform::spawn(system.executor().main(), sources_.currentLocation());
        if (!fix) co_return std::unexpected(fix.error());
        WeatherResult<QString> name = co_await reverseGeocode(fix->latitude, fix->longitude);
        const ResolvedLocation location{fix->latitude, fix->longitude,
                                        name ? std::optional(*name) : std::nullopt};
        storeResolved(key, location);
        co_return location;
    }

    if (!(latitude != 0 && longitude != 0)) {
        // A zone that names no city would be searched as a place called "UTC" or "GMT+5".
        if (!timeZoneNamesCity(system.clock().timeZone())) co_return std::unexpected(WeatherError::noTimeZoneCity());
        WeatherResult<QList<GeocodingResult>> found = co_await searchLocations(city);
        // The search's own failure says nothing of the weather: the place could not be had.
        if (!found) co_return std::unexpected(WeatherError::placeSearchUnavailable());
        if (found->isEmpty()) co_return std::unexpected(WeatherError::cityNotFound());
        const GeocodingResult& first = found->first();
        const ResolvedLocation location{first.latitude, first.longitude, first.displayName()};
        storeResolved(key, location);
        co_return location;
    }

    const ResolvedLocation location{latitude, longitude,
                                    locationName.isEmpty() ? std::nullopt : std::optional(locationName)};
    storeResolved(key, location);
    co_return location;
}

platform::Task<WeatherResult<QString>> WeatherPlaceResolver::reverseGeocode(double latitude, double longitude) {
    const QString key = reverseGeocodeKey(latitude, longitude);
    const QDateTime current = now();
    platform::TaskHandle<WeatherResult<QString>> shared;
    bool created = false;
    {
        std::lock_guard guard(lock_);
        if (const auto known = reverseGeocodeCache_.find(key);
            known != reverseGeocodeCache_.end() && isWithin(known->second.time, current, kReverseGeocodeFreshness))
            co_return known->second.name;
        if (const auto refused = reverseGeocodeRetryAfter_.find(key);
            refused != reverseGeocodeRetryAfter_.end() && refused->second > current)
            co_return std::unexpected(WeatherError::cityNotFound());
        if (const auto running = inFlightReverseGeocodes_.find(key); running != inFlightReverseGeocodes_.end()) {
            shared = running->second;
        } else {
            // Belongs to no caller: a caller's cancellation leaves it running for the others.
            shared = platform::spawn(platform::Platform::current().executor().global(), lookUpName(latitude, longitude));
            inFlightReverseGeocodes_.emplace(key, shared);
            created = true;
        }
    }
    WeatherResult<QString> name = co_await shared;
    if (created) {
        const QDateTime finished = now();
        std::lock_guard guard(lock_);
        if (name) {
            reverseGeocodeCache_.insert_or_assign(key, ReverseGeocodeCacheEntry{*name, finished});
            reverseGeocodeRetryAfter_.erase(key);
        } else {
            reverseGeocodeRetryAfter_.insert_or_assign(key, finished.addSecs(kReverseGeocodeRetryDelay.count()));
        }
        inFlightReverseGeocodes_.erase(key);
    }
    co_return name;
}

platform::Task<WeatherResult<QString>> WeatherPlaceResolver::lookUpName(double latitude, double longitude) {
    Placemarks placemarks = co_await sources_.reverseGeocode(latitude, longitude);
    if (!placemarks) co_return std::unexpected(placemarks.error());
    if (placemarks->isEmpty()) co_return std::unexpected(WeatherError::cityNotFound());
    const WeatherPlacemark& first = placemarks->first();
    co_return first.locality.value_or(first.administrativeArea.value_or(first.name.value_or(QString())));
}

platform::Task<WeatherResult<QList<GeocodingResult>>> WeatherPlaceResolver::searchLocations(QString query) {
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty()) co_return QList<GeocodingResult>{};
    Placemarks items = co_await sources_.search(trimmed);
    if (!items) co_return std::unexpected(items.error());
    QSet<QString> seen;
    QList<GeocodingResult> results;
    for (const WeatherPlacemark& item : *items)
        if (auto result = geocodingResult(item, trimmed, seen)) results.append(std::move(*result));
    co_return results;
}

}  // namespace varomint
