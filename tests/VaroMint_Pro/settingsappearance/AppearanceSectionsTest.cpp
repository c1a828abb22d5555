#include "AppearancePageFixture.h"
#include "tests/VaroMint_Pro/dockbackgrounds/GlassSystem.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderValueText.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBackgroundSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBorderSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceCornerRadiusSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceFoldersSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceMaterialSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSpacingSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceWidgetsSection.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace settingsappearance_test {
namespace {

using namespace varomint;
namespace K = SettingsKeys;
using Indicator = RunningAppIndicatorStyle;
using Style = DockBackgroundStyle;
using Fill = WidgetCardBackgroundFill;

// The whole page, and its sections placed on their own in a column of the test's.
class AppearanceSectionsTest : public AppearancePageTest {
protected:
    AppearanceSectionsTest() { new QVBoxLayout(&host); }

    template <typename Section, typename... Args>
    Section* place(Args&&... args) {
        auto* section = new Section(std::forward<Args>(args)...);
        host.layout()->addWidget(section);
        host.show();
        return section;
    }
    // Folded rows take no input: open every block, as the user would.
    void openBlocks() {
        for (auto* block : host.findChildren<corvalle::SettingsAdvancedSection*>()) block->foldState()->setExpanded(true);
        settle();
    }
    // As the user picks from the menu.
    static void pick(corvalle::SettingsPicker& picker, int position) {
        picker.menu()->setCurrentIndex(position);
        emit picker.menu()->activated(position);
    }
    bool shown(const QWidget* w) const { return w && w->isVisibleTo(&host); }
    static QStringList titles(const SettingsChoiceCards& cards) {
        QStringList out;
        for (int i = 0; i < cards.count(); ++i) out << cards.card(i)->text();
        return out;
    }
    static QStringList options(const corvalle::SettingsPicker& picker) {
        QStringList out;
        for (int i = 0; i < picker.menu()->count(); ++i) out << picker.menu()->itemText(i);
        return out;
    }
    template <typename E>
    static std::string raw(E value) {
        const QLatin1StringView text = toRaw(value);
        return std::string(text.data(), std::size_t(text.size()));
    }
    static corvalle::SettingsCGFloatSlider* slider(const QWidget& in, const QString& title) {
        for (auto* s : in.findChildren<corvalle::SettingsCGFloatSlider*>())
            if (s->options().title == title) return s;
        return nullptr;
    }

    QWidget host;
};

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
    // The page's own rows.
    {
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
    // The sections' sliders, placed on their own.
    {
        auto* spacing = place<AppearanceSpacingSection>();
        auto* border = place<AppearanceBorderSection>();
        auto* folders = place<AppearanceFoldersSection>();
        auto* background = place<AppearanceBackgroundSection>(processGlass);
        auto* widgets = place<AppearanceWidgetsSection>();
        struct Case {
            QWidget* in;
            const char* title;
            corvalle::SliderRange range;
            double step;
            const char* format;
            double reset;
        };
        const Case cases[] = {
            {spacing, "Edge Padding", {-4, 64}, 1, "%.0fpt", 4},
            {spacing, "Panel Spacing", {3, 14}, 1, "%.0fpt", 8},
            {border, "Border Thickness", {0, 4}, 0.5, "%.1f", 1},
            {folders, "Fan-Out Icon Size", {24, 64}, 2, "%.0fpt", 40},
            {background, "Panel Border Width", {0, 4}, 0.5, "%.1fpt", 1},
            {background, "Light Mode Overlay Brightness", {0, 1}, 0.05, "%.2f", 0.15},
            {widgets, "Widget Card Opacity", {0, 3}, 0.1, "%.1f\u00d7", 1},
            {widgets, "Card Opacity", {0.05, 1}, 0.05, "%.2f", 1},
        };
        for (const Case& c : cases) {
            corvalle::SettingsCGFloatSlider* s = slider(*c.in, QString::fromLatin1(c.title));
            ASSERT_NE(s, nullptr) << c.title;
            EXPECT_EQ(s->options().range, c.range) << c.title;
            EXPECT_EQ(s->options().step, c.step) << c.title;
            EXPECT_EQ(s->options().format, QString::fromUtf8(c.format)) << c.title;
            EXPECT_EQ(s->options().defaultValue, c.reset) << c.title;
            EXPECT_FALSE(s->options().preventZero) << c.title;
        }
    }
}

TEST_F(AppearanceSectionsTest, PickersOfferTheirCasesInOrderAndStoreThePickedOne) {
    open();
    auto* scope = row<corvalle::SettingsPicker>("appearance.dockWidgets");
    auto* panel = row<corvalle::SettingsPicker>("appearance.panelColorScheme");
    auto* mode = row<corvalle::SettingsPicker>("appearance.profileScrollMode");
    ASSERT_TRUE(scope && panel && mode);
    EXPECT_EQ(options(*scope), (QStringList{"All Styles", "Floating Only", "Taskbar Only"}));
    EXPECT_EQ(options(*panel), (QStringList{"Auto", "Light", "Dark"}));
    EXPECT_EQ(options(*mode), (QStringList{"Panel", "Inline"}));
    pick(*scope, 2);
    pick(*panel, 2);
    pick(*mode, 1);
    settle();
    EXPECT_EQ(get(K::widgetMagnificationScope()), varomint::DockWidgetMagnificationScope::taskbarOnly);
    EXPECT_EQ(get(K::panelColorScheme()), varomint::PanelColorSchemeOverride::dark);
    EXPECT_EQ(get(K::profileButtonMode()), ProfileButtonMode::inline_);
}

TEST_F(AppearanceSectionsTest, EveryRowCarriesItsBadgeUnderItsSearchIdButTheReflectiveShelf) {
    // The page's own rows.
    {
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
    // The search catalogue and the new-setting dots find the rows by these ids; each row carries its
    // badge under the id of its search target.
    {
        test::GlassSystem system;
        system.offerPrivate({DockLiquidGlassFlavor::regular, DockLiquidGlassFlavor::controlCenter});
        LiquidGlass glass(system.resolver);
        const auto ids = [](std::initializer_list<const char*> names) {
            QSet<QString> out;
            for (const char* name : names) out.insert(QString::fromLatin1(name));
            return out;
        };
        const std::pair<QWidget*, QSet<QString>> cases[] = {
            {place<AppearanceSpacingSection>(),
             ids({"appearance.iconSpacing", "appearance.edgePadding", "appearance.iconRowOuterPadding", "appearance.widgetGap",
                  "appearance.panelSpacing", "appearance.sizeBarsInsideDockContainer"})},
            {place<AppearanceCornerRadiusSection>(),
             ids({"appearance.dockBackgroundRadius", "appearance.cardCornerRadius", "appearance.panelCornerRadius"})},
            {place<AppearanceBorderSection>(), ids({"appearance.borderOpacity", "appearance.borderWidth"})},
            {place<AppearanceFoldersSection>(),
             ids({"appearance.folderViewStyle", "appearance.folderFanOut", "folders.clickShowsContents",
                  "appearance.folderHoverPreview", "appearance.fanOutIconSize"})},
            {place<AppearanceWidgetsSection>(),
             ids({"appearance.widgetStyle", "appearance.widgetCardFill", "appearance.widgetCardOpacity",
                  "appearance.widgetCardColor", "appearance.widgetCardCustomOpacity", "appearance.widgetCardImage",
                  "appearance.widgetCardImageScale", "appearance.widgetCardGlimmer", "appearance.widgetPageIndicator"})},
            {place<AppearanceBackgroundSection>(glass),
             ids({"appearance.backgroundStyle", "appearance.glassFlavor", "appearance.dockOnly", "appearance.panelStyle",
                  "appearance.solidBackgroundColor", "appearance.glassBacking", "appearance.panelBorderOpacity",
                  "appearance.panelBorderWidth", "appearance.lightOverlay"})},
            {place<AppearanceMaterialSection>(), ids({"appearance.blurStyle"})},
        };
        for (const auto& [section, expected] : cases) {
            EXPECT_EQ(corvalle::settings_search::searchTargetIds(*section), expected) << section->metaObject()->className();
            for (const QWidget* row : section->findChildren<QWidget*>()) {
                const QString id = corvalle::settings_search::searchTargetId(*row);
                if (!id.isEmpty()) {
                    EXPECT_EQ(corvalle::settings_search::newBadgeId(*row), id);
                }
            }
        }
    }
}

TEST_F(AppearanceSectionsTest, TheSelectedPresetCardFollowsTheKeysAndAClickWritesThePreset) {
    auto* spacing = place<AppearanceSpacingSection>();
    auto* corners = place<AppearanceCornerRadiusSection>();
    auto* border = place<AppearanceBorderSection>();
    openBlocks();
    EXPECT_EQ(titles(*spacing->presets()), (QStringList{"Compact", "Cozy", "Roomy"}));
    EXPECT_EQ(titles(*corners->presets()), (QStringList{"Sharp", "Rounded", "Round"}));
    EXPECT_EQ(titles(*border->presets()), (QStringList{"None", "Thin", "Heavy"}));
    EXPECT_EQ(spacing->presets()->selected(), 1);
    EXPECT_EQ(corners->presets()->selected(), 1);
    EXPECT_EQ(border->presets()->selected(), 1);

    set(K::iconSpacing(), 4.4);
    spacing->presets()->card(1)->click();
    settle();
    EXPECT_EQ(get(K::iconSpacing()), 4);
    EXPECT_EQ(get(K::panelSpacing()), 8);

    spacing->presets()->card(0)->click();
    corners->presets()->card(2)->click();
    settle();
    EXPECT_EQ(spacing->presets()->selected(), 0);
    EXPECT_EQ(corners->presets()->selected(), 2);
    EXPECT_EQ(get(K::cardCornerRadiusExtra()), 6);

    // A slider moved elsewhere clears the selection; the reset controls bring the preset back.
    set(K::iconSpacing(), 3);
    set(K::dockEdgePadding(), 30);
    EXPECT_EQ(spacing->presets()->selected(), -1);
    for (const char* title : {"Icon Spacing", "Edge Padding", "Section Gap"}) {
        corvalle::SettingsCGFloatSlider* s = slider(*spacing, QString::fromLatin1(title));
        ASSERT_NE(s, nullptr) << title;
        ASSERT_NE(s->resetButton(), nullptr) << title;
        s->resetButton()->click();
    }
    settle();
    EXPECT_EQ(spacing->presets()->selected(), 1)
        << get(K::iconSpacing()) << " " << get(K::dockEdgePadding()) << " " << get(K::widgetGap());

    set(K::cardCornerRadiusExtra(), 0);
    EXPECT_EQ(corners->presets()->selected(), -1) << "28 without card rounding is no preset";
}



TEST_F(AppearanceSectionsTest, FanOutShowsItsTwoTogglesAndHidingThemKeepsTheirValues) {
    auto* folders = place<AppearanceFoldersSection>();
    openBlocks();
    EXPECT_EQ(titles(*folders->viewStyles()), (QStringList{"List", "Grid", "Accordion"}));
    set(K::enableFolderFanOut(), true);
    set(K::folderClickShowsContents(), true);
    EXPECT_TRUE(shown(folders->clickShowsContentsRow()));
    EXPECT_TRUE(shown(folders->hoverPreviewRow()));

    set(K::enableFolderFanOut(), false);
    EXPECT_FALSE(shown(folders->clickShowsContentsRow()));
    EXPECT_FALSE(shown(folders->hoverPreviewRow()));
    EXPECT_TRUE(shown(slider(*folders, "Fan-Out Icon Size")));
    EXPECT_TRUE(get(K::folderClickShowsContents()));

    folders->viewStyles()->card(1)->click();
    settle();
    EXPECT_EQ(get(K::folderViewStyle()), FolderViewStyle::grid);
    EXPECT_EQ(folders->viewStyles()->selected(), 1);
}

// This desktop has no system glass: the glass style is not offered, a stored one picks no card,
// and the rows that only serve the glass are absent.
TEST_F(AppearanceSectionsTest, WithoutTheSystemsGlassTheGlassStyleAndItsRowsAreNotOffered) {
    auto* background = place<AppearanceBackgroundSection>(processGlass);
    auto* material = place<AppearanceMaterialSection>();
    EXPECT_FALSE(background->liquidGlassAvailable());
    EXPECT_EQ(titles(*background->styles()), (QStringList{"Frosted", "Solid", "Clear"}));
    EXPECT_EQ(get(K::dockBackgroundStyle()), Style::liquidGlass);
    EXPECT_EQ(background->styles()->selected(), -1);
    EXPECT_EQ(background->glassOpacityRow(), nullptr);
    EXPECT_EQ(background->glassBackingRow(), nullptr);
    EXPECT_EQ(slider(*background, "Glass Backing"), nullptr);
    EXPECT_FALSE(shown(material));

    set(K::dockBackgroundStyleDockOnly(), true);
    set(K::panelBackgroundStyle(), Style::liquidGlass);
    EXPECT_EQ(options(*background->panelStylePicker()), (QStringList{"Frosted", "Solid", "Clear"}));
    EXPECT_EQ(background->panelStylePicker()->menu()->currentIndex(), -1);
    pick(*background->panelStylePicker(), 1);
    settle();
    EXPECT_EQ(get(K::panelBackgroundStyle()), Style::solidColor);
}

TEST_F(AppearanceSectionsTest, TheRowsOfTheBackgroundFollowTheStylesInUse) {
    test::GlassSystem system;
    system.offerPrivate({DockLiquidGlassFlavor::regular, DockLiquidGlassFlavor::controlCenter});
    LiquidGlass glass(system.resolver);
    auto* background = place<AppearanceBackgroundSection>(glass);
    auto* material = place<AppearanceMaterialSection>();
    openBlocks();
    ASSERT_TRUE(background->liquidGlassAvailable());
    EXPECT_EQ(titles(*background->styles()), (QStringList{"Liquid Glass", "Frosted", "Solid", "Clear"}));
    EXPECT_EQ(options(*background->panelStylePicker()), (QStringList{"Liquid Glass", "Frosted", "Solid", "Clear"}));

    struct Case {
        Style dock;
        bool dockOnly;
        Style panels;
        bool glassOpacity, panelStyle, solidColor, glassBacking, material;
    };
    const Case cases[] = {
        {Style::liquidGlass, false, Style::solidColor, true, false, false, true, false},
        {Style::liquidGlass, true, Style::solidColor, true, true, true, true, false},
        {Style::solidColor, false, Style::liquidGlass, false, false, true, false, false},
        {Style::solidColor, true, Style::liquidGlass, false, true, true, true, false},
        {Style::clear, false, Style::solidColor, false, false, false, false, false},
        {Style::frostedMaterial, false, Style::liquidGlass, false, false, false, false, true},
        {Style::frostedMaterial, true, Style::frostedMaterial, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        set(K::dockBackgroundStyle(), c.dock);
        set(K::dockBackgroundStyleDockOnly(), c.dockOnly);
        set(K::panelBackgroundStyle(), c.panels);
        const std::string at = raw(c.dock) + (c.dockOnly ? " apart " : " ") + raw(c.panels);
        EXPECT_EQ(shown(background->glassOpacityRow()), c.glassOpacity) << at;
        EXPECT_EQ(shown(background->panelStyleRow()), c.panelStyle) << at;
        EXPECT_EQ(shown(background->solidColorRow()), c.solidColor) << at;
        EXPECT_EQ(shown(background->glassBackingRow()), c.glassBacking) << at;
        EXPECT_EQ(shown(material), c.material) << at;
        EXPECT_TRUE(shown(background->dockOnlyRow())) << at;
        EXPECT_TRUE(shown(background->fineTuning())) << at;
    }

    // Leaving the frosted style keeps the blur chosen there.
    set(K::dockBackgroundStyle(), Style::frostedMaterial);
    pick(*material->blurStyle(), 3);
    settle();
    background->styles()->card(2)->click();
    settle();
    EXPECT_EQ(get(K::dockBackgroundStyle()), Style::solidColor);
    EXPECT_FALSE(shown(material));
    EXPECT_EQ(get(K::dockBackgroundMaterial()), DockBackgroundMaterial::thick);
}

TEST_F(AppearanceSectionsTest, APickedColourIsStoredAndShownOpaque) {
    auto* background = place<AppearanceBackgroundSection>(processGlass);
    background->solidColorControl()->choose(QColor(255, 0, 0, 90));
    settle();
    EXPECT_EQ(get(K::solidBackgroundColor()), (CodableColor{1, 0, 0}));
    EXPECT_EQ(background->solidColorControl()->well()->color(), QColor(255, 0, 0));
    // Written elsewhere, the well follows.
    set(K::solidBackgroundColor(), CodableColor{0, 0, 1});
    EXPECT_EQ(background->solidColorControl()->well()->color(), QColor(0, 0, 255));
}

TEST_F(AppearanceSectionsTest, OneFillsRowsStandBetweenCardBackgroundAndGlimmer) {
    auto* widgets = place<AppearanceWidgetsSection>();
    EXPECT_EQ(titles(*widgets->styles()), (QStringList{"Card", "Dot"}));
    EXPECT_EQ(options(*widgets->fill()), (QStringList{"Standard", "Solid Color", "Image"}));
    EXPECT_EQ(options(*widgets->pageIndicator()), (QStringList{"Bar", "Dots", "None"}));
    struct Case {
        Fill fill;
        bool standardOpacity, color, customOpacity, image;
    };
    const Case cases[] = {{Fill::standard, true, false, false, false},
                          {Fill::solidColor, false, true, true, false},
                          {Fill::image, false, false, false, true}};
    for (const Case& c : cases) {
        set(K::widgetCardBackgroundFill(), c.fill);
        const auto inBlock = [&](const QWidget* w) { return !w->isHidden(); };
        EXPECT_EQ(inBlock(widgets->standardOpacityRow()), c.standardOpacity) << raw(c.fill);
        EXPECT_EQ(inBlock(widgets->colorRow()), c.color) << raw(c.fill);
        EXPECT_EQ(inBlock(widgets->customOpacityRow()), c.customOpacity) << raw(c.fill);
        EXPECT_EQ(inBlock(widgets->imageRows()), c.image) << raw(c.fill);
        EXPECT_TRUE(inBlock(widgets->glimmerRow()));
    }

    // Dot stacks have no cards to adjust; the page indicator stays.
    widgets->styles()->card(1)->click();
    settle();
    EXPECT_EQ(get(K::widgetStackStyle()), WidgetStackStyle::dot);
    EXPECT_FALSE(shown(widgets->cardBlock()));
    EXPECT_TRUE(shown(widgets->pageIndicator()));
    EXPECT_EQ(get(K::widgetCardBackgroundFill()), Fill::image);
}

TEST_F(AppearanceSectionsTest, TheCardImageRowsSayWhetherAnImageIsSetAndShareTheCardOpacity) {
    set(K::widgetCardBackgroundFill(), Fill::image);
    auto* widgets = place<AppearanceWidgetsSection>();
    openBlocks();
    BackgroundImageSettingsRows& image = *widgets->imageRows();
    EXPECT_EQ(image.imageRow()->title(), "Card Image");
    EXPECT_EQ(image.imageRow()->description(), "Custom image behind every widget card");
    EXPECT_TRUE(image.opacityRow()->isHidden());

    sim.modal().answerOpenPanel({QStringLiteral("/pictures/cards.png")});
    image.chooseImage();
    settle();
    EXPECT_EQ(get(K::widgetCardBackgroundImagePath()), QStringLiteral("/pictures/cards.png"));
    EXPECT_EQ(image.imageRow()->description(), "Custom image set");
    EXPECT_FALSE(image.opacityRow()->isHidden());
    EXPECT_FALSE(image.trashButton()->isHidden());

    // The solid fill's opacity is the image's.
    set(K::widgetCardCustomBackgroundOpacity(), 0.35);
    EXPECT_EQ(image.opacityLabel()->text(), "35%");

    image.trashButton()->click();
    settle();
    EXPECT_EQ(get(K::widgetCardBackgroundImagePath()), std::nullopt);
    EXPECT_EQ(image.imageRow()->description(), "Custom image behind every widget card");
    EXPECT_TRUE(image.scaleRow()->isHidden());
}

}  // namespace
}  // namespace settingsappearance_test
