#include "EnumTestSupport.h"

#include "VaroMint_Pro/settings/PanelAppearance.h"

#include <gtest/gtest.h>

using namespace varomint;

namespace {

TEST(ResolvePanelAppearance, PanelOverrideDecidesElseTheApplicationOverride) {
    struct Case {
        AppColorSchemeOverride app;
        PanelColorSchemeOverride panel;
        const char* appearance;  // null: the window inherits the application's appearance
    };
    const Case cases[] = {
        {AppColorSchemeOverride::system, PanelColorSchemeOverride::automatic, nullptr},
        {AppColorSchemeOverride::light, PanelColorSchemeOverride::automatic, "NSAppearanceNameAqua"},
        {AppColorSchemeOverride::dark, PanelColorSchemeOverride::automatic, "NSAppearanceNameDarkAqua"},
        {AppColorSchemeOverride::system, PanelColorSchemeOverride::light, "NSAppearanceNameAqua"},
        {AppColorSchemeOverride::system, PanelColorSchemeOverride::dark, "NSAppearanceNameDarkAqua"},
        {AppColorSchemeOverride::dark, PanelColorSchemeOverride::light, "NSAppearanceNameAqua"},
        {AppColorSchemeOverride::light, PanelColorSchemeOverride::dark, "NSAppearanceNameDarkAqua"},
        {AppColorSchemeOverride::light, PanelColorSchemeOverride::light, "NSAppearanceNameAqua"},
        {AppColorSchemeOverride::dark, PanelColorSchemeOverride::dark, "NSAppearanceNameDarkAqua"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.app) + " " + ::testing::PrintToString(c.panel));
        const std::optional<QLatin1StringView> appearance = resolvePanelAppearance(c.app, c.panel);
        if (!c.appearance) {
            EXPECT_FALSE(appearance.has_value());
        } else {
            ASSERT_TRUE(appearance.has_value());
            EXPECT_EQ(QString(*appearance), QString::fromUtf8(c.appearance));
        }
    }
}

}  // namespace
