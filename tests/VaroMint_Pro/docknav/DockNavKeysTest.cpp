// The dock's keyboard navigation driven from the simulated keyboard: Option-W enters it, the
// arrows move, action keys act on the selected window, releasing Option activates, Escape
// leaves.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Quellarix/Quellarix.h"
#include "Platform/sim/SimKeyboard.h"
#include "VaroMint_Pro/dock/keyboard/DockNavKeyHandler.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace varomint;

constexpr std::uint16_t kW = 13, kM = 46, kLeftOption = 58, kLeftControl = 59, kEscape = 53, kLeft = 123, kRight = 124;
constexpr std::uint16_t kS = 1, kQ = 12, kP = 35, k1 = 18;

// A dock of 6 icons (Safari, Slack, Mail, Spotify, mail, 1Password) whose icons 1, 3 and 4
// show previews, with minimize bound to M, and a direct shortcut Option-1 for the profile "work".
class DockNavKeysTest : public varomint::test::DebugLogFixture {
protected:
    DockNavKeysTest() {
        ShortcutNames::registerAll(sim.platform().shortcuts());
        sim.platform().shortcuts().setShortcut(QString(ShortcutNames::previewNavigator),
                                               platform::Shortcut{kW, platform::kCarbonOptionKey});
        router = std::make_unique<KeyboardInputRouter>(sim.platform());
        router->installMonitors();
        nav = std::make_unique<DockNavController>(router.get());
        config.previewsEnabled = true;
        config.actionBindings = {{.id = 1, .action = PreviewAction::minimize, .keyCode = kM}};
        nav->setEnvironment({.keyboardConfig = [this] { return config; },
                             .displayUnderPointer = [] { return QStringLiteral("D1"); },
                             .letterNavEnabled = [this] { return letterNavEnabled; }});
        DockNavController::ScreenNavData data;
        data.itemCount = 6;
        data.isIndexPreviewable = [](int i) { return i == 1 || i == 3 || i == 4; };
        data.iconIndexToAppName = [](int i) -> std::optional<QString> {
            const QStringList names{"Safari", "Slack", "Mail", "Spotify", "mail", "1Password"};
            return i >= 0 && i < names.size() ? std::optional(names[i]) : std::nullopt;
        };
        data.onActivate = [this](int i) { calls << QStringLiteral("activate %1").arg(i); };
        data.onWindowActivate = [this](qint64 w) { calls << QStringLiteral("window %1").arg(w); };
        data.onWindowAction = [this](PreviewAction a, qint64 w) {
            calls << QStringLiteral("%1 %2").arg(a == PreviewAction::minimize ? "minimize" : "other").arg(w);
        };
        nav->registerScreen(QStringLiteral("D1"), QUuid::createUuid(), data);
        keys = std::make_unique<DockNavKeyHandler>(
            *nav, sim.platform().shortcuts(), sim.exec().main(),
            DockNavKeyHandler::Settings{.shortcutsEnabled = [this] { return shortcutsEnabled; },
                                        .initializerModifier = [] { return std::uint64_t(0x80000); },
                                        .directProfile =
                                            [this](const platform::KeyEvent& e) {
                                                return matchDirectProfileShortcut(
                                                    {defaults, sim.platform().shortcuts(), {}}, profiles,
                                                    {e.keyCode, carbonModifiers(e.modifierFlags)},
                                                    std::uint32_t(e.modifierFlags));
                                            }},
            DockNavKeyHandler::Commands{
                .switchDirectProfile = [this](const QString& id) { calls << QStringLiteral("profile ") + id; }});
        nav->setKeyHandler([this](const platform::KeyEvent& e) { return keys->handle(e); });
        nav->registerKeyHandler();
        profiles = {DockProfile("work", "Work", {}), DockProfile("play", "Play", {})};
        defaults.set(SettingsKeys::directProfileShortcutProfileIds(), {"play", "work"});
        sim.platform().shortcuts().setShortcut(ShortcutNames::directDockProfile("work"),
                                               platform::Shortcut{k1, platform::kCarbonOptionKey});
    }
    ~DockNavKeysTest() override {
        nav->unregisterKeyHandler();
        keys.reset();
        nav.reset();
        router.reset();
        // The library lives on the simulated platform, which goes with the fixture.
        windowLibrary.reset();
    }
    void press(std::uint16_t key) {
        sim.keyboard().key(key);
        sim.exec().runUntilIdle();
    }
    void hold(std::uint16_t modifier) {
        sim.keyboard().pressModifier(modifier);
        sim.exec().runUntilIdle();
    }
    void release(std::uint16_t modifier) {
        sim.keyboard().releaseModifier(modifier);
        sim.exec().runUntilIdle();
    }
    static QList<WindowPreview> windows(int count, qint64 first) {
        QList<WindowPreview> list;
        for (int i = 0; i < count; ++i) list.push_back({.id = QString::number(i), .windowId = first + i});
        return list;
    }

    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    std::unique_ptr<KeyboardInputRouter> router;
    std::unique_ptr<DockNavController> nav;
    std::unique_ptr<DockNavKeyHandler> keys;
    // Whether a key-down with the modifiers held now is consumed.
    bool consumes(std::uint16_t key) {
        return keys->handle({platform::kCGEventKeyDown, key, sim.keyboard().currentModifierFlags()});
    }

    WindowPreviewKeyboardConfig config;
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    Defaults defaults{domain};
    QList<DockProfile> profiles;
    bool shortcutsEnabled = true;
    bool letterNavEnabled = false;
    QStringList calls;
};

TEST_F(DockNavKeysTest, OptionWEntersTheArrowsMoveActionKeysActAndReleasingOptionActivates) {
    hold(kLeftOption);
    press(kW);
    EXPECT_EQ(nav->focusIndex(), 1);
    EXPECT_EQ(nav->popoverRequestIndex(), 1);
    press(kRight);  // no windows reported yet: on to the next previewable icon
    EXPECT_EQ(nav->focusIndex(), 3);
    nav->updatePopoverWindows(windows(3, 300));
    press(kRight);
    EXPECT_EQ(nav->selectedWindowIndex(), 1);
    nav->selectWindow(1, 301);
    press(kM);
    EXPECT_EQ(calls, QStringList{"minimize 301"});
    press(kLeft);
    nav->selectWindow(0, 300);
    release(kLeftOption);
    EXPECT_EQ(calls, (QStringList{"minimize 301", "window 300"}));
    EXPECT_FALSE(nav->isActive());
    EXPECT_TRUE(router->keyDownHolds().isEmpty());
}

TEST_F(DockNavKeysTest, EscapeLeavesWithoutActivatingAndOnConfirmationTheReleaseWaits) {
    config.activationMode = WindowCycleActivationMode::onConfirmation;
    hold(kLeftOption);
    press(kW);
    release(kLeftOption);  // waits for the confirm key
    EXPECT_TRUE(nav->isActive());
    press(kEscape);
    EXPECT_FALSE(nav->isActive());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DockNavKeysTest, OtherModifiersOrShortcutsSwitchedOffLeaveTheKeysToTheApplications) {
    hold(kLeftOption);
    hold(kLeftControl);
    press(kW);  // Control is no part of the navigator's shortcut
    EXPECT_FALSE(nav->isActive());
    release(kLeftControl);
    shortcutsEnabled = false;
    press(kW);
    EXPECT_FALSE(nav->isActive());
    shortcutsEnabled = true;
    press(kW);
    EXPECT_TRUE(nav->isActive());
    release(kLeftOption);
    EXPECT_EQ(calls, QStringList{"activate 1"});  // no panel reported: the icon itself
    press(kRight);  // navigation is over: the arrow is not taken
    EXPECT_FALSE(nav->isActive());
}

TEST_F(DockNavKeysTest, LettersCycleTheIconsWhoseNamesStartWithThemWhileOptionIsHeld) {
    hold(kLeftOption);
    EXPECT_FALSE(consumes(kS));  // letter navigation is off
    letterNavEnabled = true;
    QList<std::optional<int>> focus;
    for (int i = 0; i < 4; ++i) {
        press(kS);
        focus << nav->focusIndex();
    }
    EXPECT_EQ(focus, (QList<std::optional<int>>{0, 1, 3, 0}));
    EXPECT_TRUE(nav->isLetterNavActive());
    EXPECT_EQ(nav->popoverRequestIndex(), 0);
    EXPECT_EQ(router->keyDownHolds().size(), 1);
    press(kM);  // an upper- and a lower-case initial alike
    EXPECT_EQ(nav->letterNavMatchIndices(), (QList<int>{2, 4}));
    press(kQ);  // no match: the focus stays, the next S starts over
    EXPECT_EQ(nav->focusIndex(), 2);
    EXPECT_TRUE(nav->letterNavMatchIndices().isEmpty());
    press(kS);
    EXPECT_EQ(nav->focusIndex(), 0);
    press(kP);  // "1Password" starts with no letter
    EXPECT_EQ(nav->focusIndex(), 0);
    EXPECT_FALSE(consumes(kLeft));  // the arrows reach the application
    press(kW);  // a letter here, not the navigator
    EXPECT_TRUE(nav->isLetterNavActive());
    release(kLeftOption);
    EXPECT_EQ(calls, QStringList{"activate 0"});  // no window was reported: the icon itself
    EXPECT_FALSE(nav->isActive());
    EXPECT_FALSE(nav->isLetterNavActive());
    EXPECT_TRUE(router->keyDownHolds().isEmpty());
}

TEST_F(DockNavKeysTest, EscapeEndsLetterNavigationAndAnEmptyDockStartsNothing) {
    letterNavEnabled = true;
    config.activationMode = WindowCycleActivationMode::onConfirmation;
    hold(kLeftOption);
    press(kS);
    release(kLeftOption);  // waits for the confirm key
    EXPECT_TRUE(nav->isLetterNavActive());
    press(kEscape);
    EXPECT_FALSE(nav->isLetterNavActive());
    EXPECT_FALSE(nav->letterNavFilterLetter());
    EXPECT_TRUE(calls.isEmpty());

    nav->updateItemCount(0, QStringLiteral("D1"), nav->screenData().value(QStringLiteral("D1")).generation);
    hold(kLeftOption);
    press(kS);
    EXPECT_FALSE(nav->isLetterNavActive());
    EXPECT_FALSE(nav->focusIndex());
}

TEST_F(DockNavKeysTest, ADirectProfileShortcutSwitchesOnlyAnEnabledProfile) {
    hold(kLeftOption);
    press(k1);
    EXPECT_EQ(calls, QStringList{"profile work"});
    profiles[0].isEnabled = false;
    EXPECT_FALSE(consumes(k1));
    EXPECT_EQ(calls, QStringList{"profile work"});
}

TEST_F(DockNavKeysTest, WhileAShortcutRecorderListensEveryKeyIsItsOwn) {
    letterNavEnabled = true;
    hold(kLeftOption);
    {
        const platform::ShortcutStore::PauseToken recording = sim.platform().shortcuts().pause();
        for (const std::uint16_t key : {kW, k1, kS}) EXPECT_FALSE(consumes(key)) << key;
    }
    EXPECT_TRUE(consumes(kW));
}

TEST_F(DockNavKeysTest, AfterAWakeNavigationEndsAndTheTapsAreNewWithTheHandlerStillRegisteredOnce) {
    setLogging(true);
    launch();
    quellarix::Quellarix& facade = windowLibrary();
    facade.startTracking();
    nav->observeWake(facade, sim.exec().main());
    sim.exec().runUntilIdle();
    hold(kLeftOption);
    press(kW);
    ASSERT_TRUE(nav->isActive());
    release(kLeftOption);
    calls.clear();
    hold(kLeftOption);
    press(kW);
    sim.keyboard().disableTaps();  // dead taps, as after a sleep
    sim.desktop().systemSleep(std::chrono::minutes(10));
    for (int step = 0; step < 600 && nav->isActive(); ++step) sim.exec().advance(std::chrono::milliseconds(100));
    EXPECT_FALSE(nav->isActive());
    EXPECT_TRUE(router->keyDownHolds().isEmpty());
    EXPECT_EQ(sim.keyboard().tapCount(), 2);
    release(kLeftOption);
    hold(kLeftOption);
    press(kW);  // heard again, and only once
    EXPECT_EQ(nav->focusIndex(), 1);
    EXPECT_EQ(nav->popoverRequestIndex(), 1);
    log->flushAndSync();
    EXPECT_EQ(loggedLines().filter(QStringLiteral("reinstalled keyboard monitor after wake")).size(), 1);
}

}  // namespace
