#include "SnapshotTestSupport.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/PanelSpacingMetrics.h"
#include "VaroMint_Pro/settings/PanelTextStyle.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace varomint;
using snapshot_test::field;
using snapshot_test::Store;

namespace {

using Row = snapshot_test::FieldCase<WidgetStackSettings>;
using Strings = QSet<QString>;

ActionButtonConfiguration slimDefaultButtons() {
    ActionButtonConfiguration configuration = ActionButtonConfiguration::defaultConfiguration();
    configuration.slimLayout = true;
    return configuration;
}

std::vector<Row> widgetStackFields() {
    return {
        field("longPressDelay", &WidgetStackSettings::longPressDelay, 0.3, 0.7),
        field("widgetCardBackgroundOpacity", &WidgetStackSettings::cardBackgroundOpacity, 1, 0.55),
        field("widgetCardBackgroundFill", &WidgetStackSettings::cardBackgroundFill,
              WidgetCardBackgroundFill::standard, WidgetCardBackgroundFill::image),
        field("widgetCardBackgroundColor", &WidgetStackSettings::cardBackgroundColor,
              CodableColor{0.12, 0.12, 0.13}, CodableColor{0.3, 0.5, 0.7}),
        field("widgetCardBackgroundImagePath", &WidgetStackSettings::cardBackgroundImagePath, std::nullopt,
              QString("/home/u/Pictures/card.png")),
        field("widgetCardBackgroundImageScale", &WidgetStackSettings::cardBackgroundImageScale, 1, 1.5),
        field("widgetCardCustomBackgroundOpacity", &WidgetStackSettings::cardCustomBackgroundOpacity, 1, 0.25),
        field("widgetCardGlimmerEnabled", &WidgetStackSettings::cardGlimmer, true, false),
        field("hoverToActivate", &WidgetStackSettings::hoverToActivate, false, true),
        field("hoverActivateExcludedCategories", &WidgetStackSettings::hoverActivateExcludedCategories, Strings{},
              Strings{"widgets"}),
        field("controlPanelHoverToActivate", &WidgetStackSettings::controlPanelHoverToActivate, true, false),
        field("hoverActivateDelay", &WidgetStackSettings::hoverActivateDelay, 0.3, 0.6),
        field("instantHoverWhenPanelOpen", &WidgetStackSettings::instantHoverWhenPanelOpen, false, true),
        field("actionButtonConfiguration", &WidgetStackSettings::actionButtonConfig,
              ActionButtonConfiguration::defaultConfiguration(), slimDefaultButtons()),
        field("showActionButtonBackgrounds", &WidgetStackSettings::showActionButtonBackgrounds, true, false),
        field("actionButtonSpacing", &WidgetStackSettings::actionButtonSpacing, 2, 6),
        field("marketplaceWidgetGeneration", &WidgetStackSettings::marketplaceGeneration, 0, 3),
        field("marketplaceWidgetIdsWithUpdates", &WidgetStackSettings::widgetIdsWithUpdates, Strings{},
              Strings{"market.weather"}),
        field("widgetAutoReturnDelay", &WidgetStackSettings::autoReturnDelay, 5, 12),
        field("widgetStackStyle", &WidgetStackSettings::stackStyle, WidgetStackStyle::card, WidgetStackStyle::dot),
        field("widgetStackPageIndicatorStyle", &WidgetStackSettings::pageIndicatorStyle,
              WidgetStackPageIndicatorStyle::bar, WidgetStackPageIndicatorStyle::none),
        field("trashClickShowsMenu", &WidgetStackSettings::trashClickShowsMenu, false, true),
    };
}

class WidgetStackSettingsField : public ::testing::TestWithParam<Row> {};

TEST_P(WidgetStackSettingsField, StartsAtTheKeysDefaultAndCopiesAStoredValue) {
    const Row& row = GetParam();
    Store store;
    const WidgetStackSettings before = WidgetStackSettings::current(store.defaults);
    EXPECT_TRUE(row.holdsDefault(before));

    row.storeOther(store.defaults);
    const WidgetStackSettings after = WidgetStackSettings::current(store.defaults);
    EXPECT_TRUE(row.holdsOther(after));
    EXPECT_FALSE(after == before);
    // The dock's snapshot carries the same record.
    EXPECT_TRUE(DockSettings::current(store.defaults).widgetStackSettings == after);
}

INSTANTIATE_TEST_SUITE_P(EveryField, WidgetStackSettingsField, ::testing::ValuesIn(widgetStackFields()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.key); });

TEST(WidgetStackSettings, CardOpacityIsTheWidgetCardsOwnNotTheIconCards) {
    Store store;
    store.defaults.set(Key<double>{"cardBackgroundOpacity", 1}, 0.2);
    const DockSettings settings = DockSettings::current(store.defaults);
    EXPECT_EQ(settings.cardBackgroundOpacity, 0.2);
    EXPECT_EQ(settings.widgetStackSettings.cardBackgroundOpacity, 1);
}

TEST(PanelTextStyle, EqualOnlyWithEqualScaleAndTheSameColourOrNone) {
    const CodableColor white{1, 1, 1};
    struct Case {
        const char* name;
        PanelTextStyle a, b;
        bool equal;
    } cases[] = {
        {"both without colour", {1, std::nullopt}, {1, std::nullopt}, true},
        {"same colour", {1.2, white}, {1.2, white}, true},
        {"one without colour", {1, white}, {1, std::nullopt}, false},
        {"other colour", {1, white}, {1, CodableColor{1, 1, 0.9}}, false},
        {"other scale", {1, std::nullopt}, {1.05, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(PanelSpacingMetrics, EqualByTheirSpacing) {
    EXPECT_TRUE((PanelSpacingMetrics{8} == PanelSpacingMetrics{8}));
    EXPECT_FALSE((PanelSpacingMetrics{8} == PanelSpacingMetrics{9}));
}

}  // namespace
