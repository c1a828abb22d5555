#include "VaroMint_Pro/weather/WeatherForecastStore.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double toHundredth(double value) {
    // Adding zero turns a negative zero positive: the cell around zero is one cell, one key.
    return std::round(value * 100) / 100 + 0.0;
}

}  // namespace

WeatherForecastStore::WeatherForecastStore(Exchange exchange) : exchange_(std::move(exchange)) {}

QString WeatherForecastStore::cacheKey(double latitude, double longitude) {
    return shortestNumberText(toHundredth(latitude)) + u',' + shortestNumberText(toHundredth(longitude));
}

QDateTime WeatherForecastStore::now() {
    return platform::Platform::current().clock().now();
}

bool WeatherForecastStore::isFresh(const CacheEntry& entry, const QDateTime& now) {
    // Either direction: an entry stamped ahead by a clock change stays fresh until that far away.
    const qint64 apart = std::abs(entry.time.msecsTo(now));
    return apart < std::chrono::milliseconds(kFreshness).count();
}

platform::Task<WeatherForecastStore::ForecastResult> WeatherForecastStore::fetch(double latitude, double longitude) {
    const QString key = cacheKey(latitude, longitude);
    platform::TaskHandle<ForecastResult> shared;
    bool created = false;
    {
        std::lock_guard guard(lock_);
        if (const auto found = inFlight_.find(key); found != inFlight_.end()) {
            shared = found->second;
        } else {
            // Belongs to no caller: a caller's cancellation leaves it running for the others.
            shared = platform::spawn(platform::Platform::current().executor().global(), exchange_(latitude, longitude));
            inFlight_.emplace(key, shared);
            created = true;
        }
    }
    ForecastResult result = co_await shared;
    if (created) {
        std::lock_guard guard(lock_);
        inFlight_.erase(key);
    }
    co_return result;
}

bool WeatherForecastStore::isFresh(const QString& key) const {
    const QDateTime current = now();
    std::lock_guard guard(lock_);
    const auto found = cache_.find(key);
    return found != cache_.end() && isFresh(found->second, current);
}

std::optional<WeatherForecastData> WeatherForecastStore::cachedData(double latitude, double longitude) const {
    const QString key = cacheKey(latitude, longitude);
    std::lock_guard guard(lock_);
    const auto found = cache_.find(key);
    if (found == cache_.end()) return std::nullopt;
    return found->second.data;
}

std::optional<QString> WeatherForecastStore::cachedLocationName(double latitude, double longitude) const {
    const QString key = cacheKey(latitude, longitude);
    std::lock_guard guard(lock_);
    const auto found = cache_.find(key);
    if (found == cache_.end()) return std::nullopt;
    return found->second.locationName;
}

std::optional<std::pair<WeatherForecastData, std::optional<QString>>> WeatherForecastStore::cached(
    const QString& key, const std::optional<QString>& fallbackName) const {
    const QDateTime current = now();
    std::lock_guard guard(lock_);
    const auto found = cache_.find(key);
    if (found == cache_.end() || !isFresh(found->second, current)) return std::nullopt;
    const CacheEntry& entry = found->second;
    return std::pair{entry.data, entry.locationName ? entry.locationName : fallbackName};
}

void WeatherForecastStore::store(WeatherForecastData forecast, std::optional<QString> locationName, double latitude,
                                 double longitude) {
    const QString key = cacheKey(latitude, longitude);
    const QDateTime current = now();
    std::lock_guard guard(lock_);
    // Pruned before the insertion whether or not the key is present, so a store may leave one less.
    if (cache_.size() >= kCapacity)
        std::erase_if(cache_, [&](const auto& item) { return !isFresh(item.second, current); });
    if (cache_.size() >= kCapacity) {
        auto oldest = cache_.begin();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.time < oldest->second.time) oldest = it;
        cache_.erase(oldest);
    }
    cache_.insert_or_assign(key, CacheEntry{std::move(forecast), std::move(locationName), current});
}

std::size_t WeatherForecastStore::size() const {
    std::lock_guard guard(lock_);
    return cache_.size();
}

}  // namespace varomint
