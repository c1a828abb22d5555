#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include <gtest/gtest.h>

using platform::Value;
using varomint::Defaults;
using varomint::Key;

namespace {

platform::DefaultsDomain& standardDomainOf(platform::test::SimScope& sim) {
    return sim.platform().defaults().standard();
}

TEST(StandardDefaults, FollowsTheCurrentPlatformAndBack) {
    const Key<double> speed{"globalAnimationSpeed", 1.0};
    platform::test::SimScope outer;
    Defaults& first = Defaults::standard();
    EXPECT_EQ(&first.domain(), &standardDomainOf(outer));
    first.set(speed, 2.0);
    {
        platform::test::SimScope inner;
        Defaults& second = Defaults::standard();
        EXPECT_EQ(&second.domain(), &standardDomainOf(inner));
        EXPECT_EQ(second.get(speed), 1.0);
        EXPECT_EQ(standardDomainOf(inner).registeredValue("globalAnimationSpeed"), Value(1.0));
    }
    EXPECT_EQ(&Defaults::standard(), &first);
    EXPECT_EQ(Defaults::standard().get(speed), 2.0);
}

TEST(StandardDefaults, EachNewPlatformGetsTheDefaultRegistered) {
    const Key<double> speed{"globalAnimationSpeed", 1.0};
    for (int round = 0; round < 3; ++round) {
        platform::test::SimScope sim;
        Defaults::standard().get(speed);
        EXPECT_EQ(standardDomainOf(sim).registeredValue("globalAnimationSpeed"), Value(1.0)) << round;
    }
}

TEST(SettingsKeys, DebugModeEnabledIsAFalseBoolOfTheStandardSuite) {
    const auto& key = varomint::SettingsKeys::debugModeEnabled();
    EXPECT_EQ(&key, &varomint::SettingsKeys::debugModeEnabled());
    EXPECT_EQ(key.name(), "debugModeEnabled");
    EXPECT_TRUE(key.suite().isEmpty());
    EXPECT_FALSE(key.defaultValue());

    platform::test::SimScope sim;
    EXPECT_FALSE(Defaults::standard().get(key));
    EXPECT_EQ(standardDomainOf(sim).registeredValue("debugModeEnabled"), Value(false));
    EXPECT_FALSE(standardDomainOf(sim).persistentDomain().contains("debugModeEnabled"));
    Defaults::standard().set(key, true);
    EXPECT_EQ(standardDomainOf(sim).persistentDomain().value("debugModeEnabled"), Value(true));
}

}  // namespace
