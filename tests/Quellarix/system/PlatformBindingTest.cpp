#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/accessibility/RemoteTokenSweepCache.h"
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

TEST(PlatformBindingTest, SweepPositionsAndUnreachableIdsStartEmptyUnderANewPlatform) {
    {
        platform::test::SimScope sim;
        RemoteTokenSweepCache::shared().recordSweep(412, 300, {});
        RemoteTokenSweepCache::shared().recordSweep(523, std::nullopt, {1203});
        ASSERT_EQ(RemoteTokenSweepCache::shared().resumeToken(412), 300u);
        ASSERT_FALSE(RemoteTokenSweepCache::shared().isSweepDue(412));
    }
    platform::test::SimScope sim;
    EXPECT_EQ(RemoteTokenSweepCache::shared().resumeToken(412), 0u);
    EXPECT_TRUE(RemoteTokenSweepCache::shared().isSweepDue(412));
    EXPECT_TRUE(RemoteTokenSweepCache::shared().unreachableWindowIDs(523).isEmpty());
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
