#include "VaroMint_Pro/weather/WeatherPlaceResolver.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::LocationFix;
using varomint::GeocodingResult;
using varomint::WeatherError;
using varomint::WeatherFailure;
using varomint::WeatherPlacemark;
using varomint::WeatherPlaceResolver;
using varomint::WeatherResult;
using Resolved = WeatherPlaceResolver::ResolvedLocation;
using Placemarks = WeatherPlaceResolver::Placemarks;

// What the fake location service, geocoder and search answer, and what they were asked.
struct FakeWorld {
    WeatherResult<LocationFix> location = std::unexpected(WeatherError::locationUnavailable());
    int locationCalls = 0;
    Placemarks reverseAnswer = QList<WeatherPlacemark>{};
    int reverseCalls = 0;
    // Reverse lookups take this long on the virtual clock, so callers can meet in one.
    platform::Duration reverseDelay{0};
    Placemarks searchAnswer = QList<WeatherPlacemark>{};
    QStringList searches;
};

platform::Task<WeatherResult<LocationFix>> fakeLocation(std::shared_ptr<FakeWorld> world) {
    ++world->locationCalls;
    co_return world->location;
}

platform::Task<Placemarks> fakeReverse(std::shared_ptr<FakeWorld> world) {
    ++world->reverseCalls;
    if (world->reverseDelay > platform::Duration{0}) (void)co_await platform::sleep(world->reverseDelay);
    co_return world->reverseAnswer;
}

platform::Task<Placemarks> fakeSearch(std::shared_ptr<FakeWorld> world, QString query) {
    world->searches << query;
    co_return world->searchAnswer;
}

WeatherPlacemark place(double latitude, double longitude, std::optional<QString> locality,
                       std::optional<QString> administrativeArea = std::nullopt,
                       std::optional<QString> country = std::nullopt) {
    WeatherPlacemark mark;
    mark.latitude = latitude;
    mark.longitude = longitude;
    mark.locality = std::move(locality);
    mark.administrativeArea = std::move(administrativeArea);
    mark.country = std::move(country);
    return mark;
}

class WeatherPlaceResolverTest : public ::testing::Test {
public:
    WeatherPlaceResolverTest() {
        sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
        world->location = LocationFix{48.137, 11.575, sim.clock().now()};
    }

    template <typename T>
    T run(platform::Task<T> task) {
        auto handle = platform::spawn(sim.platform().executor().main(), std::move(task));
        sim.exec().runUntilIdle();
        EXPECT_TRUE(handle.isDone());
        return *handle.value();
    }

    WeatherResult<Resolved> resolve(bool current, double latitude = 0, double longitude = 0, QString name = {}) {
        return run(resolver.resolveLocation(current, latitude, longitude, std::move(name)));
    }

    platform::test::SimScope sim;
    std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
    WeatherPlaceResolver resolver{{
        .currentLocation = [w = world] { return fakeLocation(w); },
        .reverseGeocode = [w = world](double, double) { return fakeReverse(w); },
        .search = [w = world](QString query) { return fakeSearch(w, std::move(query)); },
    }};
};

bool isError(const WeatherFailure& failure, WeatherError::Kind kind) {
    const auto* error = std::get_if<WeatherError>(&failure);
    return error && error->kind() == kind;
}

TEST(WeatherPlaceKeys, LocationCacheKeyFollowsTheSettingsInOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        bool current;
        double latitude, longitude;
        QString key;
    } cases[] = {
        {true, 52.52, 13.405, u"current"_s},
        {false, 52.520008, 13.404954, u"coords:52.520008,13.404954"_s},
        {false, 52, -13, u"coords:52.0,-13.0"_s},
        {false, 0, 13.4, u"timezone:Berlin"_s},
        {false, 52.5, 0, u"timezone:Berlin"_s},
        {false, nan, 13.4, u"coords:nan,13.4"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeatherPlaceResolver::locationCacheKey(c.current, c.latitude, c.longitude, u"Berlin"_s), c.key)
            << c.latitude << "," << c.longitude;
}

TEST(WeatherPlaceKeys, TimeZoneCityIsTheIdentifiersLastPart) {
    const struct {
        QByteArray zone;
        QString city;
    } cases[] = {
        {"America/New_York", u"New York"_s},
        {"America/Argentina/Buenos_Aires", u"Buenos Aires"_s},
        {"UTC", u"UTC"_s},
        {"Etc/GMT+5", u"GMT+5"_s},
        {"Europe/Berlin", u"Berlin"_s},
    };
    for (const auto& c : cases) EXPECT_EQ(WeatherPlaceResolver::timeZoneCityName(QTimeZone(c.zone)), c.city) << c.zone.constData();
    EXPECT_EQ(WeatherPlaceResolver::timeZoneCityName(QTimeZone()), u"New York"_s);
}

TEST(WeatherPlaceKeys, OnlyAZoneOfARegionOfTheWorldNamesACity) {
    const struct {
        QByteArray zone;
        bool namesCity;
    } cases[] = {
        {"Europe/Berlin", true},   {"America/Argentina/Buenos_Aires", true}, {"Pacific/Auckland", true},
        {"Antarctica/McMurdo", true}, {"UTC", false},                       {"GMT", false},
        {"Etc/UTC", false},        {"Etc/GMT+5", false},                     {"UTC+05:00", false},
        {"US/Eastern", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeatherPlaceResolver::timeZoneNamesCity(QTimeZone(c.zone)), c.namesCity) << c.zone.constData();
    EXPECT_FALSE(WeatherPlaceResolver::timeZoneNamesCity(QTimeZone()));
}

TEST(WeatherPlaceKeys, ReverseGeocodeKeyIsTheThousandthHalvesAwayFromZero) {
    EXPECT_EQ(WeatherPlaceResolver::reverseGeocodeKey(52.52049, 13.40501), u"52.52,13.405"_s);
    EXPECT_EQ(WeatherPlaceResolver::reverseGeocodeKey(52.5204, 13.4046), u"52.52,13.405"_s);
    EXPECT_EQ(WeatherPlaceResolver::reverseGeocodeKey(-0.0005, 0.0005), u"-0.001,0.001"_s);
    EXPECT_EQ(WeatherPlaceResolver::reverseGeocodeKey(-0.0004, 1), u"0.0,1.0"_s);
}

TEST_F(WeatherPlaceResolverTest, ConfiguredCoordinateIsUsedAsGivenAndItsNameKeptForTenMinutes) {
    EXPECT_EQ(resolve(false, 52.52, 13.405, u"Home"_s), (Resolved{52.52, 13.405, u"Home"_s}));
    // The key holds no name: a renamed place keeps its old name while the entry is fresh.
    sim.exec().advance(599s);
    EXPECT_EQ(resolve(false, 52.52, 13.405, u"Office"_s), (Resolved{52.52, 13.405, u"Home"_s}));
    sim.exec().advance(2s);
    EXPECT_EQ(resolve(false, 52.52, 13.405, u"Office"_s), (Resolved{52.52, 13.405, u"Office"_s}));
    EXPECT_EQ(resolve(false, 40.7, -74.0, QString()), (Resolved{40.7, -74.0, std::nullopt}));
    EXPECT_EQ(world->locationCalls + world->reverseCalls + world->searches.size(), 0);
}

TEST_F(WeatherPlaceResolverTest, CurrentLocationIsNamedByReverseGeocodingAndRememberedEvenWhenTheMacMoves) {
    world->reverseAnswer = QList{place(48.1, 11.5, u"Munich"_s, u"Bavaria"_s)};
    EXPECT_EQ(resolve(true), (Resolved{48.137, 11.575, u"Munich"_s}));
    EXPECT_EQ(resolver.cachedResolvedLocation(u"current"_s), (Resolved{48.137, 11.575, u"Munich"_s}));

    sim.exec().advance(5min);
    world->location = LocationFix{52.52, 13.405, sim.clock().now()};
    EXPECT_EQ(resolve(true), (Resolved{48.137, 11.575, u"Munich"_s}));
    EXPECT_EQ(world->locationCalls, 1);

    sim.exec().advance(5min + 1s);
    EXPECT_FALSE(resolver.cachedResolvedLocation(u"current"_s));
    world->reverseAnswer = QList{place(52.5, 13.4, u"Berlin"_s)};
    EXPECT_EQ(resolve(true), (Resolved{52.52, 13.405, u"Berlin"_s}));
    EXPECT_EQ(world->locationCalls, 2);
}

TEST_F(WeatherPlaceResolverTest, AFailedOrEmptyReverseGeocodingLeavesTheCurrentLocationUnnamed) {
    world->reverseAnswer = std::unexpected(platform::Error{u"kCLErrorDomain"_s, 2, u"network"_s});
    EXPECT_EQ(resolve(true), (Resolved{48.137, 11.575, std::nullopt}));
    EXPECT_EQ(resolver.cachedResolvedLocation(u"current"_s), (Resolved{48.137, 11.575, std::nullopt}));

    sim.exec().advance(10min);
    world->location = LocationFix{40.0, -3.7, sim.clock().now()};
    world->reverseAnswer = QList<WeatherPlacemark>{};
    EXPECT_EQ(resolve(true), (Resolved{40.0, -3.7, std::nullopt}));
    EXPECT_EQ(world->reverseCalls, 2);
}

TEST_F(WeatherPlaceResolverTest, LocationErrorsPassUnchangedAndStoreNothing) {
    world->location = std::unexpected(WeatherError::locationDenied());
    const auto denied = resolve(true);
    ASSERT_FALSE(denied);
    EXPECT_TRUE(isError(denied.error(), WeatherError::Kind::locationDenied));
    const platform::Error managerError{u"kCLErrorDomain"_s, 2, u"network"_s};
    world->location = std::unexpected(managerError);
    const auto failed = resolve(true);
    ASSERT_FALSE(failed);
    EXPECT_EQ(std::get<platform::Error>(failed.error()), managerError);
    EXPECT_FALSE(resolver.cachedResolvedLocation(u"current"_s));
    EXPECT_EQ(world->locationCalls, 2);
}

TEST_F(WeatherPlaceResolverTest, NoConfiguredCoordinateSearchesTheTimeZoneCity) {
    world->searchAnswer = QList{place(52.52, 13.405, u"Berlin"_s, u"Berlin"_s, u"Germany"_s),
                                place(44.0, -72.0, u"Berlin"_s, u"Vermont"_s, u"United States"_s)};
    EXPECT_EQ(resolve(false, 0, 13.4), (Resolved{52.52, 13.405, u"Berlin, Berlin, Germany"_s}));
    EXPECT_EQ(world->searches, QStringList{u"Berlin"_s});
    EXPECT_EQ(resolver.cachedResolvedLocation(u"timezone:Berlin"_s), (Resolved{52.52, 13.405, u"Berlin, Berlin, Germany"_s}));
}

TEST_F(WeatherPlaceResolverTest, AnEmptyTimeZoneSearchIsCityNotFoundAndAFailedSearchSaysTheSearchDidNotAnswer) {
    sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
    const auto missing = resolve(false);
    EXPECT_EQ(world->searches, QStringList{u"Berlin"_s});
    ASSERT_FALSE(missing);
    EXPECT_TRUE(isError(missing.error(), WeatherError::Kind::cityNotFound));

    world->searchAnswer = std::unexpected(platform::Error{u"NSURLErrorDomain"_s, -1009, u"offline"_s});
    const auto failed = resolve(false);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(isError(failed.error(), WeatherError::Kind::placeSearchUnavailable));
    EXPECT_FALSE(resolver.cachedResolvedLocation(u"timezone:Berlin"_s));
}

TEST_F(WeatherPlaceResolverTest, ATimeZoneThatNamesNoCityIsNotSearched) {
    for (const char* zone : {"UTC", "Etc/UTC", "Etc/GMT+5", "GMT", "UTC+05:00"}) {
        SCOPED_TRACE(zone);
        sim.clock().setTimeZone(QTimeZone(zone));
        const auto failed = resolve(false);
        ASSERT_FALSE(failed);
        EXPECT_TRUE(isError(failed.error(), WeatherError::Kind::noTimeZoneCity));
    }
    EXPECT_EQ(world->searches, QStringList{}) << "nothing is looked up";
}

TEST_F(WeatherPlaceResolverTest, ThePlaceNameFallsBackThroughTheFirstPlacemarksFields) {
    WeatherPlacemark named;
    named.name = u"Alexanderplatz"_s;
    const struct {
        WeatherPlacemark placemark;
        QString name;
    } cases[] = {
        {place(1, 1, u"Potsdam"_s, u"Brandenburg"_s), u"Potsdam"_s},
        {place(1, 1, std::nullopt, u"Brandenburg"_s), u"Brandenburg"_s},
        {named, u"Alexanderplatz"_s},
        {WeatherPlacemark{}, QString()},
    };
    double latitude = 10;
    for (const auto& c : cases) {
        world->reverseAnswer = QList{c.placemark, place(2, 2, u"Second"_s)};
        latitude += 1;  // a key of its own each time
        const auto name = run(resolver.reverseGeocode(latitude, 5));
        ASSERT_TRUE(name);
        EXPECT_EQ(*name, c.name);
        EXPECT_EQ(*run(resolver.reverseGeocode(latitude, 5)), c.name) << "remembered as found";
    }
    EXPECT_EQ(world->reverseCalls, 4);
}

TEST_F(WeatherPlaceResolverTest, NearbyCoordinatesShareOneLookupAndAFailureIsNotRetriedForAMinute) {
    world->reverseDelay = 1s;
    world->reverseAnswer = std::unexpected(platform::Error{u"kCLErrorDomain"_s, 2, u"network"_s});
    auto first = platform::spawn(sim.platform().executor().main(), resolver.reverseGeocode(52.52049, 13.40501));
    auto second = platform::spawn(sim.platform().executor().main(), resolver.reverseGeocode(52.5204, 13.4046));
    sim.exec().runUntilIdle();
    sim.exec().advance(1s);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(first.isDone() && second.isDone());
    EXPECT_EQ(world->reverseCalls, 1);
    EXPECT_FALSE(*first.value());
    EXPECT_FALSE(*second.value());

    // Refused for a minute: the resolution still succeeds, without a name and without a lookup.
    world->reverseAnswer = QList{place(52.52, 13.405, u"Berlin"_s)};
    world->reverseDelay = {};
    world->location = LocationFix{52.5204, 13.4046, sim.clock().now()};
    EXPECT_EQ(resolve(true), (Resolved{52.5204, 13.4046, std::nullopt}));
    EXPECT_EQ(world->reverseCalls, 1);

    sim.exec().advance(60s);
    EXPECT_EQ(*run(resolver.reverseGeocode(52.52049, 13.40501)), u"Berlin"_s);
    EXPECT_EQ(world->reverseCalls, 2);
}

TEST_F(WeatherPlaceResolverTest, AKnownNameIsKeptForAnHour) {
    world->reverseAnswer = QList{place(52.52, 13.405, u"Berlin"_s)};
    EXPECT_EQ(*run(resolver.reverseGeocode(52.52, 13.405)), u"Berlin"_s);
    sim.exec().advance(3599s);
    EXPECT_EQ(*run(resolver.reverseGeocode(52.52, 13.405)), u"Berlin"_s);
    EXPECT_EQ(world->reverseCalls, 1);
    sim.exec().advance(1s);
    world->reverseAnswer = QList{place(52.52, 13.405, u"Berlin-Mitte"_s)};
    EXPECT_EQ(*run(resolver.reverseGeocode(52.52, 13.405)), u"Berlin-Mitte"_s);
    EXPECT_EQ(world->reverseCalls, 2);
}

TEST_F(WeatherPlaceResolverTest, ACancelledCallerLeavesTheSharedLookupToTheOthers) {
    world->reverseDelay = 1s;
    world->reverseAnswer = QList{place(52.52, 13.405, u"Berlin"_s)};
    auto creator = platform::spawn(sim.platform().executor().main(), resolver.reverseGeocode(52.52, 13.405));
    auto other = platform::spawn(sim.platform().executor().main(), resolver.reverseGeocode(52.52, 13.405));
    sim.exec().runUntilIdle();
    other.cancel();
    sim.exec().advance(1s);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(creator.isDone());
    EXPECT_EQ(*creator.value(), u"Berlin"_s);
    EXPECT_EQ(world->reverseCalls, 1);
}

TEST_F(WeatherPlaceResolverTest, SearchTrimsDropsRepeatedCoordinatesAndNamesNamelessPlacesByTheQuery) {
    EXPECT_TRUE(run(resolver.searchLocations(u" \n\t "_s))->isEmpty());
    EXPECT_TRUE(world->searches.isEmpty());

    world->searchAnswer = QList{
        place(51.5, -0.12, u"London"_s, u"England"_s, u"United Kingdom"_s),
        place(51.5, -0.12, u"London"_s, u"England"_s, u"United Kingdom"_s),
        place(42.98, -81.25, u"London"_s, u"Ontario"_s, u"Canada"_s),
        place(95, 10, u"Nowhere"_s),
        place(std::numeric_limits<double>::quiet_NaN(), 10, u"Nowhere"_s),
        WeatherPlacemark{10, 20, {}, {}, {}, {}, {}},
    };
    const auto found = run(resolver.searchLocations(u"  London \n"_s));
    EXPECT_EQ(world->searches, QStringList{u"London"_s});
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 3);
    EXPECT_EQ(found->at(0), (GeocodingResult{u"London"_s, 51.5, -0.12, u"United Kingdom"_s, u"England"_s}));
    EXPECT_EQ(found->at(1).admin1, u"Ontario"_s);
    EXPECT_EQ(found->at(2), (GeocodingResult{u"London"_s, 10, 20, std::nullopt, std::nullopt}));
}

TEST(WeatherPlaceSearchResult, NameFallsBackThroughTheAddressParts) {
    WeatherPlacemark mark{1, 2, {}, u"County"_s, u"State"_s, u"Spot"_s, {}};
    QSet<QString> seen;
    EXPECT_EQ(WeatherPlaceResolver::geocodingResult(mark, u"q"_s, seen)->name, u"County"_s);
    mark.subAdministrativeArea.reset();
    seen.clear();
    EXPECT_EQ(WeatherPlaceResolver::geocodingResult(mark, u"q"_s, seen)->name, u"State"_s);
    mark.administrativeArea.reset();
    seen.clear();
    EXPECT_EQ(WeatherPlaceResolver::geocodingResult(mark, u"q"_s, seen)->name, u"Spot"_s);
    EXPECT_FALSE(WeatherPlaceResolver::geocodingResult(mark, u"q"_s, seen)) << "the same coordinate again";
    EXPECT_TRUE(WeatherPlaceResolver::geocodingResult(WeatherPlacemark{-90, 180, {}, {}, {}, {}, {}}, u"q"_s, seen));
}

}  // namespace
