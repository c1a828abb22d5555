#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::ValueList;
using catalogue_test::KeyRow;
using varomint::PreviewAction;
using varomint::PreviewConfiguration;
using varomint::PreviewContext;
using varomint::PreviewElementPosition;
using varomint::PreviewElementVisibility;
using varomint::PreviewHoverAction;
using varomint::PreviewPanelScrollDirection;
using varomint::PreviewScrollAction;
using namespace varomint::SettingsKeys;

namespace {

class PreviewPanelKeysTest : public catalogue_test::KeysFixture {
protected:
    PreviewConfiguration resolve(PreviewContext context) const { return PreviewConfiguration::resolve(context, defaults); }
};

const ValueList kDefaultActions{"\"quit\"", "\"close\"", "\"minimize\"", "\"fullscreen\""};

std::vector<KeyRow> previewPanelKeys() {
    return {
        {previewCardWidth(), "previewCardWidth", 300.0},
        {previewSelectionOpacity(), "previewSelectionOpacity", 0.4},
        {previewShowPanelBackground(), "previewShowPanelBackground", true},
        {previewAnimationsEnabled(), "previewAnimationsEnabled", true},
        {previewMaxGridRows(), "previewMaxGridRows", 3},
        {previewHoverAction(), "previewHoverAction", "\"none\""},
        {previewHoverActionDelay(), "previewHoverActionDelay", 1.5},
        {previewFullSizeDimPanel(), "previewFullSizeDimPanel", true},
        {previewScrollUpAction(), "previewScrollUpAction", "\"none\""},
        {previewScrollDownAction(), "previewScrollDownAction", "\"none\""},
        {previewShowProcessStats(), "previewShowProcessStats", true},
        {previewButtonVisibility(), "previewButtonVisibility", "\"dimmedOnHover\""},
        {windowSwitcherPreviewButtonVisibility(), "windowSwitcherPreviewButtonVisibility", "\"dimmedOnHover\""},
        {previewEnabledActionOrder(), "previewEnabledActionOrder", kDefaultActions},
        {windowSwitcherPreviewEnabledActionOrder(), "windowSwitcherPreviewEnabledActionOrder", kDefaultActions},
        {previewMonochromeButtons(), "previewMonochromeButtons", false},
        {windowSwitcherPreviewMonochromeButtons(), "windowSwitcherPreviewMonochromeButtons", false},
        {previewButtonPillStyle(), "previewButtonPillStyle", true},
        {windowSwitcherPreviewButtonPillStyle(), "windowSwitcherPreviewButtonPillStyle", true},
        {previewButtonSize(), "previewButtonSize", 18.0},
        {windowSwitcherPreviewButtonSize(), "windowSwitcherPreviewButtonSize", 18.0},
        {previewButtonPosition(), "previewButtonPosition", "\"topLeading\""},
        {windowSwitcherPreviewButtonPosition(), "windowSwitcherPreviewButtonPosition", "\"topLeading\""},
        {previewEmbedControls(), "previewEmbedControls", false},
        {windowSwitcherPreviewEmbedControls(), "windowSwitcherPreviewEmbedControls", false},
        {previewShowTitle(), "previewShowTitle", true},
        {windowSwitcherPreviewShowTitle(), "windowSwitcherPreviewShowTitle", true},
        {previewTitlePillStyle(), "previewTitlePillStyle", true},
        {windowSwitcherPreviewTitlePillStyle(), "windowSwitcherPreviewTitlePillStyle", true},
        {previewTitleVisibility(), "previewTitleVisibility", "\"always\""},
        {windowSwitcherPreviewTitleVisibility(), "windowSwitcherPreviewTitleVisibility", "\"always\""},
        {previewTitlePosition(), "previewTitlePosition", "\"topTrailing\""},
        {windowSwitcherPreviewTitlePosition(), "windowSwitcherPreviewTitlePosition", "\"topTrailing\""},
        {previewDynamicImageSizing(), "previewDynamicImageSizing", false},
        {windowSwitcherPreviewDynamicImageSizing(), "windowSwitcherPreviewDynamicImageSizing", false},
        {previewShowAppName(), "previewShowAppName", true},
        {windowSwitcherShowAppHeader(), "windowSwitcherShowAppHeader", true},
        {windowSwitcherAppIconSize(), "windowSwitcherAppIconSize", 0.0},
        {previewCompactThreshold(), "previewCompactThreshold", 0},
        {windowSwitcherPreviewCompactThreshold(), "windowSwitcherPreviewCompactThreshold", 0},
        {previewCompactShowAppIcon(), "previewCompactShowAppIcon", true},
        {windowSwitcherPreviewCompactShowAppIcon(), "windowSwitcherPreviewCompactShowAppIcon", true},
        {previewCompactTitleFormat(), "previewCompactTitleFormat", "appNameAndTitle"},
        {windowSwitcherPreviewCompactTitleFormat(), "windowSwitcherPreviewCompactTitleFormat", "appNameAndTitle"},
        {previewCompactItemSize(), "previewCompactItemSize", "medium"},
        {windowSwitcherPreviewCompactItemSize(), "windowSwitcherPreviewCompactItemSize", "medium"},
        {previewCompactIconSize(), "previewCompactIconSize", 0.0},
        {windowSwitcherPreviewCompactIconSize(), "windowSwitcherPreviewCompactIconSize", 0.0},
        {previewCompactTitleTextSize(), "previewCompactTitleTextSize", "\"automatic\""},
        {windowSwitcherPreviewCompactTitleTextSize(), "windowSwitcherPreviewCompactTitleTextSize", "\"automatic\""},
        {previewCompactHideControls(), "previewCompactHideControls", false},
        {windowSwitcherPreviewCompactHideControls(), "windowSwitcherPreviewCompactHideControls", false},
    };
}

TEST_F(PreviewPanelKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(previewPanelKeys());
}

TEST_F(PreviewPanelKeysTest, DockPreviewWithNothingStored) {
    const PreviewConfiguration c = resolve(PreviewContext::dockPreview);
    EXPECT_EQ(c.context, PreviewContext::dockPreview);
    EXPECT_EQ(c.cardWidth, 300.0);
    EXPECT_EQ(c.selectionOpacity, 0.4);
    EXPECT_EQ(c.hoverAction, PreviewHoverAction::none);
    EXPECT_EQ(c.hoverActionDelay, 1.5);
    EXPECT_EQ(c.scrollUpAction, PreviewScrollAction::none);
    EXPECT_EQ(c.scrollDownAction, PreviewScrollAction::none);
    EXPECT_EQ(c.enabledActionOrder, (QList<PreviewAction>{PreviewAction::quit, PreviewAction::close,
                                                          PreviewAction::minimize, PreviewAction::fullscreen}));
    EXPECT_EQ(c.buttonVisibility, PreviewElementVisibility::dimmedOnHover);
    EXPECT_EQ(c.buttonPosition, PreviewElementPosition::topLeading);
    EXPECT_EQ(c.buttonSize, 18.0);
    EXPECT_TRUE(c.buttonPillStyle);
    EXPECT_EQ(c.titleVisibility, PreviewElementVisibility::always);
    EXPECT_EQ(c.titlePosition, PreviewElementPosition::topTrailing);
    EXPECT_TRUE(c.titlePillStyle);
    EXPECT_EQ(c.compactThreshold, 0);
    EXPECT_TRUE(c.showsAppHeader);
    EXPECT_TRUE(c.showsProcessStats);
    EXPECT_EQ(c.appHeaderIconSize, 22.0);
    EXPECT_EQ(c.gridScrollDirection, PreviewPanelScrollDirection::horizontal);
    EXPECT_EQ(c.maxGridTracks, 3);
    EXPECT_TRUE(c.showsMinimizedHiddenLabels);
}

TEST_F(PreviewPanelKeysTest, HoverScrollAndProcessStatsAreDockPreviewFeatures) {
    defaults.set(previewHoverAction(), PreviewHoverAction::previewFullSize);
    defaults.set(previewScrollUpAction(), PreviewScrollAction::close);
    defaults.set(previewScrollDownAction(), PreviewScrollAction::quit);
    defaults.set(previewShowProcessStats(), true);

    const PreviewConfiguration dock = resolve(PreviewContext::dockPreview);
    EXPECT_EQ(dock.hoverAction, PreviewHoverAction::previewFullSize);
    EXPECT_EQ(dock.scrollUpAction, PreviewScrollAction::close);
    EXPECT_EQ(dock.scrollDownAction, PreviewScrollAction::quit);
    EXPECT_TRUE(dock.showsProcessStats);
    for (const PreviewContext other : {PreviewContext::altTabWindowSwitcher, PreviewContext::glance}) {
        const PreviewConfiguration c = resolve(other);
        EXPECT_EQ(c.hoverAction, PreviewHoverAction::none);
        EXPECT_EQ(c.scrollUpAction, PreviewScrollAction::none);
        EXPECT_EQ(c.scrollDownAction, PreviewScrollAction::none);
        EXPECT_FALSE(c.showsProcessStats);
    }
}

TEST_F(PreviewPanelKeysTest, EachContextTakesItsOwnMemberOfATriple) {
    defaults.set(previewButtonSize(), 14.0);
    defaults.set(windowSwitcherPreviewButtonSize(), 24.0);
    defaults.set(glancePreviewButtonSize(), 30.0);
    defaults.set(previewTitlePosition(), PreviewElementPosition::bottomCenter);
    defaults.set(glancePreviewTitlePosition(), PreviewElementPosition::bottomLeading);
    defaults.set(windowSwitcherShowAppHeader(), false);
    defaults.set(windowSwitcherPreviewCompactThreshold(), 3);

    const PreviewConfiguration dock = resolve(PreviewContext::dockPreview);
    const PreviewConfiguration switcher = resolve(PreviewContext::altTabWindowSwitcher);
    const PreviewConfiguration glance = resolve(PreviewContext::glance);
    EXPECT_EQ(dock.buttonSize, 14.0);
    EXPECT_EQ(switcher.buttonSize, 24.0);
    EXPECT_EQ(glance.buttonSize, 30.0);
    EXPECT_EQ(dock.titlePosition, PreviewElementPosition::bottomCenter);
    EXPECT_EQ(switcher.titlePosition, PreviewElementPosition::topTrailing);
    EXPECT_EQ(glance.titlePosition, PreviewElementPosition::bottomLeading);
    EXPECT_TRUE(dock.showsAppHeader);
    EXPECT_FALSE(switcher.showsAppHeader);
    EXPECT_TRUE(glance.showsAppHeader);
    EXPECT_EQ(dock.compactThreshold, 0);
    EXPECT_EQ(switcher.compactThreshold, 3);
}

TEST_F(PreviewPanelKeysTest, SharedValuesReachEveryContext) {
    defaults.set(previewCardWidth(), 420.0);
    defaults.set(previewAnimationsEnabled(), false);
    for (const PreviewContext context :
         {PreviewContext::dockPreview, PreviewContext::altTabWindowSwitcher, PreviewContext::glance}) {
        const PreviewConfiguration c = resolve(context);
        EXPECT_EQ(c.cardWidth, 420.0);
        EXPECT_FALSE(c.animationsEnabled);
    }
}

TEST_F(PreviewPanelKeysTest, HeaderIconSizeAndGridTracksPerContext) {
    defaults.set(windowSwitcherAppIconSize(), 40.0);
    defaults.set(glanceAppIconSize(), 32.0);
    domain.set("windowSwitcherMaxGridTracks", 5);
    defaults.set(previewMaxGridRows(), 2);

    const PreviewConfiguration dock = resolve(PreviewContext::dockPreview);
    const PreviewConfiguration switcher = resolve(PreviewContext::altTabWindowSwitcher);
    const PreviewConfiguration glance = resolve(PreviewContext::glance);
    EXPECT_EQ(dock.appHeaderIconSize, 22.0);
    EXPECT_EQ(switcher.appHeaderIconSize, 40.0);
    EXPECT_EQ(glance.appHeaderIconSize, 32.0);
    EXPECT_EQ(dock.maxGridTracks, 2);
    EXPECT_EQ(switcher.maxGridTracks, 5);
    EXPECT_EQ(glance.maxGridTracks, 1);

    defaults.set(windowSwitcherAppIconSize(), 0.0);
    EXPECT_EQ(resolve(PreviewContext::altTabWindowSwitcher).appHeaderIconSize, 0.0) << "0 is the standard size";
}

TEST_F(PreviewPanelKeysTest, SwitcherOnlyFeaturesStayOffElsewhere) {
    domain.set("windowSwitcherShowLastFocused", true);
    domain.set("windowSwitcherIgnoreScreenLimit", true);
    domain.set("windowSwitcherKeepOpenAfterWindowAction", true);
    domain.set("windowSwitcherScrollDirection", "vertical");

    const PreviewConfiguration switcher = resolve(PreviewContext::altTabWindowSwitcher);
    EXPECT_TRUE(switcher.showsLastFocusedTime);
    EXPECT_TRUE(switcher.ignoresScreenLimit);
    EXPECT_TRUE(switcher.keepsOpenAfterWindowAction);
    EXPECT_EQ(switcher.gridScrollDirection, PreviewPanelScrollDirection::vertical);
    for (const PreviewContext other : {PreviewContext::dockPreview, PreviewContext::glance}) {
        const PreviewConfiguration c = resolve(other);
        EXPECT_FALSE(c.showsLastFocusedTime);
        EXPECT_FALSE(c.ignoresScreenLimit);
        EXPECT_FALSE(c.keepsOpenAfterWindowAction);
        EXPECT_EQ(c.gridScrollDirection, PreviewPanelScrollDirection::horizontal);
    }
}

TEST_F(PreviewPanelKeysTest, StoredValuesPassThroughUnchanged) {
    const ValueList stored{"\"close\"", "\"close\"", "\"quit\"", "\"minimize\"", "\"hide\"", "\"focus\"", "\"maximize\""};
    domain.set("previewEnabledActionOrder", stored);
    domain.set("previewButtonVisibility", "\"dimmed\"");  // no such case

    const PreviewConfiguration c = resolve(PreviewContext::dockPreview);
    EXPECT_EQ(c.enabledActionOrder,
              (QList<PreviewAction>{PreviewAction::close, PreviewAction::close, PreviewAction::quit,
                                    PreviewAction::minimize, PreviewAction::hide, PreviewAction::focus,
                                    PreviewAction::maximize}));
    EXPECT_EQ(c.buttonVisibility, PreviewElementVisibility::dimmedOnHover);
}

TEST_F(PreviewPanelKeysTest, ResolvingReadsEveryContextsKeys) {
    resolve(PreviewContext::dockPreview);
    for (const char* name : {"windowSwitcherPreviewButtonSize", "glancePreviewButtonSize", "glanceAppIconSize",
                             "windowSwitcherAppIconSize", "previewHoverAction"})
        EXPECT_TRUE(domain.registeredValue(name).isValid()) << name;
}

}  // namespace
