#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherModels.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace varomint {

// Recent forecasts per place cell, and the exchanges running for them. Every member takes the
// one lock itself, around its map accesses only and never across a wait. Thread-safe.
class WeatherForecastStore {
public:
    using ForecastResult = WeatherResult<WeatherForecastData>;
    using Exchange = std::function<platform::Task<ForecastResult>(double latitude, double longitude)>;

    struct CacheEntry {
        WeatherForecastData data;
        std::optional<QString> locationName;
        QDateTime time;
    };

    static constexpr std::size_t kCapacity = 16;
    static constexpr std::chrono::seconds kFreshness{600};

    // `exchange` asks the service; it runs on a global queue, one at a time per cell.
    explicit WeatherForecastStore(Exchange exchange);

    // "lat,lon", each set to its hundredth (halves away from zero) and printed shortest; the
    // cell around zero is "0.0" from either side.
    static QString cacheKey(double latitude, double longitude);

    // The service's forecast, sharing an exchange already running for the same cell. Never
    // reads or writes the cache. Every caller sharing one exchange gets its one outcome.
    platform::Task<ForecastResult> fetch(double latitude, double longitude);

    bool hasFresh(double latitude, double longitude) const { return isFresh(cacheKey(latitude, longitude)); }
    bool isFresh(const QString& key) const;
    // Whatever the entry's age.
    std::optional<WeatherForecastData> cachedData(double latitude, double longitude) const;
    std::optional<QString> cachedLocationName(double latitude, double longitude) const;
    // A fresh entry's data and name, or `fallbackName` when it has no name.
    std::optional<std::pair<WeatherForecastData, std::optional<QString>>> cached(
        const QString& key, const std::optional<QString>& fallbackName) const;
    // Stamped now. When full, stale entries go first, then the one stored earliest.
    void store(WeatherForecastData forecast, std::optional<QString> locationName, double latitude, double longitude);

    std::size_t size() const;

private:
    static QDateTime now();
    static bool isFresh(const CacheEntry& entry, const QDateTime& now);

    const Exchange exchange_;
    mutable std::mutex lock_;
    std::map<QString, CacheEntry> cache_;
    std::map<QString, platform::TaskHandle<ForecastResult>> inFlight_;
};

}  // namespace varomint
