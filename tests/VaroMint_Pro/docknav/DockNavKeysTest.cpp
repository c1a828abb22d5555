// The dock's keyboard navigation driven from the simulated keyboard: Option-W enters it, the
// arrows move, action keys act on the selected window, releasing Option activates, Escape
// leaves.

#include "VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/SimKeyboard.h"
#include "VaroMint_Pro/dock/keyboard/DockNavKeyHandler.h"
#include "VaroMint_Pro/dock/window/services/DockNavController.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace varomint;

constexpr std::uint16_t kW = 13, kM = 46, kLeftOption = 58, kLeftControl = 59, kEscape = 53, kLeft = 123, kRight = 124;

// A dock of 6 icons whose icons 1, 3 and 4 show previews, with minimize bound to M.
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
                             .displayUnderPointer = [] { return QStringLiteral("D1"); }});
        DockNavController::ScreenNavData data;
        data.itemCount = 6;
        data.isIndexPreviewable = [](int i) { return i == 1 || i == 3 || i == 4; };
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
                                        .recording = {}},
            DockNavKeyHandler::Commands{});
        nav->setKeyHandler([this](const platform::KeyEvent& e) { return keys->handle(e); });
        nav->registerKeyHandler();
    }
    ~DockNavKeysTest() override {
        nav->unregisterKeyHandler();
        keys.reset();
        nav.reset();
        router.reset();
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

    std::unique_ptr<KeyboardInputRouter> router;
    std::unique_ptr<DockNavController> nav;
    std::unique_ptr<DockNavKeyHandler> keys;
    WindowPreviewKeyboardConfig config;
    bool shortcutsEnabled = true;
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

}  // namespace
