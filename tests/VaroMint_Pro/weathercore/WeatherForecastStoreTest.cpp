#include "VaroMint_Pro/weather/WeatherForecastStore.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::WeatherError;
using varomint::WeatherForecastData;
using varomint::WeatherForecastStore;

// A forecast told apart by its temperature.
WeatherForecastData forecast(double temperature) {
    WeatherForecastData data;
    data.current.temperature = temperature;
    return data;
}

// Each place i lies in a cell of its own.
double latitudeOf(int i) {
    return 10 + i;
}

class WeatherForecastStoreTest : public ::testing::Test {
public:
    void storePlaces(int from, int to) {
        for (int i = from; i < to; ++i) store.store(forecast(i), std::nullopt, latitudeOf(i), 0);
    }
    bool has(int i) const { return store.cachedData(latitudeOf(i), 0).has_value(); }

    platform::test::SimScope sim;
    WeatherForecastStore store{[](double, double) -> platform::Task<WeatherForecastStore::ForecastResult> {
        co_return std::unexpected(WeatherError::invalidResponse());
    }};
};

TEST_F(WeatherForecastStoreTest, EntryIsFreshForTenMinutesEitherWayOfNow) {
    const struct {
        const char* name;
        std::chrono::seconds later;  // the clock moves on after the store
        std::chrono::seconds wallShift;  // then the wall clock is set back by this much
        bool fresh;
    } cases[] = {
        {"just stored", 0s, 0s, true},
        {"599 s later", 599s, 0s, true},
        {"600 s later", 600s, 0s, false},
        {"clock set back 599 s", 0s, 599s, true},
        {"clock set back 600 s", 0s, 600s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = WeatherForecastStore::cacheKey(48.8566, 2.3522);
        store.store(forecast(1), u"Paris"_s, 48.8566, 2.3522);
        sim.exec().advance(c.later);
        sim.clock().setWallTime(sim.clock().now().addSecs(-c.wallShift.count()));
        EXPECT_EQ(store.isFresh(key), c.fresh);
        EXPECT_EQ(store.hasFresh(48.857, 2.352), c.fresh);
        EXPECT_EQ(store.cached(key, std::nullopt).has_value(), c.fresh);
        // Stale or not, the data and the name stay readable.
        EXPECT_EQ(store.cachedData(48.8566, 2.3522), forecast(1));
        EXPECT_EQ(store.cachedLocationName(48.8566, 2.3522), u"Paris"_s);
    }
}

TEST_F(WeatherForecastStoreTest, CachedForecastFallsBackOnlyForAMissingName) {
    const struct {
        std::optional<QString> stored;
        std::optional<QString> fallback;
        std::optional<QString> expected;
    } cases[] = {
        {std::nullopt, u"Home"_s, u"Home"_s},
        {u""_s, u"Home"_s, u""_s},
        {u"Paris"_s, u"Home"_s, u"Paris"_s},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        store.store(forecast(2), c.stored, 1, 2);
        const auto cached = store.cached(WeatherForecastStore::cacheKey(1, 2), c.fallback);
        ASSERT_TRUE(cached.has_value());
        EXPECT_EQ(cached->first, forecast(2));
        EXPECT_EQ(cached->second, c.expected);
    }
    EXPECT_EQ(store.cached(WeatherForecastStore::cacheKey(3, 4), u"Home"_s), std::nullopt);
}

TEST_F(WeatherForecastStoreTest, SeventeenthPlaceRemovesTheOneStoredFirst) {
    for (int i = 0; i < 17; ++i) {
        store.store(forecast(i), std::nullopt, latitudeOf(i), 0);
        sim.exec().advance(1s);
    }
    EXPECT_EQ(store.size(), 16u);
    EXPECT_FALSE(has(0));
    EXPECT_TRUE(has(1));
    EXPECT_TRUE(has(16));
}

TEST_F(WeatherForecastStoreTest, FullCacheDropsStaleEntriesBeforeTheOldest) {
    storePlaces(0, 3);
    sim.exec().advance(601s);
    storePlaces(3, 16);
    store.store(forecast(99), std::nullopt, latitudeOf(99), 0);
    EXPECT_EQ(store.size(), 14u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(has(i)) << i;
    for (int i = 3; i < 16; ++i) EXPECT_TRUE(has(i)) << i;
}

TEST_F(WeatherForecastStoreTest, FullCachePrunesEvenWhenTheKeyIsPresent) {
    for (int i = 0; i < 16; ++i) {
        store.store(forecast(i), std::nullopt, latitudeOf(i), 0);
        sim.exec().advance(1s);
    }
    store.store(forecast(50), std::nullopt, latitudeOf(5), 0);
    EXPECT_EQ(store.size(), 15u);
    EXPECT_FALSE(has(0));
    EXPECT_EQ(store.cachedData(latitudeOf(5), 0), forecast(50));
}

}  // namespace
