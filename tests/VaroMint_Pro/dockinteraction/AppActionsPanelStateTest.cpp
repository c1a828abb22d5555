#include "FakeMenuBarCommands.h"
#include "PanelTestSupport.h"
#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelState.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::AppActionsPanelState;
using varomint::PreviewAction;

constexpr std::uint16_t kCommandKey = 55;
constexpr std::uint16_t kW = 13;
constexpr std::uint16_t kM = 46;

// Safari's actions panel state over fixed menu bar answers and the desk's keyboard.
class AppActionsPanelStateTest : public DockDeskTest {
protected:
    AppActionsPanelStateTest() { startTracking(); }

    std::unique_ptr<AppActionsPanelState> makeState(varomint::WindowPreviewKeyboardConfig keys = {}) {
        return std::make_unique<AppActionsPanelState>(
            runningTile(sim.platform().workspace(), kSafari, QStringLiteral("com.apple.Safari"), QStringLiteral("Safari")),
            AppActionsPanelState::Services{
                .menuBar = &menuBar,
                .router = &router,
                .performPreviewAction = [this](PreviewAction a, quint32 w) { actions << qMakePair(a, w); },
                .keyboardConfig = [keys] { return keys; }},
            [this] { ++dismissals; });
    }
    void typeCommand(std::uint16_t key) {
        sim.keyboard().pressModifier(kCommandKey);
        sim.keyboard().key(key);
        sim.keyboard().releaseModifier(kCommandKey);
        settle();
    }

    FakeMenuBarCommands menuBar;
    varomint::KeyboardInputRouter router{sim.platform()};
    QList<QPair<PreviewAction, quint32>> actions;
    int dismissals = 0;
};

TEST_F(AppActionsPanelStateTest, ACachedMenuBarShowsItsPinnedCommandsElseTheThreeMostUsed) {
    menuBar.cached = FakeMenuBarCommands::snapshot(kSafari);
    menuBar.recent = {FakeMenuBarCommands::command("File", "New Window"), FakeMenuBarCommands::command("View", "Reload")};
    auto state = makeState();
    state->appear();
    EXPECT_EQ(menuBar.calls.first(), QStringLiteral("prefetch %1").arg(kSafari));
    EXPECT_FALSE(state->isLoadingSnapshot()) << "a fresh cached snapshot needs no read";
    EXPECT_EQ(state->displayedCommands(), menuBar.recent);
    EXPECT_FALSE(state->displayedCommandsArePinned());
    EXPECT_EQ(menuBar.recentLimit, 3);

    menuBar.pinned = {FakeMenuBarCommands::command("History", "Show All History")};
    auto reopened = makeState();
    reopened->appear();
    EXPECT_EQ(reopened->displayedCommands(), menuBar.pinned);
    EXPECT_TRUE(reopened->displayedCommandsArePinned());
}

TEST_F(AppActionsPanelStateTest, ALoadStillRunningWhenThePanelClosesIsDropped) {
    menuBar.loaded = FakeMenuBarCommands::snapshot(kSafari);
    menuBar.recent = {FakeMenuBarCommands::command("File", "New Window")};
    auto state = makeState();
    int changed = 0;
    QObject::connect(state.get(), &AppActionsPanelState::commandsChanged, [&changed] { ++changed; });
    state->appear();
    EXPECT_TRUE(state->isLoadingSnapshot());
    state->disappear();
    advance(2s);
    EXPECT_FALSE(state->snapshot());
    EXPECT_TRUE(state->displayedCommands().isEmpty());
    EXPECT_EQ(changed, 0);

    state->appear();
    advance(2s);
    EXPECT_EQ(state->snapshot(), menuBar.loaded);
    EXPECT_EQ(state->displayedCommands(), menuBar.recent);
    EXPECT_EQ(changed, 1);
}

TEST_F(AppActionsPanelStateTest, AMenuShortcutRunsTheApplicationsCommandCountsItAndCloses) {
    menuBar.cached = FakeMenuBarCommands::snapshot(kSafari);
    auto close = FakeMenuBarCommands::command("File", "Close Tab", "w");
    close.item.axElement = platform::AXElement(kSafari, 0);
    menuBar.shortcutMatch = close;
    auto state = makeState();
    state->appear();
    ASSERT_TRUE(state->isKeyHandlerRegistered());
    typeCommand(kW);
    EXPECT_EQ(desk().frontmostPid(), kSafari) << "the application comes forward for its menu item";
    EXPECT_TRUE(menuBar.calls.contains(QStringLiteral("used File/Close Tab com.apple.Safari")));
    EXPECT_EQ(dismissals, 1);

    // Kept out of accessibility: nothing is pressed, but the use still counts and the panel closes.
    (void)defaults().set(varomint::SettingsKeys::accessibilityExcludedApps(), QSet<QString>{QStringLiteral("com.apple.Safari")});
    ASSERT_TRUE(sim.platform().workspace().runningApplication(kMail)->activate(0));
    settle();
    typeCommand(kW);
    EXPECT_EQ(desk().frontmostPid(), kMail);
    EXPECT_EQ(menuBar.calls.count(QStringLiteral("used File/Close Tab com.apple.Safari")), 2);
    EXPECT_EQ(dismissals, 2);

    // Escape alone closes the panel; with Command it is left to the menus.
    menuBar.shortcutMatch.reset();
    sim.keyboard().key(53);
    settle();
    EXPECT_EQ(dismissals, 3);
    typeCommand(53);
    EXPECT_EQ(dismissals, 3);

    // Once the panel is gone its keys are no longer taken.
    state->disappear();
    EXPECT_FALSE(state->isKeyHandlerRegistered());
    typeCommand(kW);
    sim.keyboard().key(53);
    settle();
    EXPECT_EQ(dismissals, 3);
}

TEST_F(AppActionsPanelStateTest, AWindowActionKeyActsOnTheWindowRowUnderThePointerAndKeepsThePanelOpen) {
    varomint::WindowPreviewKeyboardConfig keys;
    keys.previewsEnabled = true;
    keys.actionBindings = {{.id = 1, .action = PreviewAction::minimize, .keyCode = kM}};
    auto state = makeState(keys);
    state->appear();
    state->setHoveredWindowId(kStartPage);
    sim.keyboard().key(kM);
    settle();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0], qMakePair(PreviewAction::minimize, quint32(kStartPage)));
    EXPECT_EQ(dismissals, 0);

    // The pointer left the rows: the key is no window action any more.
    state->setHoveredWindowId(std::nullopt);
    sim.keyboard().key(kM);
    settle();
    EXPECT_EQ(actions.size(), 1);
}

TEST_F(AppActionsPanelStateTest, PinningACommandKeepsThePanelOpenAndRedrawsItsRows) {
    menuBar.cached = FakeMenuBarCommands::snapshot(kSafari);
    const auto reload = FakeMenuBarCommands::command("View", "Reload");
    menuBar.recent = {reload};
    auto state = makeState();
    int changed = 0;
    QObject::connect(state.get(), &AppActionsPanelState::commandsChanged, [&changed] { ++changed; });
    state->appear();
    EXPECT_FALSE(state->isCommandPinned(reload));
    state->togglePin(reload);
    EXPECT_TRUE(state->isCommandPinned(reload));
    EXPECT_EQ(state->pinRevision(), 1);
    EXPECT_EQ(state->displayedCommands(), menuBar.recent) << "the list itself is not worked out again";
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(dismissals, 0);
}

}  // namespace
}  // namespace dockinteraction_test
