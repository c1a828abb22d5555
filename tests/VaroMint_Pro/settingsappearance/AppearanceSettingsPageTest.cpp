#include "fixtures/settings/FakeAppActions.h"
#include "AppearancePageFixture.h"

#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/app/Application.h"
#include "Platform/app/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceColorRow.h"
#include "VaroMint_Pro/settingspages/appearance/MagnificationModeBinding.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include <QApplication>
#include <QPalette>

#include <cstdlib>

namespace settingsappearance_test {
namespace {

namespace K = varomint::SettingsKeys;
using varomint::AppColorSchemeOverride;
using varomint::DockStyle;
using varomint::MagnificationStyle;
using Mode = varomint::AppearanceSettingsPage::MagnificationMode;


using MagnificationModeTest = AppearancePageTest;

TEST_F(MagnificationModeTest, TheModeIsReadFromTheSwitchThenTheStyle) {
    QObject owner;
    varomint::MagnificationModeBinding mode(&owner);
    const std::tuple<bool, MagnificationStyle, Mode> cases[] = {
        {false, MagnificationStyle::scale, Mode::none},  {false, MagnificationStyle::wave, Mode::none},
        {false, MagnificationStyle::bounce, Mode::none}, {true, MagnificationStyle::scale, Mode::normal},
        {true, MagnificationStyle::wave, Mode::wavy},    {true, MagnificationStyle::bounce, Mode::bouncy}};
    for (const auto& [enabled, style, expected] : cases) {
        set(K::enableMagnification(), enabled);
        set(K::magnificationStyle(), style);
        EXPECT_EQ(mode.value(), expected) << enabled << int(style);
    }
}

TEST_F(MagnificationModeTest, PickingAModeWritesTheSwitchAndTheStyleButNoneKeepsTheStyle) {
    QObject owner;
    varomint::MagnificationModeBinding mode(&owner);
    std::vector<Mode> heard;
    mode.follow([&heard](const Mode& m) { heard.push_back(m); });
    const std::tuple<Mode, bool, MagnificationStyle> picks[] = {{Mode::bouncy, true, MagnificationStyle::bounce},
                                                                {Mode::none, false, MagnificationStyle::bounce},
                                                                {Mode::normal, true, MagnificationStyle::scale},
                                                                {Mode::none, false, MagnificationStyle::scale},
                                                                {Mode::wavy, true, MagnificationStyle::wave}};
    for (const auto& [pick, enabled, style] : picks) {
        mode.setValue(pick);
        settle();
        EXPECT_EQ(get(K::enableMagnification()), enabled) << int(pick);
        EXPECT_EQ(get(K::magnificationStyle()), style) << int(pick);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), pick) << "the cards hear the mode they picked";
    }
}

TEST_F(MagnificationModeTest, TheCardsShowNoneWhileOffAndWavyTurnsMagnificationOnKeepingTheStyle) {
    set(K::enableMagnification(), false);
    set(K::magnificationStyle(), MagnificationStyle::wave);
    open();
    auto* cards = row<varomint::SettingsChoiceCards>("appearance.magnification");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->selected(), 0);
    EXPECT_FALSE(present("appearance.magnificationScale"));
    cards->card(2)->click();
    settle();
    EXPECT_TRUE(get(K::enableMagnification()));
    EXPECT_EQ(get(K::magnificationStyle()), MagnificationStyle::wave);
    EXPECT_EQ(cards->selected(), 2);
    EXPECT_TRUE(present("appearance.magnificationScale"));
}

using AppearanceColorRowTest = AppearancePageTest;

TEST_F(AppearanceColorRowTest, NoStoredColourShowsTheSystemOnePickingStoresItOpaqueAndResetForgetsIt) {
    open();
    const std::pair<const char*, const varomint::SettingsKey<std::optional<varomint::CodableColor>>&> rows[] = {
        {"appearance.accentColor", K::customAccentColor()}, {"appearance.panelTextColor", K::panelTextColor()}};
    const QColor systemColors[] = {QApplication::palette().color(QPalette::Highlight),
                                   QApplication::palette().color(QPalette::WindowText)};
    for (int i = 0; i < 2; ++i) {
        const auto& [id, key] = rows[i];
        auto* colorRow = row<varomint::AppearanceColorRow>(id);
        ASSERT_TRUE(colorRow) << id;
        EXPECT_FALSE(get(key).has_value());
        EXPECT_TRUE(colorRow->resetButton()->isHidden()) << id;
        EXPECT_EQ(colorRow->well()->color().rgb(), systemColors[i].rgb()) << id;

        // The very system colour still counts as a choice.
        colorRow->choose(systemColors[i]);
        settle();
        ASSERT_TRUE(get(key).has_value()) << id;
        EXPECT_FALSE(colorRow->resetButton()->isHidden()) << id;

        colorRow->choose(QColor::fromRgbF(0.25f, 0.5f, 0.75f, 0.3f));
        settle();
        const std::optional<varomint::CodableColor> picked = get(key);
        ASSERT_TRUE(picked) << id;
        EXPECT_NEAR(picked->red, 0.25, 1e-3) << id;
        EXPECT_NEAR(picked->green, 0.5, 1e-3) << id;
        EXPECT_NEAR(picked->blue, 0.75, 1e-3) << id;
        EXPECT_EQ(colorRow->well()->color().alpha(), 255) << id;

        colorRow->resetButton()->click();
        settle();
        EXPECT_FALSE(get(key).has_value()) << id;
        EXPECT_TRUE(colorRow->resetButton()->isHidden()) << id;
        EXPECT_EQ(colorRow->well()->color().rgb(), systemColors[i].rgb()) << id;
    }
}

using AppearanceHandlersTest = AppearancePageTest;

TEST_F(AppearanceHandlersTest, OpeningThePageAppliesNothingAndAsksNothing) {
    set(K::appColorScheme(), AppColorSchemeOverride::dark);
    set(K::dockStyle(), DockStyle::taskbar);
    open();
    EXPECT_EQ(sim.journal().count("application.appearance"), 0);
    EXPECT_EQ(sim.journal().count("modal.alert"), 0);
    EXPECT_FALSE(page->showsRestartDialog());
}

TEST_F(AppearanceHandlersTest, TheColourSchemeIsAppliedToTheApplicationOnEveryChangeWhereverItIsMade) {
    open();
    auto* cards = row<varomint::SettingsChoiceCards>("appearance.colorScheme");
    ASSERT_TRUE(cards);
    const std::pair<int, QString> picks[] = {{2, QString(platform::kNSAppearanceNameDarkAqua)},
                                             {1, QString(platform::kNSAppearanceNameAqua)},
                                             {0, QString()}};
    for (const auto& [card, appearance] : picks) {
        cards->card(card)->click();
        settle();
        EXPECT_EQ(sim.platform().application().appearance(), appearance) << card;
    }
    // Written elsewhere (another window, a restored backup) while the page is shown.
    set(K::appColorScheme(), AppColorSchemeOverride::dark);
    EXPECT_EQ(sim.platform().application().appearance(), QString(platform::kNSAppearanceNameDarkAqua));
    EXPECT_EQ(sim.journal().count("application.appearance"), 4);

    // The panels' own scheme leaves the application as it is.
    set(K::panelColorScheme(), varomint::PanelColorSchemeOverride::light);
    EXPECT_EQ(sim.journal().count("application.appearance"), 4);
    EXPECT_EQ(sim.platform().application().appearance(), QString(platform::kNSAppearanceNameDarkAqua));

    // Not while the page is away.
    page->hide();
    set(K::appColorScheme(), AppColorSchemeOverride::light);
    EXPECT_EQ(sim.journal().count("application.appearance"), 4);
}

TEST_F(AppearanceHandlersTest, EachNewDockStyleAsksToRestartAndLaterKeepsTheStyle) {
    set(K::dockStyle(), DockStyle::taskbar);
    varomint::test::FakeAppActions app;
    open(&app);
    auto* cards = row<varomint::SettingsChoiceCards>("appearance.dockStyle");
    ASSERT_TRUE(cards);

    // The card already chosen changes nothing.
    cards->card(1)->click();
    settle();
    EXPECT_EQ(sim.journal().count("modal.alert"), 0);

    sim.modal().answer(1000);  // Later
    cards->card(0)->click();
    settle();
    EXPECT_EQ(get(K::dockStyle()), DockStyle::floating);
    sim.modal().answer(1000);
    cards->card(1)->click();
    settle();
    EXPECT_EQ(get(K::dockStyle()), DockStyle::taskbar);
    const auto alerts = sim.journal().entries("modal.alert");
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].fields.value("buttons"), platform::Value(platform::ValueList{QStringLiteral("Later"), QStringLiteral("Restart")}));
    EXPECT_EQ(app.count(QStringLiteral("restartApplication")), 0);
    EXPECT_FALSE(page->showsRestartDialog());

    // Made elsewhere, and answered "Restart": the application restarts itself.
    sim.modal().answer(1001);
    set(K::dockStyle(), DockStyle::floating);
    EXPECT_EQ(sim.journal().count("modal.alert"), 3);
    EXPECT_EQ(app.count(QStringLiteral("restartApplication")), 1);
}

}  // namespace
}  // namespace settingsappearance_test
