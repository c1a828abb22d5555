#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using catalogue_test::KeyRow;
using namespace varomint::SettingsKeys;

namespace {

class InteractionKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> interactionKeys() {
    return {
        {enableMagnification(), "enableMagnification", true},
        {magnificationScale(), "magnificationScale", 1.6},
        {magnificationDistance(), "magnificationDistance", 150.0},
        {magnificationStyle(), "magnificationStyle", "scale"},
        {keepMagnificationWithPanels(), "keepMagnificationWithPanels", false},
        {widgetMagnificationScope(), "widgetMagnificationScope", "floatingOnly"},
        {magnifyDockControls(), "magnifyDockControls", false},
        {dockClickAction(), "dockClickAction", "cycleWindows"},
        {singleWindowFallback(), "singleWindowFallback", "doNothing"},
        {middleClickAction(), "middleClickAction", "\"quit\""},
        {enableWindowPreviews(), "enableWindowPreviews", false},
        {hoverToActivate(), "hoverToActivate", false},
        {hoverActivateExcludedCategories(), "hoverActivateExcludedCategories", ValueList{}},
        {controlPanelHoverToActivate(), "controlPanelHoverToActivate", true},
        {hoverActivateDelay(), "hoverActivateDelay", 0.3},
        {instantHoverWhenPanelOpen(), "instantHoverWhenPanelOpen", false},
        {longPressDelay(), "longPressDelay", 0.3},
        {enableFolderHoverPreview(), "enableFolderHoverPreview", false},
        {hapticIntensity(), "hapticIntensity", "full"},
        {enableHoverHaptic(), "enableHoverHaptic", false},
        {enableNotificationBadges(), "enableNotificationBadges", false},
        {notificationBadgeRefreshInterval(), "notificationBadgeRefreshInterval", 5.0},
        {quitAppWhenLastWindowClosed(), "quitAppWhenLastWindowClosed", false},
        {quitAppWhenLastWindowClosedScope(), "quitAppWhenLastWindowClosedScope", "allApps"},
        {quitAppWhenLastWindowClosedBundleIds(), "quitAppWhenLastWindowClosedBundleIds", ValueList{}},
        {quitAppWhenLastWindowClosedExcludedBundleIds(), "quitAppWhenLastWindowClosedExcludedBundleIds",
         ValueList{}},
        {enableIconGestures(), "enableIconGestures", false},
        {iconGestureBindings(), "iconGestureBindings",
         R"({"pinchIn":"none","pinchOut":"none","swipeToward":"none"})"},
    };
}

TEST_F(InteractionKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(interactionKeys());
}

TEST_F(InteractionKeysTest, FreshDomainReadsTheDocumentedBehaviour) {
    EXPECT_TRUE(defaults.get(enableMagnification()));
    EXPECT_EQ(defaults.get(magnificationStyle()), varomint::MagnificationStyle::scale);
    EXPECT_EQ(defaults.get(magnificationScale()), 1.6);
    EXPECT_EQ(defaults.get(magnificationDistance()), 150.0);
    EXPECT_FALSE(defaults.get(enableWindowPreviews()));
    EXPECT_FALSE(defaults.get(hoverToActivate()));
    EXPECT_FALSE(defaults.get(enableIconGestures()));
    EXPECT_FALSE(defaults.get(enableNotificationBadges()));
    EXPECT_FALSE(defaults.get(quitAppWhenLastWindowClosed()));
    EXPECT_EQ(defaults.get(dockClickAction()), varomint::DockClickAction::cycleWindows);
    EXPECT_EQ(defaults.get(middleClickAction()), varomint::IconGestureAction::quit);
    EXPECT_EQ(defaults.get(iconGestureBindings()), varomint::IconGestureBindings{});
}

TEST_F(InteractionKeysTest, MiddleClickActionIsStoredAsJsonTextAndABareWordReadsAsTheDefault) {
    defaults.set(middleClickAction(), varomint::IconGestureAction::newWindow);
    EXPECT_EQ(domain.persistentDomain().value("middleClickAction"), Value("\"newWindow\""));

    domain.set("middleClickAction", "hide");
    EXPECT_EQ(defaults.get(middleClickAction()), varomint::IconGestureAction::quit);
}

TEST_F(InteractionKeysTest, GestureBindingsRoundTripAsSortedJsonText) {
    const varomint::IconGestureBindings bindings{varomint::IconGestureAction::minimizeAll,
                                                 varomint::IconGestureAction::none,
                                                 varomint::IconGestureAction::showExpose};
    defaults.set(iconGestureBindings(), bindings);
    EXPECT_EQ(domain.persistentDomain().value("iconGestureBindings"),
              Value(R"({"pinchIn":"minimizeAll","pinchOut":"none","swipeToward":"showExpose"})"));
    EXPECT_EQ(defaults.get(iconGestureBindings()), bindings);

    domain.set("iconGestureBindings", "{not json");
    EXPECT_EQ(defaults.get(iconGestureBindings()), varomint::IconGestureBindings{});
}

}  // namespace
