#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/WindowState.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/dock/interaction/WindowCycler.h"

#include <QStringList>

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::DockAppState;
using varomint::WindowCycler;

// The fixture desk with one cycler. Each window that came forward is recorded when its focus
// succeeded (the pointer-centring hook runs then); launches are recorded instead of run.
class WindowCyclerTest : public DockDeskTest {
protected:
    WindowCyclerTest() {
        startTracking();
        cycler = std::make_unique<WindowCycler>(
            sim.exec().main(), facade(),
            WindowCycler::Services{.centreMouse = [this](const quellarix::CapturedWindow& w) { brought << w.id; },
                                   .launch = [this](const DockAppState& s) { launched << s.key; }});
    }
    ~WindowCyclerTest() override { cycler.reset(); }

    DockAppState tile(qint32 pid, const QString& key) {
        DockAppState s;
        s.id = key;
        s.key = key;
        s.bundleIdentifier = key;
        s.runningApp = sim.platform().workspace().runningApplication(pid);
        s.pid = pid;
        return s;
    }
    DockAppState safari() { return tile(kSafari, QStringLiteral("com.apple.Safari")); }
    QList<quint32> windowOrder(qint32 pid) {
        QList<quint32> out;
        for (const auto& w : facade().appWindowStateForPID(pid)->windows()) out << w.id;
        return out;
    }
    void openSafariWindow(quint32 id) {
        platform::sim::WindowState w;
        w.id = id;
        w.title = QStringLiteral("Window %1").arg(id);
        w.frame = QRectF(100, 100, 600, 400);
        ASSERT_TRUE(desk().openWindow(kSafari, w));
        advance(3s);
        settle();
    }
    void click(const DockAppState& state, int times = 1) {
        for (int i = 0; i < times; ++i) {
            cycler->cycle(state);
            settle();
        }
    }

    std::unique_ptr<WindowCycler> cycler;
    QList<quint32> brought;
    QStringList launched;
};

TEST_F(WindowCyclerTest, RepeatedClicksOnABackgroundApplicationWalkItsWindowsFromTheMostRecent) {
    openSafariWindow(1203);
    const QList<quint32> order = windowOrder(kSafari);
    ASSERT_EQ(order.size(), 3);
    click(safari(), 5);
    EXPECT_EQ(brought, (QList<quint32>{order[0], order[1], order[2], order[0], order[1]}))
        << "the order stays as it was at the first click, though each focus changes the recency";
    EXPECT_EQ(cycler->cycleOrder(), order);
}

TEST_F(WindowCyclerTest, TheActiveApplicationStartsPastItsMostRecentWindow) {
    openSafariWindow(1203);
    ASSERT_TRUE(desk().activateApplication(kSafari));
    advance(1s);
    settle();
    const QList<quint32> order = windowOrder(kSafari);
    ASSERT_EQ(order.size(), 3);
    click(safari(), 3);
    EXPECT_EQ(brought, (QList<quint32>{order[1], order[2], order[0]}));
}

TEST_F(WindowCyclerTest, OneWindowComesForwardOnEveryClick) {
    const DockAppState terminal = tile(kTerminal, QStringLiteral("com.apple.Terminal"));
    ASSERT_TRUE(desk().activateApplication(kTerminal));
    settle();
    click(terminal, 3);
    EXPECT_EQ(brought, (QList<quint32>{1401, 1401, 1401}));
}

TEST_F(WindowCyclerTest, WindowsOpeningAndClosingBetweenClicksKeepTheOrderOfTheRest) {
    const QList<quint32> order = windowOrder(kSafari);
    ASSERT_EQ(order.size(), 2);
    click(safari());  // order[0]
    openSafariWindow(1203);
    click(safari(), 2);
    EXPECT_EQ(brought, (QList<quint32>{order[0], order[1], 1203})) << "a new window joins at the end";

    // The window brought last closes: the next click brings index 1 of what is left.
    ASSERT_TRUE(desk().closeWindow(1203));
    advance(3s);
    settle();
    brought.clear();
    click(safari());
    EXPECT_EQ(brought, (QList<quint32>{order[1]}));
}

TEST_F(WindowCyclerTest, ClickingAnotherApplicationRestartsTheOrder) {
    const QList<quint32> order = windowOrder(kSafari);
    click(safari(), 2);
    click(tile(kTerminal, QStringLiteral("com.apple.Terminal")));
    brought.clear();
    const QList<quint32> now = windowOrder(kSafari);
    click(safari());
    EXPECT_EQ(cycler->cycleOrder(), now) << "a fresh order from the current recency";
    ASSERT_EQ(brought.size(), 1);
    EXPECT_EQ(brought[0], now[0]) << "Safari is in the background again: its most recent window";
    EXPECT_EQ(order.size(), now.size());
}

TEST_F(WindowCyclerTest, WithoutAProcessOrWindowsTheTileLaunchesAndNoStateChanges) {
    DockAppState notRunning;
    notRunning.key = QStringLiteral("com.example.Notes");
    cycler->cycle(notRunning);
    cycler->cycle(tile(kTextEdit, QStringLiteral("com.apple.TextEdit")));
    settle();
    EXPECT_EQ(launched, (QStringList{"com.example.Notes", "com.apple.TextEdit"}));
    EXPECT_FALSE(cycler->lastAppKey());
    EXPECT_TRUE(brought.isEmpty());
}

TEST_F(WindowCyclerTest, ABoundWindowTileBringsItsWindowAndLeavesTheOrder) {
    const QList<quint32> order = windowOrder(kSafari);
    click(safari());  // order[0]; the order is set
    DockAppState bound = safari();
    bound.windowID = order[1];
    cycler->activateWindowTile(bound);
    settle();
    EXPECT_EQ(brought, (QList<quint32>{order[0], order[1]}));
    EXPECT_EQ(cycler->cycleOrder(), order);
    EXPECT_EQ(cycler->lastWindowID(), order[1]);
    click(safari());
    EXPECT_EQ(brought.last(), order[0]) << "the next cycle click continues after the bound window";

    // A window the library does not know: the click cycles.
    bound.windowID = 987'654;
    brought.clear();
    cycler->activateWindowTile(bound);
    settle();
    EXPECT_EQ(brought, (QList<quint32>{order[1]}));
}

}  // namespace
}  // namespace dockinteraction_test
