#include "VaroMint_Pro/dockbackgrounds/GlassSystem.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBackgroundSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBorderSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceCornerRadiusSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceFoldersSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceMaterialSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSpacingSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceWidgetsSection.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace varomint;
namespace K = SettingsKeys;
using Style = DockBackgroundStyle;
using Fill = WidgetCardBackgroundFill;

class AppearanceSectionsTest : public testing::Test {
protected:
    AppearanceSectionsTest() { new QVBoxLayout(&host); }

    template <typename Section, typename... Args>
    Section* place(Args&&... args) {
        auto* section = new Section(std::forward<Args>(args)...);
        host.layout()->addWidget(section);
        host.show();
        return section;
    }
    template <typename T>
    void store(const SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(Defaults::standard().set(key, value));
        settle();
    }
    template <typename T>
    T stored(const SettingsKey<T>& key) {
        return Defaults::standard().get(key);
    }
    void settle() { sim.exec().runUntilIdle(); }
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

    platform::test::SimScope sim;
    QWidget host;
};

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

    store(K::iconSpacing(), 4.4);
    spacing->presets()->card(1)->click();
    settle();
    EXPECT_EQ(stored(K::iconSpacing()), 4);
    EXPECT_EQ(stored(K::panelSpacing()), 8);

    spacing->presets()->card(0)->click();
    corners->presets()->card(2)->click();
    settle();
    EXPECT_EQ(spacing->presets()->selected(), 0);
    EXPECT_EQ(corners->presets()->selected(), 2);
    EXPECT_EQ(stored(K::cardCornerRadiusExtra()), 6);

    // A slider moved elsewhere clears the selection; the reset controls bring the preset back.
    store(K::iconSpacing(), 3);
    store(K::dockEdgePadding(), 30);
    EXPECT_EQ(spacing->presets()->selected(), -1);
    for (const char* title : {"Icon Spacing", "Edge Padding", "Section Gap"}) {
        corvalle::SettingsCGFloatSlider* s = slider(*spacing, QString::fromLatin1(title));
        ASSERT_NE(s, nullptr) << title;
        ASSERT_NE(s->resetButton(), nullptr) << title;
        s->resetButton()->click();
    }
    settle();
    EXPECT_EQ(spacing->presets()->selected(), 1)
        << stored(K::iconSpacing()) << " " << stored(K::dockEdgePadding()) << " " << stored(K::widgetGap());

    store(K::cardCornerRadiusExtra(), 0);
    EXPECT_EQ(corners->presets()->selected(), -1) << "28 without card rounding is no preset";
}

// The search catalogue and the new-setting dots find the rows by these ids; each row carries its
// badge under the id of its search target.
TEST_F(AppearanceSectionsTest, EverySearchableRowCarriesItsIdForSearchAndBadge) {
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

TEST_F(AppearanceSectionsTest, TheSlidersKeepTheirRangesStepsFormatsAndResets) {
    auto* spacing = place<AppearanceSpacingSection>();
    auto* border = place<AppearanceBorderSection>();
    auto* folders = place<AppearanceFoldersSection>();
    auto* background = place<AppearanceBackgroundSection>();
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

TEST_F(AppearanceSectionsTest, FanOutShowsItsTwoTogglesAndHidingThemKeepsTheirValues) {
    auto* folders = place<AppearanceFoldersSection>();
    openBlocks();
    EXPECT_EQ(titles(*folders->viewStyles()), (QStringList{"List", "Grid", "Accordion"}));
    store(K::enableFolderFanOut(), true);
    store(K::folderClickShowsContents(), true);
    EXPECT_TRUE(shown(folders->clickShowsContentsRow()));
    EXPECT_TRUE(shown(folders->hoverPreviewRow()));

    store(K::enableFolderFanOut(), false);
    EXPECT_FALSE(shown(folders->clickShowsContentsRow()));
    EXPECT_FALSE(shown(folders->hoverPreviewRow()));
    EXPECT_TRUE(shown(slider(*folders, "Fan-Out Icon Size")));
    EXPECT_TRUE(stored(K::folderClickShowsContents()));

    folders->viewStyles()->card(1)->click();
    settle();
    EXPECT_EQ(stored(K::folderViewStyle()), FolderViewStyle::grid);
    EXPECT_EQ(folders->viewStyles()->selected(), 1);
}

// This desktop has no system glass: the glass style is not offered, a stored one picks no card,
// and the rows that only serve the glass are absent.
TEST_F(AppearanceSectionsTest, WithoutTheSystemsGlassTheGlassStyleAndItsRowsAreNotOffered) {
    auto* background = place<AppearanceBackgroundSection>();
    auto* material = place<AppearanceMaterialSection>();
    EXPECT_FALSE(background->liquidGlassAvailable());
    EXPECT_EQ(titles(*background->styles()), (QStringList{"Frosted", "Solid", "Clear"}));
    EXPECT_EQ(stored(K::dockBackgroundStyle()), Style::liquidGlass);
    EXPECT_EQ(background->styles()->selected(), -1);
    EXPECT_EQ(background->glassOpacityRow(), nullptr);
    EXPECT_EQ(background->glassBackingRow(), nullptr);
    EXPECT_EQ(slider(*background, "Glass Backing"), nullptr);
    EXPECT_FALSE(shown(material));

    store(K::dockBackgroundStyleDockOnly(), true);
    store(K::panelBackgroundStyle(), Style::liquidGlass);
    EXPECT_EQ(options(*background->panelStylePicker()), (QStringList{"Frosted", "Solid", "Clear"}));
    EXPECT_EQ(background->panelStylePicker()->menu()->currentIndex(), -1);
    pick(*background->panelStylePicker(), 1);
    settle();
    EXPECT_EQ(stored(K::panelBackgroundStyle()), Style::solidColor);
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
        store(K::dockBackgroundStyle(), c.dock);
        store(K::dockBackgroundStyleDockOnly(), c.dockOnly);
        store(K::panelBackgroundStyle(), c.panels);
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
    store(K::dockBackgroundStyle(), Style::frostedMaterial);
    pick(*material->blurStyle(), 3);
    settle();
    background->styles()->card(2)->click();
    settle();
    EXPECT_EQ(stored(K::dockBackgroundStyle()), Style::solidColor);
    EXPECT_FALSE(shown(material));
    EXPECT_EQ(stored(K::dockBackgroundMaterial()), DockBackgroundMaterial::thick);
}

TEST_F(AppearanceSectionsTest, APickedColourIsStoredAndShownOpaque) {
    auto* background = place<AppearanceBackgroundSection>();
    background->solidColorControl()->choose(QColor(255, 0, 0, 90));
    settle();
    EXPECT_EQ(stored(K::solidBackgroundColor()), (CodableColor{1, 0, 0}));
    EXPECT_EQ(background->solidColorControl()->well()->color(), QColor(255, 0, 0));
    // Written elsewhere, the well follows.
    store(K::solidBackgroundColor(), CodableColor{0, 0, 1});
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
        store(K::widgetCardBackgroundFill(), c.fill);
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
    EXPECT_EQ(stored(K::widgetStackStyle()), WidgetStackStyle::dot);
    EXPECT_FALSE(shown(widgets->cardBlock()));
    EXPECT_TRUE(shown(widgets->pageIndicator()));
    EXPECT_EQ(stored(K::widgetCardBackgroundFill()), Fill::image);
}

TEST_F(AppearanceSectionsTest, TheCardImageRowsSayWhetherAnImageIsSetAndShareTheCardOpacity) {
    store(K::widgetCardBackgroundFill(), Fill::image);
    auto* widgets = place<AppearanceWidgetsSection>();
    openBlocks();
    BackgroundImageSettingsRows& image = *widgets->imageRows();
    EXPECT_EQ(image.imageRow()->title(), "Card Image");
    EXPECT_EQ(image.imageRow()->description(), "Custom image behind every widget card");
    EXPECT_TRUE(image.opacityRow()->isHidden());

    sim.modal().answerOpenPanel({QStringLiteral("/pictures/cards.png")});
    image.chooseImage();
    settle();
    EXPECT_EQ(stored(K::widgetCardBackgroundImagePath()), QStringLiteral("/pictures/cards.png"));
    EXPECT_EQ(image.imageRow()->description(), "Custom image set");
    EXPECT_FALSE(image.opacityRow()->isHidden());
    EXPECT_FALSE(image.trashButton()->isHidden());

    // The solid fill's opacity is the image's.
    store(K::widgetCardCustomBackgroundOpacity(), 0.35);
    EXPECT_EQ(image.opacityLabel()->text(), "35%");

    image.trashButton()->click();
    settle();
    EXPECT_EQ(stored(K::widgetCardBackgroundImagePath()), std::nullopt);
    EXPECT_EQ(image.imageRow()->description(), "Custom image behind every widget card");
    EXPECT_TRUE(image.scaleRow()->isHidden());
}

}  // namespace
