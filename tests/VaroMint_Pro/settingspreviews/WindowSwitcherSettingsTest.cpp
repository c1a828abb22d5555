#include "SwitcherGlancePageFixture.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SliderValueText.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/previews/OffsetPercentRow.h"
#include "VaroMint_Pro/settingspages/previews/WholeNumberSliderRow.h"
#include "VaroMint_Pro/settingspages/previews/WindowSwitcherPreviewSettings.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QComboBox>
#include <QSlider>

#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using varomint::KeyboardInitializerModifier;
using varomint::PreviewPanelPlacementStrategy;
using varomint::PreviewPanelScrollDirection;
using varomint::WindowSwitcherPreviewSettings;

class WindowSwitcherSettingsTest : public SwitcherGlancePageFixture {
protected:
    WindowSwitcherPreviewSettings& open() {
        host = new QWidget;
        pane = std::make_unique<WindowSwitcherPreviewSettings>(host, [this] { ++restarts; }, permissions, screenMemory);
        show(pane);
        unfoldAll(*pane);
        return *pane;
    }
    WindowSwitcherPreviewSettings& openOn() {
        set(K::enableAltTabWindowSwitcher(), true);
        return open();
    }
    bool shown(const QString& id) { return SwitcherGlancePageFixture::shown(*pane, id); }
    bool shown(const QWidget* widget) { return SwitcherGlancePageFixture::shown(*pane, widget); }
    QWidget* row(const QString& id) { return SwitcherGlancePageFixture::row(*pane, id); }
    varomint::SettingsRelatedLink* link(const QString& target) {
        for (auto* l : pane->findChildren<varomint::SettingsRelatedLink*>())
            if (l->target() == target) return l;
        return nullptr;
    }

    QWidget* host = nullptr;
    int restarts = 0;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<WindowSwitcherPreviewSettings> pane;
};

TEST_F(WindowSwitcherSettingsTest, WithTheSwitcherOffOnlyItsSwitchAndTheHostsContentShow) {
    open();
    EXPECT_TRUE(shown(host));
    QStringList visible;
    for (const QString& id : corvalle::settings_search::searchTargetIds(*pane))
        if (shown(id)) visible << id;
    EXPECT_EQ(visible, QStringList{"previews.altTabWindowSwitcher"});
    EXPECT_FALSE(shown(link("interactions.keyboardInitializer")));
    EXPECT_FALSE(shown(pane->windowsShown()));
    EXPECT_FALSE(shown(pane->placementAndLayout()));

    // The switch writes the key, and the rest appears at once.
    pane->switcherToggle()->toggle()->click();
    settle();
    EXPECT_TRUE(get(K::enableAltTabWindowSwitcher()));
    for (const char* id : {"previews.windowSwitcherTiming", "previews.advancedAltTabSettings",
                           "previews.windowSwitcherPlacement", "previews.windowSwitcherMaxGridTracks"})
        EXPECT_TRUE(shown(QString::fromUtf8(id))) << id;
    EXPECT_TRUE(shown(link("interactions.keyboardInitializer")));
    EXPECT_TRUE(shown(pane->placementAndLayout()));
    EXPECT_EQ(restarts, 0);
}

TEST_F(WindowSwitcherSettingsTest, DependentRowsFollowTheirControllingKeyAndKeepTheirOwnValue) {
    struct Case {
        const varomint::SettingsKey<bool>& controlling;
        QStringList dependentIds;
        const char* dependentTarget;  // a related link shown with them, if any
        const varomint::SettingsKey<bool>* own;
    };
    const Case cases[] = {
        {K::windowSwitcherIncludeHiddenWindows(), {"previews.windowSwitcherMinimizedHiddenLabels"}, nullptr,
         &K::windowSwitcherShowMinimizedHiddenLabels()},
        {K::windowSwitcherSearchEnabled(),
         {"previews.windowSwitcherSearchFuzziness", "previews.windowSwitcherFocusSearchOnOpen"},
         "interactions.windowSwitcherSearchTriggerKey", &K::windowSwitcherFocusSearchOnOpen()},
        {K::windowSwitcherShowAppHeader(),
         {"previews.windowSwitcherAppIconSize", "previews.windowSwitcherShowLastFocused"}, nullptr,
         &K::windowSwitcherShowLastFocused()},
    };
    openOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlling.name().toStdString());
        set(*c.own, true);
        set(c.controlling, true);
        for (const QString& id : c.dependentIds) EXPECT_TRUE(shown(id)) << id.toStdString();
        if (c.dependentTarget) {
            EXPECT_TRUE(shown(link(QString::fromUtf8(c.dependentTarget))));
        }
        set(c.controlling, false);
        for (const QString& id : c.dependentIds) EXPECT_FALSE(shown(id)) << id.toStdString();
        if (c.dependentTarget) {
            EXPECT_FALSE(shown(link(QString::fromUtf8(c.dependentTarget))));
        }
        EXPECT_TRUE(get(*c.own));
    }
    // The centre-mouse row stays with search off.
    EXPECT_TRUE(shown("previews.windowSwitcherCenterMouseInFocusedWindow"));
    // Hiding the header takes the icon slider with it.
    set(K::windowSwitcherAppIconSize(), 40.0);
    EXPECT_FALSE(shown(pane->appIconSizeSlider()));
}

TEST_F(WindowSwitcherSettingsTest, KeybindLinkNamesTheModifierOrSaysSuperTabIsInUse) {
    const struct {
        KeyboardInitializerModifier modifier;
        const char* title;
    } cases[] = {
        {KeyboardInitializerModifier::option, "Want Super-Tab instead of Alt-Tab? Customize the switcher keybind"},
        {KeyboardInitializerModifier::control, "Want Super-Tab instead of Ctrl-Tab? Customize the switcher keybind"},
        {KeyboardInitializerModifier::shift, "Want Super-Tab instead of Shift-Tab? Customize the switcher keybind"},
        {KeyboardInitializerModifier::command, "Using Super-Tab. Customize the switcher keybind"},
    };
    openOn();
    EXPECT_EQ(pane->keybindLink()->text(), QString::fromUtf8(cases[0].title));
    EXPECT_EQ(pane->keybindLink()->tab(), 8);
    for (const auto& c : cases) {
        set(K::keyboardInitializerModifier(), c.modifier);
        EXPECT_EQ(pane->keybindLink()->text(), QString::fromUtf8(c.title));
    }
}

TEST_F(WindowSwitcherSettingsTest, DescriptionsNameTheSwitcher) {
    openOn();
    EXPECT_EQ(descriptionOf(pane->switcherToggle()), "Use the Alt Tab Window Switcher to open window previews from the keyboard");
    EXPECT_EQ(titleOf(pane->switcherToggle()), "Alt Tab Window Switcher");
    EXPECT_EQ(descriptionOf(row("previews.windowSwitcherSort")), "Order windows in the Alt Tab Window Switcher");
}

TEST_F(WindowSwitcherSettingsTest, SearchFuzzinessShowsItsLevelAndStaysWithinOneToFive) {
    openOn();
    set(K::windowSwitcherSearchEnabled(), true);
    varomint::WholeNumberSliderRow* row = pane->fuzzinessRow();
    EXPECT_EQ(row->valueText()->text(), "3");
    for (const auto& [moved, stored] : {std::pair{5, 5}, {9, 5}, {0, 1}, {2, 2}}) {
        row->slider()->setValue(moved);
        settle();
        EXPECT_EQ(get(K::windowSwitcherSearchFuzziness()), stored) << moved;
        EXPECT_EQ(row->valueText()->text(), QString::number(stored));
    }
}

TEST_F(WindowSwitcherSettingsTest, AutomaticIconSizeIsZeroAndTheSliderShowsOnlyAboveIt) {
    openOn();
    auto* automatic = qobject_cast<corvalle::SettingsToggle*>(row("previews.windowSwitcherAppIconSize"));
    ASSERT_NE(automatic, nullptr);
    corvalle::SettingsCGFloatSlider* slider = pane->appIconSizeSlider();
    EXPECT_TRUE(automatic->toggle()->isChecked());
    EXPECT_FALSE(shown(slider));

    automatic->toggle()->click();
    settle();
    EXPECT_EQ(get(K::windowSwitcherAppIconSize()), 34);
    EXPECT_TRUE(shown(slider));
    EXPECT_EQ(slider->value(), 34);

    set(K::windowSwitcherAppIconSize(), -4.0);
    EXPECT_FALSE(automatic->toggle()->isChecked());
    EXPECT_FALSE(shown(slider));

    automatic->toggle()->click();
    settle();
    EXPECT_EQ(get(K::windowSwitcherAppIconSize()), 0);
}

TEST_F(WindowSwitcherSettingsTest, PinnedScreenPickerListsTheDisplaysInOrderAndOnlyWhenPinned) {
    openOn();
    EXPECT_FALSE(shown(pane->pinnedScreenRow()));
    set(K::windowSwitcherPlacementStrategy(), PreviewPanelPlacementStrategy::pinnedToScreen);
    ASSERT_TRUE(shown(pane->pinnedScreenRow()));

    const varomint::ScreenFunctions screens(sim.platform().screens(), screenMemory);
    const QList<platform::Screen> connected = screens.screens();
    ASSERT_EQ(connected.size(), 2);
    QComboBox* menu = pane->pinnedScreenPicker()->menu();
    ASSERT_EQ(menu->count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(connected[i].localizedName.isEmpty());
        EXPECT_EQ(menu->itemText(i), connected[i].localizedName);
        menu->activated(i);
        settle();
        EXPECT_EQ(get(K::windowSwitcherPinnedScreenIdentifier()), screens.stableIdentifier(connected[i]));
        EXPECT_EQ(menu->currentIndex(), i);
    }
    EXPECT_NE(screens.stableIdentifier(connected[0]), screens.stableIdentifier(connected[1]));

    // Another placement hides the picker and keeps the pinned display.
    set(K::windowSwitcherPlacementStrategy(), PreviewPanelPlacementStrategy::screenWithMouse);
    EXPECT_FALSE(shown(pane->pinnedScreenRow()));
    EXPECT_EQ(get(K::windowSwitcherPinnedScreenIdentifier()), screens.stableIdentifier(connected[1]));

    // A display that is gone matches no option and stays stored.
    set(K::windowSwitcherPlacementStrategy(), PreviewPanelPlacementStrategy::pinnedToScreen);
    set(K::windowSwitcherPinnedScreenIdentifier(), QStringLiteral("gone-display"));
    EXPECT_EQ(pane->pinnedScreenPicker()->menu()->currentIndex(), -1);
    EXPECT_EQ(get(K::windowSwitcherPinnedScreenIdentifier()), "gone-display");

    // Unplugging a display takes its option away.
    QList<platform::sim::DisplayState> displays = sim.desktop().displays();
    displays.removeLast();
    sim.desktop().setDisplays(displays);
    settle();
    ASSERT_EQ(pane->pinnedScreenPicker()->menu()->count(), 1);
    EXPECT_EQ(pane->pinnedScreenPicker()->menu()->itemText(0), connected[0].localizedName);
    EXPECT_TRUE(shown(pane->pinnedScreenPicker()));
}

TEST_F(WindowSwitcherSettingsTest, OffsetTextRoundsHalvesAwayFromZero) {
    const struct {
        double percent;
        const char* text;
    } cases[] = {{0, "0%"}, {12.5, "13%"}, {-12.5, "-13%"}, {12.4, "12%"}, {-0.4, "0%"}, {-12, "-12%"}};
    for (const auto& c : cases) EXPECT_EQ(varomint::offsetPercentText(c.percent), c.text) << c.percent;
}

TEST_F(WindowSwitcherSettingsTest, OffsetRowsMoveAndResetTheirOwnKey) {
    openOn();
    const struct {
        varomint::OffsetPercentRow* row;
        const varomint::SettingsKey<double>& key;
        const varomint::SettingsKey<double>& other;
    } rows[] = {{pane->horizontalOffsetRow(), K::windowSwitcherHorizontalOffsetPercent(),
                 K::windowSwitcherVerticalOffsetPercent()},
                {pane->verticalOffsetRow(), K::windowSwitcherVerticalOffsetPercent(),
                 K::windowSwitcherHorizontalOffsetPercent()}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key.name().toStdString());
        EXPECT_EQ(r.row->valueText()->text(), "0%");
        EXPECT_TRUE(r.row->resetButton()->isDisabled());
        r.row->slider()->setValue(-12);
        settle();
        EXPECT_EQ(get(r.key), -12);
        EXPECT_EQ(get(r.other), 0);
        EXPECT_EQ(r.row->valueText()->text(), "-12%");
        EXPECT_FALSE(r.row->resetButton()->isDisabled());
        r.row->resetButton()->click();
        settle();
        EXPECT_EQ(get(r.key), 0);
        EXPECT_TRUE(r.row->resetButton()->isDisabled());
    }
    set(K::windowSwitcherHorizontalOffsetPercent(), 12.5);
    EXPECT_EQ(pane->horizontalOffsetRow()->valueText()->text(), "13%");
}

TEST_F(WindowSwitcherSettingsTest, MaxTracksRowIsTitledByScrollDirectionAndDescribedByItsValue) {
    openOn();
    varomint::WholeNumberSliderRow* row = pane->maxGridTracksRow();
    EXPECT_EQ(titleOf(row), "Max Columns");
    EXPECT_EQ(descriptionOf(row), "8");
    set(K::windowSwitcherScrollDirection(), PreviewPanelScrollDirection::horizontal);
    EXPECT_EQ(titleOf(row), "Max Rows");
    row->slider()->setValue(0);
    settle();
    EXPECT_EQ(get(K::windowSwitcherMaxGridTracks()), 0);
    EXPECT_EQ(descriptionOf(row), "Automatic");
    row->slider()->setValue(12);
    settle();
    EXPECT_EQ(get(K::windowSwitcherMaxGridTracks()), 8);
    set(K::windowSwitcherScrollDirection(), PreviewPanelScrollDirection::vertical);
    EXPECT_EQ(titleOf(row), "Max Columns");
}

TEST_F(WindowSwitcherSettingsTest, SwitchNotesTheMissingPermissionsUntilGranted) {
    setAccessibility(false);
    openOn();
    EXPECT_NE(pane->switcherToggle()->note()->allowControl(), nullptr);
    setAccessibility(true);
    EXPECT_EQ(pane->switcherToggle()->note()->allowControl(), nullptr);
}

}  // namespace
}  // namespace settingspreviews_test
