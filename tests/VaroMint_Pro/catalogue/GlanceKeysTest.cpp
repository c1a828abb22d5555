#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/previews/GlancePanelRules.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::ValueList;
using catalogue_test::KeyRow;
using varomint::GlanceCycleKey;
using varomint::PreviewAction;
using varomint::PreviewConfiguration;
using varomint::PreviewContext;
using varomint::PreviewHoverAction;
using varomint::PreviewPanelScrollDirection;
using varomint::PreviewScrollAction;
using namespace varomint::SettingsKeys;

namespace {

class GlanceKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> glanceKeys() {
    return {
        {enableGlance(), "enableGlance", false},
        {glanceIgnoreSingleWindowApps(), "glanceIgnoreSingleWindowApps", false},
        {glanceCurrentSpaceOnly(), "glanceCurrentSpaceOnly", false},
        {glanceCurrentMonitorOnly(), "glanceCurrentMonitorOnly", false},
        {glanceIncludeHiddenWindows(), "glanceIncludeHiddenWindows", true},
        {glanceShowMinimizedHiddenLabels(), "glanceShowMinimizedHiddenLabels", true},
        {glanceCycleWindowsKeyCode(), "glanceCycleWindowsKeyCode", 0},
        {glanceCycleWindowsEnabled(), "glanceCycleWindowsEnabled", true},
        {glancePreviewDynamicImageSizing(), "glancePreviewDynamicImageSizing", false},
        {glancePreviewShowTitle(), "glancePreviewShowTitle", true},
        {glancePreviewTitlePillStyle(), "glancePreviewTitlePillStyle", true},
        {glancePreviewTitleVisibility(), "glancePreviewTitleVisibility", "\"always\""},
        {glancePreviewTitlePosition(), "glancePreviewTitlePosition", "\"topTrailing\""},
        {glancePreviewButtonVisibility(), "glancePreviewButtonVisibility", "\"dimmedOnHover\""},
        {glancePreviewEnabledActionOrder(), "glancePreviewEnabledActionOrder",
         ValueList{"\"quit\"", "\"close\"", "\"minimize\"", "\"fullscreen\""}},
        {glancePreviewMonochromeButtons(), "glancePreviewMonochromeButtons", false},
        {glancePreviewButtonPillStyle(), "glancePreviewButtonPillStyle", true},
        {glancePreviewButtonSize(), "glancePreviewButtonSize", 18.0},
        {glancePreviewButtonPosition(), "glancePreviewButtonPosition", "\"topLeading\""},
        {glancePreviewEmbedControls(), "glancePreviewEmbedControls", false},
        {glancePreviewCompactThreshold(), "glancePreviewCompactThreshold", 0},
        {glancePreviewCompactShowAppIcon(), "glancePreviewCompactShowAppIcon", true},
        {glancePreviewCompactTitleFormat(), "glancePreviewCompactTitleFormat", "appNameAndTitle"},
        {glancePreviewCompactItemSize(), "glancePreviewCompactItemSize", "medium"},
        {glancePreviewCompactIconSize(), "glancePreviewCompactIconSize", 0.0},
        {glancePreviewCompactTitleTextSize(), "glancePreviewCompactTitleTextSize", "\"automatic\""},
        {glancePreviewCompactHideControls(), "glancePreviewCompactHideControls", false},
        {glanceShowAppHeader(), "glanceShowAppHeader", true},
        {glanceAppIconSize(), "glanceAppIconSize", 0.0},
    };
}

TEST_F(GlanceKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(glanceKeys());
}

TEST_F(GlanceKeysTest, GlanceConfigurationTakesTheGlanceMembers) {
    defaults.set(glancePreviewCompactThreshold(), 3);
    defaults.set(glanceShowAppHeader(), false);
    defaults.set(glanceShowMinimizedHiddenLabels(), false);
    defaults.set(glanceAppIconSize(), 40.0);
    defaults.set(glancePreviewEnabledActionOrder(), {PreviewAction::close});
    domain.set("previewMaxGridRows", 4);
    domain.set("previewHoverAction", "\"previewFullSize\"");

    const PreviewConfiguration c = PreviewConfiguration::resolve(PreviewContext::glance, defaults);
    EXPECT_EQ(c.compactThreshold, 3);
    EXPECT_FALSE(c.showsAppHeader);
    EXPECT_FALSE(c.showsMinimizedHiddenLabels);
    EXPECT_EQ(c.appHeaderIconSize, 40.0);
    EXPECT_EQ(c.enabledActionOrder, QList<PreviewAction>{PreviewAction::close});
    // Fixed for glance whatever the other contexts hold.
    EXPECT_EQ(c.maxGridTracks, 1);
    EXPECT_EQ(c.hoverAction, PreviewHoverAction::none);
    EXPECT_EQ(c.scrollUpAction, PreviewScrollAction::none);
    EXPECT_EQ(c.gridScrollDirection, PreviewPanelScrollDirection::horizontal);
    EXPECT_FALSE(c.showsProcessStats);
    EXPECT_FALSE(c.showsLastFocusedTime);
}

TEST_F(GlanceKeysTest, RemovingTheActionOrderRestoresTheFourDefaultButtons) {
    defaults.set(glancePreviewEnabledActionOrder(), {PreviewAction::hide});
    domain.remove("glancePreviewEnabledActionOrder");
    EXPECT_EQ(defaults.get(glancePreviewEnabledActionOrder()),
              (QList<PreviewAction>{PreviewAction::quit, PreviewAction::close, PreviewAction::minimize,
                                    PreviewAction::fullscreen}));
}

TEST(GlancePanel, ShowsForAnyWindowUnlessSinglesAreIgnored) {
    struct Case {
        qsizetype windows;
        bool ignoreSingles;
        bool shows;
    };
    for (const Case& c : std::vector<Case>{{0, false, false}, {1, false, true}, {1, true, false},
                                           {2, true, true}, {0, true, false}, {5, false, true}})
        EXPECT_EQ(varomint::glanceShowsPanel(c.windows, c.ignoreSingles), c.shows)
            << c.windows << " windows, ignore singles " << c.ignoreSingles;
}

TEST(GlanceCycling, CommandAndTheCycleKeyStepThroughTheWindows) {
    constexpr std::uint16_t kA = 0;
    constexpr std::uint16_t kS = 1;
    const GlanceCycleKey key{true, kA};
    struct Case {
        GlanceCycleKey cycleKey;
        std::uint16_t pressed;
        bool command;
        bool shift;
        qsizetype current;
        std::optional<qsizetype> next;
    };
    const std::vector<Case> cases{
        {key, kA, true, false, 2, 0},                   // wraps forward
        {key, kA, true, true, 0, 2},                    // Shift wraps backward
        {key, kA, true, false, 0, 1},
        {key, kA, false, false, 0, std::nullopt},       // not without Command
        {key, kS, true, false, 0, std::nullopt},        // another key
        {{false, kA}, kA, true, false, 0, std::nullopt},  // cycling switched off
        {{true, kS}, kS, true, true, 1, 0},             // a recorded key
    };
    for (const Case& c : cases)
        EXPECT_EQ(varomint::glanceCycledIndex(c.cycleKey, c.pressed, c.command, c.shift, c.current, 3), c.next)
            << "pressed " << c.pressed << " from " << c.current;
}

}  // namespace
