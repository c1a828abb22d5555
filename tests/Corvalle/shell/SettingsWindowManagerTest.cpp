#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SettingsWindowPlacement.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "support/KeyEvents.h"

#include <QLabel>

#include <gtest/gtest.h>

using corvalle::SettingsWindowManager;

namespace {

class SettingsWindowManagerTest : public ::testing::Test {
protected:
    SettingsWindowManagerTest() : screens(sim.platform().screens().screens()) {}

    QRectF frame() { return sim.platform().ownWindows().frame(manager.window()); }
    QRectF centredOn(const platform::Screen& screen) const {
        const QPointF c = screen.visibleFrame.center();
        return {c.x() - 1040 / 2.0, c.y() - 680 / 2.0, 1040, 680};
    }
    void press(int key, Qt::KeyboardModifiers modifiers) {
        keyboard::press(*manager.window(), Qt::Key(key), modifiers);
    }

    platform::test::SimScope sim{"two-displays"};
    const QList<platform::Screen> screens;
    int built = 0;
    SettingsWindowManager manager{"VaroMint Pro", true,
                                  [this] {
                                      ++built;
                                      return std::make_unique<QLabel>(QString("content %1").arg(built));
                                  },
                                  {1040, 680}, {760, 520}, sim.platform()};
};

TEST_F(SettingsWindowManagerTest, OpensCentredOnTheScreenUnderThePointer) {
    ASSERT_EQ(screens.size(), 2);
    EXPECT_FALSE(manager.isVisible());
    manager.close();  // before the first showing: nothing

    sim.input().moveTo(screens[1].frame.center());
    manager.show();
    ASSERT_TRUE(manager.isVisible());
    EXPECT_EQ(frame(), centredOn(screens[1]));
    EXPECT_EQ(manager.window()->windowTitle(), "VaroMint Pro");
    EXPECT_EQ(sim.journal().count("application.activate"), 1);

    // Shown again while open: brought forward where the user left it.
    manager.window()->resize(900, 600);
    sim.input().moveTo(screens[0].frame.center());
    manager.show();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(frame().size(), QSizeF(900, 600));
    EXPECT_EQ(sim.journal().count("application.activate"), 2);
}

TEST_F(SettingsWindowManagerTest, ClosingReleasesTheContentAndTheNextShowingBuildsItAgain) {
    sim.input().moveTo(screens[0].frame.center());
    manager.show();
    manager.window()->resize(900, 600);
    press(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_W, Qt::NoModifier);
    ASSERT_TRUE(manager.isVisible());

    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(manager.isVisible());
    EXPECT_FALSE(manager.window()->hasContent());
    sim.processQtEvents();

    // A pointer between the displays: the main screen.
    sim.input().moveTo({-500, -500});
    manager.show();
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(manager.window()->hasContent());
    EXPECT_EQ(frame(), centredOn(*sim.platform().screens().mainScreen()));
}

TEST_F(SettingsWindowManagerTest, ResizesStopAtTheMinimumInEachDimension) {
    const struct {
        QSizeF proposed;
        QSizeF expected;
    } cases[] = {{{500, 300}, {760, 520}}, {{1200, 300}, {1200, 520}}, {{500, 900}, {760, 900}}, {{2000, 1500}, {2000, 1500}}};
    for (const auto& c : cases) EXPECT_EQ(corvalle::settingsWindowResize(c.proposed, {760, 520}), c.expected);
    sim.input().moveTo(screens[0].frame.center());
    manager.show();
    EXPECT_EQ(manager.window()->minimumSize(), QSize(760, 520));
}

TEST(SettingsWindowPlacement, WithNoScreenTheWindowStandsAtThePrimaryOrigin) {
    platform::test::SimScope sim{"default"};
    sim.desktop().setDisplays({});
    corvalle::SettingsWindow window("VaroMint Pro", [] { return std::make_unique<QWidget>(); }, {1040, 680},
                                    {760, 520}, true, sim.platform());
    window.presentContent(std::nullopt, std::nullopt);
    EXPECT_EQ(sim.platform().ownWindows().frame(&window), QRectF(0, 0, 1040, 680));

    // And the manager shows nothing at all.
    SettingsWindowManager manager("VaroMint Pro", true, [] { return std::make_unique<QWidget>(); }, {1040, 680},
                                  {760, 520}, sim.platform());
    manager.show();
    EXPECT_EQ(manager.window(), nullptr);
    EXPECT_EQ(sim.journal().count("application.activate"), 0);
}

}  // namespace

namespace {

TEST(SettingsWindowStyle, TitledAndClosableAndResizableOnlyWhenAsked) {
    platform::test::SimScope sim{"default"};
    for (const bool resizable : {true, false}) {
        SCOPED_TRACE(resizable);
        SettingsWindowManager manager("VaroMint Pro", resizable, [] { return std::make_unique<QWidget>(); },
                                      {1040, 680}, {760, 520}, sim.platform());
        manager.show();
        EXPECT_EQ(sim.platform().ownWindows().attributes(manager.window()).styleMask, resizable ? 0x800Bu : 0x8003u);
        const QSize fixed = manager.window()->minimumSize() == manager.window()->maximumSize()
                                ? manager.window()->minimumSize()
                                : QSize();
        EXPECT_EQ(fixed, resizable ? QSize() : QSize(1040, 680));
        EXPECT_TRUE(manager.window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(manager.window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }
}

}  // namespace
