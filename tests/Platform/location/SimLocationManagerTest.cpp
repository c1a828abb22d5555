#include "Platform/sim/SimLocationManager.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::LocationAuthorization;

TEST(SimLocationManager, TheScenariosPlaceAndPermissionAreTheStartingState) {
    const auto scenario = platform::sim::Scenario::parse(R"({"format": "varomint-sim-scenario/1",
        "permissions": {"location": "notDetermined"},
        "location": {"servicesEnabled": false, "fix": {"lat": 52.52, "lon": 13.4}}})");
    ASSERT_TRUE(scenario) << scenario.error().toStdString();
    ASSERT_TRUE(scenario->location);
    EXPECT_EQ(*scenario->location, (platform::sim::LocationState{false, {{52.52, 13.4}}}));

    platform::test::SimScope sim(*scenario);
    platform::sim::SimLocationManager& manager = sim.locationManager();
    EXPECT_EQ(&sim.platform().locationManager(), &manager);
    EXPECT_FALSE(manager.servicesEnabled());
    EXPECT_EQ(manager.authorizationStatus(), LocationAuthorization::notDetermined);
    EXPECT_FALSE(manager.lastLocation());
    manager.startUpdating();
    EXPECT_EQ(manager.lastLocation(), (platform::LocationFix{52.52, 13.4, sim.clock().now()}));
    EXPECT_TRUE(manager.isUpdating());
    manager.stopUpdating();
    EXPECT_EQ(sim.journal().count(u"location.startUpdating"_s), 1);
    EXPECT_EQ(sim.journal().count(u"location.stopUpdating"_s), 1);
}

TEST(SimLocationManager, ABadFixIsRefusedWithItsPath) {
    const auto scenario = platform::sim::Scenario::parse(
        R"({"format": "varomint-sim-scenario/1", "location": {"fix": {"lat": "north"}}})");
    ASSERT_FALSE(scenario);
    EXPECT_TRUE(scenario.error().startsWith(u"location.fix"_s)) << scenario.error().toStdString();
}

}  // namespace
