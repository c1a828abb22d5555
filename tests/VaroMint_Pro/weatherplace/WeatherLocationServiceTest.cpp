#include "VaroMint_Pro/weather/WeatherLocationService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimLocationManager.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::LocationAuthorization;
using platform::LocationFix;
using varomint::WeatherError;
using varomint::WeatherLocationService;
using LocationResult = WeatherLocationService::LocationResult;

class WeatherLocationServiceTest : public ::testing::Test {
public:
    WeatherLocationServiceTest() { manager().setAuthorizationStatus(LocationAuthorization::authorizedWhenInUse); }

    platform::sim::SimLocationManager& manager() { return sim.locationManager(); }
    platform::sim::Journal& journal() { return sim.journal(); }
    qsizetype starts() { return journal().count(u"location.startUpdating"_s); }
    qsizetype stops() { return journal().count(u"location.stopUpdating"_s); }

    platform::TaskHandle<LocationResult> ask() {
        auto handle = platform::spawn(sim.platform().executor().main(), service->currentLocation());
        sim.exec().runUntilIdle();
        return handle;
    }
    LocationFix fixAt(double latitude, platform::Duration ago = {}) {
        return {latitude, 13.4, sim.clock().now().addMSecs(-std::chrono::duration_cast<std::chrono::milliseconds>(ago).count())};
    }
    static bool failedWith(const platform::TaskHandle<LocationResult>& handle, WeatherError::Kind kind) {
        const std::optional<LocationResult> result = handle.value();
        if (!result || result->has_value()) return false;
        const auto* error = std::get_if<WeatherError>(&result->error());
        return error && error->kind() == kind;
    }

    platform::test::SimScope sim;
    std::shared_ptr<WeatherLocationService> service = WeatherLocationService::create(sim.platform());
};

TEST_F(WeatherLocationServiceTest, AsksForKilometreAccuracy) {
    EXPECT_EQ(manager().desiredAccuracy(), 1000);
}

TEST_F(WeatherLocationServiceTest, CallersWaitingTogetherGetTheOneFixAndTheManagerStopsOnce) {
    auto first = ask();
    auto second = ask();
    EXPECT_FALSE(first.isDone());
    EXPECT_EQ(service->waiterCount(), 2u);
    manager().deliver(fixAt(52.52));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(first.isDone() && second.isDone());
    EXPECT_EQ(**first.value(), fixAt(52.52));
    EXPECT_EQ(**second.value(), fixAt(52.52));
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(service->waiterCount(), 0u);
}

TEST_F(WeatherLocationServiceTest, AFixYoungerThanFiveMinutesIsReusedWithoutStartingTheManager) {
    manager().setLastLocation(fixAt(48.1, 4min));
    auto recent = ask();
    ASSERT_TRUE(recent.isDone());
    EXPECT_EQ(**recent.value(), fixAt(48.1, 4min));
    EXPECT_EQ(starts(), 0);

    manager().setLastLocation(fixAt(48.1, 6min));
    auto stale = ask();
    EXPECT_FALSE(stale.isDone());
    EXPECT_EQ(starts(), 1);
}

TEST_F(WeatherLocationServiceTest, ServicesOffOrAccessRefusedFailAtOnceWithoutAPromptOrStart) {
    const struct {
        bool enabled;
        LocationAuthorization status;
    } cases[] = {
        {false, LocationAuthorization::notDetermined},
        {false, LocationAuthorization::authorizedWhenInUse},
        {true, LocationAuthorization::denied},
        {true, LocationAuthorization::restricted},
    };
    for (const auto& c : cases) {
        manager().setServicesEnabled(c.enabled);
        manager().setAuthorizationStatus(c.status);
        EXPECT_TRUE(failedWith(ask(), WeatherError::Kind::locationDenied)) << int(c.status);
    }
    EXPECT_EQ(starts(), 0);
    EXPECT_EQ(journal().count(u"location.requestAuthorization"_s), 0);
}

TEST_F(WeatherLocationServiceTest, ANewPermissionIsAskedInFrontAndTheAnswerDecides) {
    manager().setAuthorizationStatus(LocationAuthorization::notDetermined);
    sim.exec().runUntilIdle();
    auto allowed = ask();
    EXPECT_EQ(journal().count(u"location.requestAuthorization"_s), 1);
    EXPECT_GE(journal().count(u"application.activate"_s), 1);
    EXPECT_EQ(starts(), 0);
    manager().setAuthorizationStatus(LocationAuthorization::authorizedWhenInUse);
    sim.exec().runUntilIdle();
    EXPECT_EQ(starts(), 1);
    manager().deliver(fixAt(52.52));
    sim.exec().runUntilIdle();
    EXPECT_EQ(**allowed.value(), fixAt(52.52));

    manager().setAuthorizationStatus(LocationAuthorization::notDetermined);
    manager().setLastLocation(std::nullopt);
    sim.exec().runUntilIdle();
    auto first = ask();
    auto second = ask();
    manager().setAuthorizationStatus(LocationAuthorization::denied);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(failedWith(first, WeatherError::Kind::locationDenied));
    EXPECT_TRUE(failedWith(second, WeatherError::Kind::locationDenied));
}

TEST_F(WeatherLocationServiceTest, AnUnansweredPromptEndsByTheTimeout) {
    manager().setAuthorizationStatus(LocationAuthorization::notDetermined);
    auto waiting = ask();
    sim.exec().advance(19s);
    EXPECT_FALSE(waiting.isDone());
    sim.exec().advance(1s);
    EXPECT_TRUE(failedWith(waiting, WeatherError::Kind::locationUnavailable));
    EXPECT_EQ(service->waiterCount(), 0u);
}

TEST_F(WeatherLocationServiceTest, NoFixYetIsIgnoredUntilTheFixComes) {
    auto waiting = ask();
    manager().fail({QString(platform::kLocationErrorDomain), platform::kLocationErrorUnknown, u"no fix yet"_s});
    sim.exec().advance(5s);
    EXPECT_FALSE(waiting.isDone());
    manager().deliver(fixAt(52.52));
    sim.exec().runUntilIdle();
    EXPECT_EQ(**waiting.value(), fixAt(52.52));

    // The timeout of the finished request is gone with it.
    sim.exec().advance(30s);
    EXPECT_EQ(stops(), 1);
}

TEST_F(WeatherLocationServiceTest, AnyOtherManagerErrorFinishesEveryWaiterWithIt) {
    auto first = ask();
    auto second = ask();
    const platform::Error network{QString(platform::kLocationErrorDomain), 2, u"network"_s};
    manager().fail(network);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(first.isDone() && second.isDone());
    EXPECT_EQ(std::get<platform::Error>(first.value()->error()), network);
    EXPECT_EQ(std::get<platform::Error>(second.value()->error()), network);
}

TEST_F(WeatherLocationServiceTest, TheTimeoutAnswersWithAnyEarlierFixElseUnavailable) {
    auto none = ask();
    sim.exec().advance(20s);
    EXPECT_TRUE(failedWith(none, WeatherError::Kind::locationUnavailable));

    manager().setLastLocation(fixAt(40.0, 2h));
    auto old = ask();
    sim.exec().advance(10s);
    auto late = ask();  // joins the running request and its timeout
    sim.exec().advance(10s);
    ASSERT_TRUE(old.isDone() && late.isDone());
    EXPECT_EQ(old.value()->value().latitude, 40.0);
    EXPECT_EQ(late.value()->value().latitude, 40.0);
}

TEST_F(WeatherLocationServiceTest, AnUpdateWithNobodyWaitingOnlyStopsTheManager) {
    manager().deliver(fixAt(52.52));
    sim.exec().runUntilIdle();
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(starts(), 0);
}

TEST_F(WeatherLocationServiceTest, OpeningTheSettingsGoesToTheDesktopsLocationPrivacy) {
    service->openLocationServicesSettings();
    EXPECT_EQ(journal().count(u"location.openPrivacySettings"_s), 1);
}

}  // namespace
