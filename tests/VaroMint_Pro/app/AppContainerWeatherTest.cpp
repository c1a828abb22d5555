// The weather service the container makes, on the simulated desktop.

#include "AppShellFixture.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/WeatherLocationService.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimLocationManager.h"

namespace {

using AppContainerWeatherTest = AppShellTest;

TEST_F(AppContainerWeatherTest, TheWeatherServiceAsksTheLocationManagerOfTheContainersOwnDesktop) {
    platform::sim::SimLocationManager& manager = sim.locationManager();
    manager.setAuthorizationStatus(platform::LocationAuthorization::authorizedWhenInUse);
    varomint::WeatherLocationService& location = make().container().weatherService->location();
    EXPECT_EQ(&location.manager(), &sim.platform().locationManager());
    EXPECT_EQ(manager.desiredAccuracy(), 1000);

    auto asked = platform::spawn(sim.platform().executor().main(), location.currentLocation());
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("location.startUpdating")), 1);
    const platform::LocationFix fix{48.137, 11.575, sim.clock().now()};
    manager.deliver(fix);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(asked.isDone());
    ASSERT_TRUE(asked.value() && asked.value()->has_value());
    EXPECT_EQ(**asked.value(), fix);
}

}  // namespace
