#include "Platform/core/Platform.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace settingscatalogue_test {
namespace {

using corvalle::SettingsSearchItem;
using varomint::Defaults;
using varomint::SettingsSearchCatalog;
namespace K = varomint::SettingsKeys;

varomint::DockProfile profile(const char* id, bool enabled) {
    varomint::DockProfile out(id, id, {});
    out.isEnabled = enabled;
    return out;
}

varomint::ActionButtonItem button(varomint::ActionButtonAction action) {
    return {.id = "button", .action = std::move(action)};
}

struct Case {
    const char* what;
    std::function<void(const Defaults&)> settings;
    // The ids asked about, each with the answer wanted.
    std::vector<std::pair<const char*, bool>> expected;
    int displays = 2;
    bool systemGlass = true;
    bool screenCapture = true;
};

// Each case on a fresh settings store as on a first launch, written only where the case says.
class SearchAvailabilityTest : public ::testing::Test {
protected:
    void check(const std::vector<Case>& cases) {
        const QList<platform::sim::DisplayState> both = sim.desktop().displays();
        ASSERT_EQ(both.size(), 2);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            sim.desktop().setDisplays(c.displays == 2 ? both : both.mid(0, 1));
            platform::InMemoryDefaultsDomain domain("com.varomintpro.VaroMintPro");
            const Defaults settings(domain);
            if (c.settings) c.settings(settings);
            const SettingsSearchCatalog::Environment environment{settings, sim.platform().screens(),
                                                                 [&c] { return c.systemGlass; },
                                                                 [&c] { return c.screenCapture; }};
            for (const auto& [id, wanted] : c.expected)
                EXPECT_EQ(SettingsSearchCatalog::isAvailable(SettingsSearchItem{.id = id}, environment), wanted) << id;
        }
    }

    platform::test::SimScope sim{"two-displays"};
};

TEST_F(SearchAvailabilityTest, DisplaysAndProfilesGovernTheirRows) {
    const auto pinnedFloating = [](const Defaults& s) {
        ASSERT_TRUE(s.set(K::dockPinEnabled(), true));
        ASSERT_TRUE(s.set(K::dockStyle(), varomint::DockStyle::floating));
    };
    check({
        {"one display hides every per-display row",
         pinnedFloating,
         {{"general.displayMode", false},
          {"general.displayEnabled", false},
          {"general.displayPositions", false},
          {"general.displayProfile", false},
          {"general.displayPinOffset", false},
          {"general.displays", true}},
         1},
        {"two displays show them",
         pinnedFloating,
         {{"general.displayMode", true}, {"general.displayProfile", true}, {"general.displayPinOffset", true}}},
        {"two displays and no enabled profile",
         [](const Defaults& s) { ASSERT_TRUE(s.set(K::dockProfiles(), {profile("a", false), profile("b", false)})); },
         {{"general.displayProfile", false}, {"general.displayMode", true}}},
        {"AppSense with one enabled profile and a disabled one",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableAppSense(), true));
             ASSERT_TRUE(s.set(K::enableAppSenseReturn(), true));
             ASSERT_TRUE(s.set(K::dockProfiles(), {profile("a", true), profile("b", false)}));
         },
         {{"dock.appSenseReturn", false}, {"dock.appSenseReturnDelay", false}}},
        {"AppSense with two enabled profiles",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableAppSense(), true));
             ASSERT_TRUE(s.set(K::dockProfiles(), {profile("a", false), profile("b", true), profile("c", true)}));
         },
         {{"dock.appSenseReturn", true}, {"dock.appSenseReturnDelay", false}}},
        {"AppSense off",
         [](const Defaults& s) { ASSERT_TRUE(s.set(K::dockProfiles(), {profile("a", true), profile("b", true)})); },
         {{"dock.appSenseReturn", false}}},
    });
}

TEST_F(SearchAvailabilityTest, PreviewAndSwitcherRowsFollowTheirSwitches) {
    check({
        {"switcher off: its feature row stays, its options go",
         [](const Defaults& s) { ASSERT_TRUE(s.set(K::enableAltTabWindowSwitcher(), false)); },
         {{"previews.altTabWindowSwitcher", true},
          {"previews.windowSwitcherSort", false},
          {"interactions.altTabWindowSwitcherShortcut", false},
          {"general.launchOnLogin", true},
          {"no.rule.names.this", true}}},
        {"a compact threshold of 0 hides the compact rows whatever the icon switch says",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableWindowPreviews(), true));
             ASSERT_TRUE(s.set(K::previewCompactThreshold(), 0));
             ASSERT_TRUE(s.set(K::previewCompactShowAppIcon(), true));
         },
         {{"previews.compactShowAppIcon", false},
          {"previews.compactTitleFormat", false},
          {"previews.compactItemSize", false},
          {"previews.compactTitleTextSize", false},
          {"previews.compactHideControls", false},
          {"previews.compactIconSize", false},
          {"previews.compactThreshold", true}}},
        {"a compact threshold above 0 shows them",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableWindowPreviews(), true));
             ASSERT_TRUE(s.set(K::previewCompactThreshold(), 3));
             ASSERT_TRUE(s.set(K::previewCompactShowAppIcon(), true));
         },
         {{"previews.compactHideControls", true}, {"previews.compactIconSize", true}}},
        {"without screen capture every list is compact: the rows show at a threshold of 0",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableWindowPreviews(), true));
             ASSERT_TRUE(s.set(K::enableGlance(), true));
             ASSERT_TRUE(s.set(K::enableAltTabWindowSwitcher(), true));
             ASSERT_TRUE(s.set(K::previewCompactThreshold(), 0));
             ASSERT_TRUE(s.set(K::windowSwitcherPreviewCompactThreshold(), 0));
             ASSERT_TRUE(s.set(K::glancePreviewCompactThreshold(), 0));
             ASSERT_TRUE(s.set(K::previewCompactShowAppIcon(), true));
         },
         {{"previews.compactShowAppIcon", true},
          {"previews.compactIconSize", true},
          {"previews.windowSwitcherCompactItemSize", true},
          {"previews.windowSwitcherCompactTitleFormat.glance", true}},
         2,
         true,
         false},
        {"hidden preview buttons hide the button styles and every window-control row",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::previewButtonVisibility(), varomint::PreviewElementVisibility::hidden));
         },
         {{"previews.pillStyle", false},
          {"previews.embedControls", false},
          {"previews.enableFocusButton", false},
          {"previews.enableFillBottomRightQuarterButton", false},
          {"previews.buttonVisibility", true}}},
    });
    for (const auto visibility : {varomint::PreviewElementVisibility::always, varomint::PreviewElementVisibility::onHover,
                                  varomint::PreviewElementVisibility::dimmedOnHover}) {
        check({{"shown preview buttons",
                [visibility](const Defaults& s) { ASSERT_TRUE(s.set(K::previewButtonVisibility(), visibility)); },
                {{"previews.pillStyle", true}, {"previews.enableQuitButton", true}}}});
    }
}

TEST_F(SearchAvailabilityTest, AppearanceRowsFollowTheStyleTheyBelongTo) {
    const auto glassMagnified = [](const Defaults& s) {
        ASSERT_TRUE(s.set(K::dockBackgroundStyle(), varomint::DockBackgroundStyle::liquidGlass));
        ASSERT_TRUE(s.set(K::enableMagnification(), true));
    };
    check({
        {"liquid glass on a system without glass",
         glassMagnified,
         {{"appearance.glassBacking", false}, {"appearance.glassFlavor", false}, {"appearance.liquidCrest", false}},
         2,
         false},
        {"liquid glass on a system with glass",
         glassMagnified,
         {{"appearance.glassBacking", true}, {"appearance.glassFlavor", true}, {"appearance.liquidCrest", true},
          {"appearance.blurStyle", false}}},
        {"glass backing for glass panels only",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::dockBackgroundStyle(), varomint::DockBackgroundStyle::frostedMaterial));
             ASSERT_TRUE(s.set(K::dockBackgroundStyleDockOnly(), true));
             ASSERT_TRUE(s.set(K::panelBackgroundStyle(), varomint::DockBackgroundStyle::liquidGlass));
         },
         {{"appearance.glassBacking", true}, {"appearance.glassFlavor", false}, {"appearance.blurStyle", true},
          {"appearance.panelStyle", true}, {"appearance.solidBackgroundColor", false}}},
        {"a taskbar",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::dockStyle(), varomint::DockStyle::taskbar));
             ASSERT_TRUE(s.set(K::forceIdealIconSize(), false));
             ASSERT_TRUE(s.set(K::dockPinEnabled(), true));
         },
         {{"dock.showSeparatorAfterLeadingWidgets", true},
          {"appearance.anchorPosition", false},
          {"appearance.screenMargin", false},
          {"appearance.anchoredEnd", false},
          {"appearance.anchorOffset", false}}},
        {"a floating dock without ideal size",
         [](const Defaults& s) { ASSERT_TRUE(s.set(K::forceIdealIconSize(), false)); },
         {{"dock.showSeparatorAfterLeadingWidgets", false}, {"appearance.anchorPosition", true},
          {"appearance.screenMargin", true}, {"appearance.anchorOffset", false}}},
        {"card widgets with an image fill and no image",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::widgetStackStyle(), varomint::WidgetStackStyle::card));
             ASSERT_TRUE(s.set(K::widgetCardBackgroundFill(), varomint::WidgetCardBackgroundFill::image));
         },
         {{"appearance.widgetCardImage", true}, {"appearance.widgetCardImageScale", false},
          {"appearance.widgetCardCustomOpacity", false}, {"appearance.widgetCardOpacity", false}}},
        {"card widgets with an empty image path count it as set",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::widgetCardBackgroundFill(), varomint::WidgetCardBackgroundFill::image));
             ASSERT_TRUE(s.set(K::widgetCardBackgroundImagePath(), QString()));
         },
         {{"appearance.widgetCardImageScale", true}, {"appearance.widgetCardCustomOpacity", true}}},
        {"card widgets with a solid fill",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::widgetCardBackgroundFill(), varomint::WidgetCardBackgroundFill::solidColor));
         },
         {{"appearance.widgetCardCustomOpacity", true}, {"appearance.widgetCardColor", true},
          {"appearance.widgetCardImageScale", false}}},
        {"dot widgets",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::widgetStackStyle(), varomint::WidgetStackStyle::dot));
             ASSERT_TRUE(s.set(K::widgetCardBackgroundFill(), varomint::WidgetCardBackgroundFill::solidColor));
         },
         {{"appearance.widgetCardCustomOpacity", false}, {"appearance.widgetCardFill", false}}},
        {"inline profile button with the shelf off",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::showProfileButton(), true));
             ASSERT_TRUE(s.set(K::profileButtonMode(), varomint::ProfileButtonMode::inline_));
             ASSERT_TRUE(s.set(K::enableFileTray(), false));
         },
         {{"appearance.profilePageDots", true}, {"appearance.shelfPageDots", false},
          {"fileTray.shelfSymbol", false}, {"openApps.shelfSymbol", false}}},
        {"a shelf of the file tray alone",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableFileTray(), true));
             ASSERT_TRUE(s.set(K::shelfPageConfiguration(), varomint::ShelfPageConfiguration::fileTrayOnly));
             ASSERT_TRUE(s.set(K::profileButtonMode(), varomint::ProfileButtonMode::panel));
         },
         {{"fileTray.shelfSymbol", true}, {"openApps.shelfSymbol", false}, {"appearance.profilePageDots", false}}},
    });
}

TEST_F(SearchAvailabilityTest, ControlCenterAndWidgetRowsLookThroughTheirLists) {
    const auto withButtons = [](QList<varomint::ActionButtonItem> buttons) {
        return [buttons](const Defaults& s) {
            varomint::ActionButtonConfiguration configuration;
            configuration.buttons = buttons;
            ASSERT_TRUE(s.set(K::actionButtonConfiguration(), configuration));
        };
    };
    const auto withWidgets = [](QStringList typeIds) {
        return [typeIds](const Defaults& s) {
            QList<varomint::WidgetStackConfig> stacks(2);
            stacks[0].id = "first";
            stacks[1].id = "second";
            for (const QString& typeId : typeIds) stacks[1].widgetInstances.append({.id = typeId, .typeId = typeId});
            ASSERT_TRUE(s.set(K::widgetStackLibrary(), stacks));
        };
    };
    check({
        {"no action buttons", withButtons({}),
         {{"controlCenter.quickActionsPanelVisibility", false}, {"controlCenter.quickActionsConfirmation", false},
          {"controlCenter.quickActions", true}, {"controlCenter.quickActionsName", false}}},
        {"only empty action buttons",
         withButtons({button(varomint::ActionButtonAction::None{}), button(varomint::ActionButtonAction::None{})}),
         {{"controlCenter.quickActionsPanelVisibility", false}, {"controlCenter.quickActionsName", true}}},
        {"a quit button", withButtons({button(varomint::ActionButtonAction::QuitApp{})}),
         {{"controlCenter.quickActionsPanelVisibility", true}, {"controlCenter.quickActionsConfirmation", true}}},
        {"a settings button", withButtons({button(varomint::ActionButtonAction::OpenSettings{})}),
         {{"controlCenter.quickActionsPanelVisibility", true}, {"controlCenter.quickActionsConfirmation", false}}},
        {"stacks without the quick actions widget", withWidgets({"clock", "weather"}),
         {{"widgets.quickActionsCompact", false}, {"widgets.quickActionsBackgrounds", false},
          {"widgets.quickActionsSpacing", false}}},
        {"the quick actions widget in a later stack", withWidgets({"clock", "controlPanelActions"}),
         {{"widgets.quickActionsCompact", true}, {"widgets.quickActionsSpacing", true}}},
        {"custom icon scales",
         [](const Defaults& s) { ASSERT_TRUE(s.set(K::customIconScales(), {{"com.example.app", 0.8}})); },
         {{"dock.customIconScale", true}}},
        {"the file tray without pinned folders", [](const Defaults& s) { ASSERT_TRUE(s.set(K::enableFileTray(), true)); },
         {{"fileTray.pinnedFolderZoneSize", false}, {"fileTray.pinnedFolders", true}}},
        {"the file tray with a pinned folder",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableFileTray(), true));
             ASSERT_TRUE(s.set(K::fileTrayPinnedFolders(), {{.id = "docs", .path = "/home/user/Documents"}}));
         },
         {{"fileTray.pinnedFolderZoneSize", true}}},
        {"a pinned folder with the file tray off",
         [](const Defaults& s) {
             ASSERT_TRUE(s.set(K::enableFileTray(), false));
             ASSERT_TRUE(s.set(K::fileTrayPinnedFolders(), {{.id = "docs", .path = "/home/user/Documents"}}));
         },
         {{"fileTray.pinnedFolderZoneSize", false}}},
        {"no custom icon scales", [](const Defaults& s) { ASSERT_TRUE(s.set(K::customIconScales(), {})); },
         {{"dock.customIconScale", false}}},
    });
}

// Both separator rows are offered wherever the dock has edge zones (a taskbar, or a dock of
// ideal size), whatever the shown profile holds; a floating dock of its own size offers neither.
TEST_F(SearchAvailabilityTest, SeparatorRowsFollowTheEdgeZonesWhateverTheProfileHolds) {
    using varomint::DockItem;
    const DockItem stack = DockItem::WidgetStackReference{"stack"};
    const DockItem mail = DockItem::App{.bundleIdentifier = "com.apple.mail", .name = "Mail"};
    const DockItem leadingEnd = DockItem::ZoneBoundary{varomint::DockZoneEdge::leading};
    const DockItem trailingStart = DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing};
    // A dock of `style`, of ideal size or not, whose one profile holds `items`, Trash at its end or not.
    const auto dock = [](varomint::DockStyle style, bool idealSize, QList<DockItem> items, bool trash) {
        return [=](const Defaults& s) {
            varomint::DockProfile shown("shown", "shown", {});
            shown.configuration.pinnedItems = items;
            ASSERT_TRUE(s.set(K::dockStyle(), style));
            ASSERT_TRUE(s.set(K::forceIdealIconSize(), idealSize));
            ASSERT_TRUE(s.set(K::dockProfiles(), {shown}));
            ASSERT_TRUE(s.set(K::activeProfileId(), QString("shown")));
            ASSERT_TRUE(s.set(K::showDockEndTrash(), trash));
        };
    };
    using enum varomint::DockStyle;
    const char* leading = "dock.showSeparatorAfterLeadingWidgets";
    const char* trailing = "dock.showSeparatorBeforeTrailingWidgets";
    check({
        {"a taskbar holding one application", dock(taskbar, false, {mail}, false), {{leading, true}, {trailing, true}}},
        {"a taskbar with a leading stack", dock(taskbar, false, {stack, leadingEnd, mail}, false),
         {{leading, true}, {trailing, true}}},
        {"an ideal-size dock of applications alone", dock(floating, true, {mail}, false),
         {{leading, true}, {trailing, true}}},
        {"an ideal-size dock with a trailing stack and Trash", dock(floating, true, {mail, trailingStart, stack}, true),
         {{leading, true}, {trailing, true}}},
        {"a floating dock of its own size with a leading stack and Trash",
         dock(floating, false, {stack, leadingEnd, mail}, true), {{leading, false}, {trailing, false}}},
    });
}

TEST_F(SearchAvailabilityTest, TheRunningProgramsTestReadsTheStandardSettings) {
    const SettingsSearchItem autoHideMode{.id = "general.autoHideMode"};
    ASSERT_TRUE(Defaults::standard().set(K::enableAutoHide(), false));
    const quellarix::SystemPermissions permissions(sim.platform());
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass glass(symbols);
    EXPECT_FALSE(SettingsSearchCatalog::isAvailable(autoHideMode, permissions, glass));
    ASSERT_TRUE(Defaults::standard().set(K::enableAutoHide(), true));
    EXPECT_TRUE(SettingsSearchCatalog::isAvailable(autoHideMode, permissions, glass));
    EXPECT_TRUE(SettingsSearchCatalog::isAvailable({.id = "general.displayMode"}, permissions, glass)) << "two displays";
}

}  // namespace
}  // namespace settingscatalogue_test
