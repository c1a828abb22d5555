#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/accessibility/RemoteTokenSweepCache.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/CachedScreenCaptureGranted.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"

#include <gtest/gtest.h>

namespace {

using quellarix::RemoteTokenSweepCache;

// The process-wide caches describe the platform they were filled from; a platform installed
// later must not inherit what an earlier one answered.
TEST(PlatformBindingTest, SkyLightTableIsLoadedAgainUnderANewPlatform) {
    {
        platform::test::SimScope sim;
        sim.faults().on(QStringLiteral("skylight.symbol")).where({{"name", "SLSShowSpaces"}}).missing();
        quellarix::loadSkyLightSymbols();
        EXPECT_FALSE(quellarix::SkyLightSymbols::current().SLSShowSpaces);
    }
    platform::test::SimScope sim;
    quellarix::loadSkyLightSymbols();
    EXPECT_TRUE(quellarix::SkyLightSymbols::current().SLSShowSpaces);
}

// The sweeps belong to the discovery of one desktop, not to the process.
TEST(PlatformBindingTest, SweepPositionsAndUnreachableIdsStartEmptyUnderANewPlatform) {
    const auto discoveryOn = [](platform::Platform& platform) {
        return quellarix::WindowDiscovery(std::make_shared<quellarix::WindowRepository>(), platform);
    };
    {
        platform::test::SimScope sim;
        const quellarix::WindowDiscovery discovery = discoveryOn(sim.platform());
        discovery.sweeps().recordSweep(412, 300, {});
        discovery.sweeps().recordSweep(523, std::nullopt, {1203});
        ASSERT_EQ(discovery.sweeps().resumeToken(412), 300u);
        ASSERT_FALSE(discovery.sweeps().isSweepDue(412));
    }
    platform::test::SimScope sim;
    const quellarix::WindowDiscovery discovery = discoveryOn(sim.platform());
    RemoteTokenSweepCache& sweeps = discovery.sweeps();
    EXPECT_EQ(sweeps.resumeToken(412), 0u);
    EXPECT_TRUE(sweeps.isSweepDue(412));
    EXPECT_TRUE(sweeps.unreachableWindowIDs(523).isEmpty());
}

TEST(PlatformBindingTest, ScreenCaptureGrantIsAskedAgainUnderANewPlatform) {
    {
        platform::test::SimScope sim;
        auto permissions = sim.desktop().permissions();
        permissions.screenRecording = platform::sim::PermissionStatus::denied;
        sim.desktop().setPermissions(permissions);
        EXPECT_FALSE(quellarix::CachedScreenCaptureGranted::get());
    }
    platform::test::SimScope sim;  // the default desktop grants screen recording
    EXPECT_TRUE(quellarix::CachedScreenCaptureGranted::get());
}

}  // namespace
