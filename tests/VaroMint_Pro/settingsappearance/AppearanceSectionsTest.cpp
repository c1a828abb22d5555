#include "AppearancePageFixture.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderValueText.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceMaterialSection.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

namespace settingsappearance_test {
namespace {

namespace K = varomint::SettingsKeys;
using varomint::DockBackgroundStyle;
using varomint::MagnificationStyle;
using varomint::ProfileButtonMode;
using Indicator = varomint::RunningAppIndicatorStyle;

using AppearanceSectionsTest = AppearancePageTest;

TEST_F(AppearanceSectionsTest, TheSectionsStandInOrderAndMaterialOnlyWhileTheBackgroundIsFrosted) {
    set(K::dockBackgroundStyle(), DockBackgroundStyle::liquidGlass);
    open();
    QList<corvalle::SettingsSection*> sections;
    for (int i = 0; i < page->rows()->count(); ++i)
        if (auto* s = qobject_cast<corvalle::SettingsSection*>(page->rows()->itemAt(i)->widget())) sections.append(s);
    ASSERT_EQ(sections.size(), 12);
    const QStringList mine{"Style", "Colors", "Size", "Indicators"};
    for (int i = 0; i < mine.size(); ++i) EXPECT_EQ(sections[i]->title()->text(), mine[i]);
    EXPECT_EQ(sections[6]->title()->text(), "Magnification");
    EXPECT_EQ(sections[11], page->materialSection());

    const std::pair<DockBackgroundStyle, bool> cases[] = {{DockBackgroundStyle::frostedMaterial, true},
                                                          {DockBackgroundStyle::solidColor, false},
                                                          {DockBackgroundStyle::frostedMaterial, true},
                                                          {DockBackgroundStyle::clear, false},
                                                          {DockBackgroundStyle::liquidGlass, false}};
    for (const auto& [style, shown] : cases) {
        set(K::dockBackgroundStyle(), style);
        EXPECT_EQ(present(page->materialSection()), shown) << int(style);
    }
}

TEST_F(AppearanceSectionsTest, TheDockControlsBlockAndItsPageIndicatorsFollowTheirSettings) {
    open();
    struct Case {
        bool profileButton;
        ProfileButtonMode mode;
        bool fileTray;
        bool controls, profileDots, shelfDots;
    };
    const Case cases[] = {
        {true, ProfileButtonMode::panel, true, true, false, false},
        {true, ProfileButtonMode::inline_, true, true, true, true},
        {true, ProfileButtonMode::inline_, false, true, true, false},
        {true, ProfileButtonMode::panel, false, true, false, false},
        {false, ProfileButtonMode::inline_, true, false, false, false},
    };
    for (const Case& c : cases) {
        set(K::showProfileButton(), c.profileButton);
        set(K::profileButtonMode(), c.mode);
        set(K::enableFileTray(), c.fileTray);
        const QString at = QStringLiteral("button %1 mode %2 tray %3").arg(c.profileButton).arg(int(c.mode)).arg(c.fileTray);
        for (const char* id : {"appearance.profileIconStyling", "appearance.compactProfileButton",
                               "appearance.profileScrollMode", "appearance.settingsIconInDock", "appearance.dockControlsCard"})
            EXPECT_EQ(present(id), c.controls) << id << " " << at.toStdString();
        EXPECT_EQ(present("appearance.profilePageDots"), c.controls && c.profileDots) << at.toStdString();
        EXPECT_EQ(present("appearance.shelfPageDots"), c.controls && c.shelfDots) << at.toStdString();
    }
    // A hidden row's key keeps its value.
    EXPECT_TRUE(get(K::showSettingsIconInDock()));
}

TEST_F(AppearanceSectionsTest, TheIndicatorStyleChoosesItsAdjustBlockAndDimmingItsSlider) {
    set(K::dimMinimizedIcons(), true);
    set(K::minimizedIconDimOpacity(), 0.35);
    open();
    auto* cards = row<varomint::SettingsChoiceCards>("appearance.runningIndicator");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->count(), 3);
    const std::tuple<int, Indicator, bool, bool> picks[] = {
        {0, Indicator::none, false, false}, {1, Indicator::dot, false, true}, {2, Indicator::card, true, false},
        {0, Indicator::none, false, false}};
    for (const auto& [card, style, cardRows, dotRows] : picks) {
        cards->card(card)->click();
        settle();
        EXPECT_EQ(get(K::runningAppIndicatorStyle()), style);
        for (const char* id : {"appearance.iconInset", "appearance.cardOpacity", "appearance.appColorTint", "appearance.cardGlimmer"})
            EXPECT_EQ(present(id), cardRows) << id << " card " << card;
        EXPECT_EQ(present("appearance.focusedAppHandleBar"), dotRows) << card;
        EXPECT_TRUE(present("appearance.minimizedIconDimOpacity")) << "dimming follows its own switch alone";
    }
    set(K::dimMinimizedIcons(), false);
    EXPECT_FALSE(present("appearance.minimizedIconDimOpacity"));
    set(K::dimMinimizedIcons(), true);
    auto* opacity = row<corvalle::SettingsCGFloatSlider>("appearance.minimizedIconDimOpacity");
    ASSERT_TRUE(present(opacity));
    EXPECT_DOUBLE_EQ(opacity->value(), 0.35) << "the slider comes back at the value stored before";
}

TEST_F(AppearanceSectionsTest, MagnificationRowsFollowTheSwitchAndTheBounceStyleRenamesTheSize) {
    open();
    struct Case {
        bool enabled;
        MagnificationStyle style;
        bool adjust;
        bool range;
        const char* sizeTitle;
    };
    const Case cases[] = {{true, MagnificationStyle::scale, true, true, "Max Size"},
                          {true, MagnificationStyle::wave, true, true, "Max Size"},
                          {true, MagnificationStyle::bounce, true, false, "Bounce Height"},
                          {false, MagnificationStyle::bounce, false, false, "Bounce Height"},
                          {true, MagnificationStyle::scale, true, true, "Max Size"}};
    for (const Case& c : cases) {
        set(K::enableMagnification(), c.enabled);
        set(K::magnificationStyle(), c.style);
        for (const char* id : {"appearance.magnificationScale", "appearance.dockWidgets", "appearance.magnifyDockControls",
                               "appearance.keepMagnificationWithPanels"})
            EXPECT_EQ(present(id), c.adjust) << id;
        EXPECT_EQ(present("appearance.magnificationRange"), c.adjust && c.range) << int(c.style);
        auto* size = row<corvalle::SettingsCGFloatSlider>("appearance.magnificationScale");
        ASSERT_TRUE(size);
        EXPECT_EQ(size->findChild<corvalle::SettingsTitleBlock*>()->title()->text(), c.sizeTitle);
    }
    // The crest needs the system's own glass, which this desktop does not have.
    set(K::dockBackgroundStyle(), DockBackgroundStyle::liquidGlass);
    set(K::dockLiquidCrestEnabled(), true);
    EXPECT_FALSE(present("appearance.liquidCrest"));
    EXPECT_TRUE(get(K::dockLiquidCrestEnabled()));
}

TEST_F(AppearanceSectionsTest, SlidersShowTheirRangeInTheirFormatAndResetToTheKeysDefault) {
    open();
    // Folded rows take no clicks.
    for (auto* block : page->findChildren<corvalle::SettingsAdvancedSection*>()) block->foldState()->setExpanded(true);
    settle();
    struct Case {
        const char* id;
        const varomint::SettingsKey<double>& key;
        double lower, upper, step;
        const char* lowerText;
        double reset;
    };
    const Case cases[] = {
        {"appearance.iconSize", K::dockIconSize(), 24, 128, 4, "24pt", 48},
        {"appearance.dockTextSize", K::dockAdornmentTextSize(), 9, 18, 1, "9pt", 11},
        {"appearance.panelTextSize", K::panelTextScale(), 0.85, 1.5, 0.05, "0.85×", 1.0},
        {"appearance.iconInset", K::iconInsetPadding(), -4, 20, 1, "-4pt", 4},
        {"appearance.cardOpacity", K::cardBackgroundOpacity(), 0.5, 3.0, 0.1, "0.5×", 1.0},
        {"appearance.minimizedIconDimOpacity", K::minimizedIconDimOpacity(), 0.2, 1.0, 0.05, "0.20", 0.6},
        {"appearance.magnificationScale", K::magnificationScale(), 1.2, 3.0, 0.1, "1.2x", 1.6},
        {"appearance.magnificationRange", K::magnificationDistance(), 50, 200, 10, "50pt", 150},
    };
    for (const Case& c : cases) {
        auto* slider = row<corvalle::SettingsCGFloatSlider>(c.id);
        ASSERT_TRUE(slider) << c.id;
        EXPECT_EQ(slider->options().range, (corvalle::SliderRange{c.lower, c.upper})) << c.id;
        EXPECT_DOUBLE_EQ(slider->options().step, c.step) << c.id;
        set(c.key, c.lower);
        EXPECT_EQ(slider->valueText()->text(), c.lowerText) << c.id;
        ASSERT_TRUE(slider->resetButton()) << c.id;
        slider->resetButton()->click();
        settle();
        EXPECT_DOUBLE_EQ(get(c.key), c.reset) << c.id;
    }
    set(K::cardBackgroundOpacity(), 3.0);
    EXPECT_EQ(row<corvalle::SettingsCGFloatSlider>("appearance.cardOpacity")->valueText()->text(), "3.0×");
}

TEST_F(AppearanceSectionsTest, PickersOfferTheirCasesInOrderAndStoreThePickedOne) {
    open();
    auto* scope = row<corvalle::SettingsPicker>("appearance.dockWidgets");
    auto* panel = row<corvalle::SettingsPicker>("appearance.panelColorScheme");
    auto* mode = row<corvalle::SettingsPicker>("appearance.profileScrollMode");
    ASSERT_TRUE(scope && panel && mode);
    const auto items = [](const corvalle::SettingsPicker* p) {
        QStringList out;
        for (int i = 0; i < p->menu()->count(); ++i) out << p->menu()->itemText(i);
        return out;
    };
    EXPECT_EQ(items(scope), (QStringList{"All Styles", "Floating Only", "Taskbar Only"}));
    EXPECT_EQ(items(panel), (QStringList{"Auto", "Light", "Dark"}));
    EXPECT_EQ(items(mode), (QStringList{"Panel", "Inline"}));
    const auto pick = [](corvalle::SettingsPicker* p, int position) {
        p->menu()->setCurrentIndex(position);
        emit p->menu()->activated(position);
    };
    pick(scope, 2);
    pick(panel, 2);
    pick(mode, 1);
    settle();
    EXPECT_EQ(get(K::widgetMagnificationScope()), varomint::DockWidgetMagnificationScope::taskbarOnly);
    EXPECT_EQ(get(K::panelColorScheme()), varomint::PanelColorSchemeOverride::dark);
    EXPECT_EQ(get(K::profileButtonMode()), ProfileButtonMode::inline_);
}

TEST_F(AppearanceSectionsTest, EveryRowCarriesItsBadgeUnderItsSearchIdButTheReflectiveShelf) {
    open();
    const QStringList ids{"appearance.dockStyle", "appearance.showProfileButton", "appearance.profileIconStyling",
                          "appearance.colorScheme", "appearance.panelColorScheme", "appearance.accentColor",
                          "appearance.panelTextColor", "appearance.iconSize", "appearance.forceIdealIconSize",
                          "appearance.dockTextSize", "appearance.runningIndicator", "appearance.dimMinimizedIcons",
                          "appearance.magnification", "appearance.liquidCrest", "appearance.magnificationScale",
                          "appearance.keepMagnificationWithPanels"};
    for (const QString& id : ids) {
        const QWidget* w = row(id);
        ASSERT_TRUE(w) << id.toStdString();
        EXPECT_EQ(corvalle::settings_search::newBadgeId(*w), id);
    }
    const QWidget* shelf = row("appearance.reflectiveShelf");
    ASSERT_TRUE(shelf);
    EXPECT_TRUE(corvalle::settings_search::newBadgeId(*shelf).isEmpty());
}

}  // namespace
}  // namespace settingsappearance_test
