#include "EnumTestSupport.h"

#include "VaroMint_Pro/settings/SwitcherFeatureNames.h"

#include <gtest/gtest.h>

using namespace varomint;
using namespace enums_test;

namespace {

class SwitcherFeatureNamesTest : public ::testing::Test, protected SettingsFixture {};

// The only test that touches the names, so their first use in this process is here.
TEST_F(SwitcherFeatureNamesTest, LocalizedOnFirstUseAndKeptForTheProcess) {
    sim.localizer().setTranslation(QStringLiteral("Alt Tab Window Switcher"), QStringLiteral("Fensterumschalter"),
                                   QStringLiteral("Shared feature name for the all-window keyboard switcher"));
    sim.localizer().setTranslation(QStringLiteral("Current App Alt-Tab"), QStringLiteral("App-Umschalter"),
                                   QStringLiteral("Shared feature name for the current-app keyboard switcher"));
    EXPECT_EQ(altTabSwitcherFeatureName(), QStringLiteral("Fensterumschalter"));
    EXPECT_EQ(currentAppSwitcherFeatureName(), QStringLiteral("App-Umschalter"));

    sim.localizer().clear();
    EXPECT_EQ(altTabSwitcherFeatureName(), QStringLiteral("Fensterumschalter"));
    EXPECT_EQ(currentAppSwitcherFeatureName(), QStringLiteral("App-Umschalter"));
}

}  // namespace
