#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceRules.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using catalogue_test::KeyRow;
using varomint::CodableColor;
using namespace varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class AppearanceKeysTest : public catalogue_test::KeysFixture {};

// What a sorted-keys encoder writes for red 0.12, green 0.12, blue 0.13.
const char* const kDarkGreyJson = R"({"blue":0.13,"green":0.12,"red":0.12})";

std::vector<KeyRow> appearanceKeys() {
    return {
        {dockIconSize(), "dockIconSize", 48.0},
        {forceIdealIconSize(), "forceIdealIconSize", false},
        {dockAdornmentTextSize(), "dockAdornmentTextSize", 11.0},
        {dockScreenMargin(), "dockScreenMargin", 0.0},
        {dockEdgePadding(), "dockEdgePadding", 4.0},
        {iconInsetPadding(), "iconInsetPadding", 4.0},
        {customIconScales(), "customIconScales", ValueMap{}},
        {iconSpacing(), "iconSpacing", 4.0},
        {iconRowOuterPadding(), "iconRowOuterPadding", 0.0},
        {widgetGap(), "widgetGap", 4.0},
        {dockPinEnabled(), "dockPinEnabled", false},
        {dockPinEnd(), "dockPinEnd", "header"},
        {dockPinOffset(), "dockPinOffset", 100.0},
        {displayDockPinOffsetMapping(), "displayDockPinOffsetMapping", ValueMap{}},
        {panelSpacing(), "panelSpacing", 8.0},
        {panelDismissDelay(), "panelDismissDelay", 0.3},
        {panelCornerRadius(), "panelCornerRadius", 22.0},
        {dockBackgroundRadius(), "dockBackgroundRadius", 14.0},
        {cardCornerRadiusExtra(), "cardCornerRadiusExtra", 0.0},
        {showProfileButton(), "showProfileButton", true},
        {profileButtonMode(), "profileButtonMode", "\"panel\""},
        {compactProfileButton(), "compactProfileButton", true},
        {showProfileButtonDots(), "showProfileButtonDots", false},
        {dockControlsCardBackground(), "dockControlsCardBackground", false},
        {profileButtonIconStyling(), "profileButtonIconStyling", false},
        {sizeBarsInsideDockContainer(), "sizeBarsInsideDockContainer", true},
        {runningAppIndicatorStyle(), "runningAppIndicatorStyle", "card"},
        {enhancedRunningIndicators(), "enhancedRunningIndicators", true},
        {showSingleWindowDot(), "showSingleWindowDot", false},
        {focusedAppHandleBar(), "focusedAppHandleBar", true},
        {cardBackgroundOpacity(), "cardBackgroundOpacity", 1.0},
        {cardGlimmerEnabled(), "cardGlimmerEnabled", true},
        {tintIconCardsWithAppColors(), "tintIconCardsWithAppColors", true},
        {dimMinimizedIcons(), "dimMinimizedIcons", true},
        {minimizedIconDimOpacity(), "minimizedIconDimOpacity", 0.6},
        {widgetCardBackgroundFill(), "widgetCardBackgroundFill", "standard"},
        {widgetCardBackgroundOpacity(), "widgetCardBackgroundOpacity", 1.0},
        {widgetCardGlimmerEnabled(), "widgetCardGlimmerEnabled", true},
        {widgetCardBackgroundColor(), "widgetCardBackgroundColor", kDarkGreyJson},
        {widgetCardBackgroundImagePath(), "widgetCardBackgroundImagePath", Value()},
        {widgetCardBackgroundImageScale(), "widgetCardBackgroundImageScale", 1.0},
        {widgetCardCustomBackgroundOpacity(), "widgetCardCustomBackgroundOpacity", 1.0},
        {dockBackgroundStyle(), "dockBackgroundStyle", "liquidGlass"},
        {dockBackgroundStyleDockOnly(), "dockBackgroundStyleDockOnly", false},
        {panelBackgroundStyle(), "panelBackgroundStyle", "liquidGlass"},
        {dockBackgroundMaterial(), "dockBackgroundMaterial", "ultraThin"},
        {dockLiquidGlassFlavor(), "dockLiquidGlassFlavor", "controlCenter"},
        {dockLiquidCrestEnabled(), "dockLiquidCrestEnabled", false},
        {glassBackingOpacity(), "glassBackingOpacity", 0.18},
        {solidBackgroundColor(), "solidBackgroundColor", kDarkGreyJson},
        {dockBackgroundBorderOpacity(), "dockBackgroundBorderOpacity", 0.5},
        {dockBackgroundBorderWidth(), "dockBackgroundBorderWidth", 1.0},
        {panelBackgroundBorderOpacity(), "panelBackgroundBorderOpacity", 0.5},
        {panelBackgroundBorderWidth(), "panelBackgroundBorderWidth", 1.0},
        {dockBackgroundLightOverlay(), "dockBackgroundLightOverlay", 0.15},
        {dockReflectiveShelf(), "dockReflectiveShelf", false},
        {customAccentColor(), "customAccentColor", Value()},
        {appColorScheme(), "appColorScheme", "system"},
        {panelColorScheme(), "panelColorScheme", "app"},
        {panelTextScale(), "panelTextScale", 1.0},
        {panelTextColor(), "panelTextColor", Value()},
    };
}

TEST_F(AppearanceKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(appearanceKeys());
}

TEST_F(AppearanceKeysTest, BothBackgroundColoursStartAtTheSameDarkGrey) {
    const CodableColor darkGrey{0.12, 0.12, 0.13};
    EXPECT_EQ(defaults.get(widgetCardBackgroundColor()), darkGrey);
    EXPECT_EQ(defaults.get(solidBackgroundColor()), darkGrey);
}

TEST_F(AppearanceKeysTest, UnsetOptionalKeysReadEmpty) {
    EXPECT_EQ(defaults.get(customAccentColor()), std::nullopt);
    EXPECT_EQ(defaults.get(panelTextColor()), std::nullopt);
    EXPECT_EQ(defaults.get(widgetCardBackgroundImagePath()), std::nullopt);

    defaults.set(customAccentColor(), CodableColor{0.2, 0.5, 1});
    EXPECT_EQ(domain.object("customAccentColor"), Value(R"({"blue":1,"green":0.5,"red":0.2})"));
    defaults.set(customAccentColor(), std::nullopt);
    EXPECT_FALSE(domain.persistentDomain().contains("customAccentColor"));
}

TEST_F(AppearanceKeysTest, CustomIconScaleIsClampedAndNaturalSizeLeavesNoEntry) {
    struct Case {
        double requested;
        std::optional<double> stored;
    };
    const Case cases[] = {
        {1.0004, std::nullopt}, {0.9995, std::nullopt}, {1.0, std::nullopt}, {2.0, 1.5},
        {0.1, 0.5},             {1.25, 1.25},           {1.002, 1.002},
    };
    const QString path = "/Users/ada/Library/Application Support/VaroMintPro/CustomIcons/mail.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        varomint::setCustomIconScale(defaults, path, 1.3);
        varomint::setCustomIconScale(defaults, path, c.requested);
        const Value stored = domain.object("customIconScales");
        if (c.stored)
            EXPECT_EQ(stored, Value(ValueMap{{path, *c.stored}}));
        else
            EXPECT_EQ(stored, Value(ValueMap{}));
        EXPECT_EQ(varomint::customIconScale(defaults.get(customIconScales()), path), c.stored.value_or(1.0));
    }
}

TEST_F(AppearanceKeysTest, RemovingACustomIconWritesOnlyWhenItHadAScale) {
    int writes = 0;
    const platform::Subscription observation =
        defaults.observe(customIconScales(), {}, [&writes](const auto&) { ++writes; });

    EXPECT_FALSE(varomint::removeCustomIconScale(defaults, "/icons/none.png"));
    EXPECT_EQ(writes, 0);

    varomint::setCustomIconScale(defaults, "/icons/a.png", 0.8);
    varomint::setCustomIconScale(defaults, "/icons/b.png", 1.2);
    writes = 0;
    EXPECT_TRUE(varomint::removeCustomIconScale(defaults, "/icons/a.png"));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(defaults.get(customIconScales()), (QMap<QString, double>{{"/icons/b.png", 1.2}}));
}

TEST(AppearanceRules, PanelPointerPollingAndAnimatedHide) {
    struct Case {
        double delay;
        std::chrono::milliseconds poll;
        bool animated;
    };
    const Case cases[] = {
        {0, 50ms, false}, {0.05, 50ms, true}, {0.099, 50ms, true}, {0.1, 100ms, true}, {0.3, 100ms, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        EXPECT_EQ(varomint::panelPointerPollInterval(c.delay), c.poll);
        EXPECT_EQ(varomint::panelHidesAnimated(c.delay), c.animated);
    }
}

TEST(AppearanceRules, PreviewInnerCornerRadiusNeverBelowSix) {
    EXPECT_EQ(varomint::previewInnerCornerRadius(22), 12);
    EXPECT_EQ(varomint::previewInnerCornerRadius(16), 6);
    EXPECT_EQ(varomint::previewInnerCornerRadius(12), 6);
}

TEST_F(AppearanceKeysTest, FixedSizesFollowTheDefaultsNotTheStoredValues) {
    defaults.set(dockEdgePadding(), 20.0);
    defaults.set(dockIconSize(), 32.0);
    EXPECT_EQ(varomint::fixedDockEdgeGap(), 4);
    EXPECT_EQ(varomint::widgetCardIconSize(defaults.get(dockIconSize())), 48);
    EXPECT_EQ(varomint::widgetCardIconSize(64), 64);
}

}  // namespace
