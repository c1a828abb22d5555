#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"

#include <gtest/gtest.h>

#include <array>

using namespace varomint;

namespace {

// The patterns played by hapticIfFull, hapticIfLightOrAbove, hapticIfModerateOrAbove and
// hapticIfMediumOrAbove in turn, -1 for none (platform numbering: 0 generic, 1 alignment, 2 level change).
struct LevelCase {
    HapticIntensity intensity;
    std::array<int, 4> played;
};

class HapticLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(HapticLevels, EachFunctionPlaysOnlyFromItsThreshold) {
    platform::test::SimScope sim;
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::hapticIntensity(), GetParam().intensity));
    // The four functions, then the same four named by their threshold.
    const std::array<void (*)(), 8> functions{
        hapticIfFull, hapticIfLightOrAbove, hapticIfModerateOrAbove, hapticIfMediumOrAbove,
        +[] { hapticAtOrAbove(HapticIntensity::full); }, +[] { hapticAtOrAbove(HapticIntensity::light); },
        +[] { hapticAtOrAbove(HapticIntensity::moderate); }, +[] { hapticAtOrAbove(HapticIntensity::medium); }};
    for (std::size_t i = 0; i < functions.size(); ++i) {
        sim.journal().clear();
        functions[i]();
        const auto played = sim.journal().entries(QStringLiteral("haptics.perform"));
        const int expected = GetParam().played[i % 4];
        if (expected < 0) {
            EXPECT_TRUE(played.isEmpty()) << "function " << i;
            continue;
        }
        ASSERT_EQ(played.size(), 1) << "function " << i;
        EXPECT_EQ(played[0].fields.value(QStringLiteral("pattern")).toInteger(), expected) << "function " << i;
        EXPECT_EQ(played[0].fields.value(QStringLiteral("time")).toInteger(), 0) << "the default performance time";
    }
}

INSTANTIATE_TEST_SUITE_P(Intensities, HapticLevels,
                         testing::Values(LevelCase{HapticIntensity::off, {-1, -1, -1, -1}},
                                         LevelCase{HapticIntensity::light, {-1, 2, -1, -1}},
                                         LevelCase{HapticIntensity::moderate, {-1, 2, 1, -1}},
                                         LevelCase{HapticIntensity::medium, {-1, 2, 1, 1}},
                                         LevelCase{HapticIntensity::full, {0, 2, 1, 1}}));

TEST(HapticFeedback, FollowsAChangedSettingAtTheNextCall) {
    platform::test::SimScope sim;
    hapticIfFull();  // the default is full
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::hapticIntensity(), HapticIntensity::light));
    hapticIfFull();
    EXPECT_EQ(sim.journal().count(QStringLiteral("haptics.perform")), 1);
}

}  // namespace
