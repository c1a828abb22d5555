#include "tests/Quellarix/support/LogCapture.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/overlay/OverlayManager.h"
#include "Quellarix/overlay/TopmostWindow.h"
#include "Quellarix/system/ScreenLockObserver.h"
#include "Quellarix/windowserver/ScreenCoordinates.h"

#include <gtest/gtest.h>

#include <memory>

namespace quellarix {
namespace {

// Content whose fitting size is fixed.
class SizedContent : public QWidget {
public:
    explicit SizedContent(QSize hint) : hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

OverlayManager::Content sized(QSize hint) {
    return [hint] { return std::make_unique<SizedContent>(hint); };
}

class OverlayManagerTest : public ::testing::Test {
protected:
    void lock() {
        sim.desktop().lockScreen();
        sim.exec().runUntilIdle();
    }
    void unlock() {
        sim.desktop().unlockScreen();
        sim.exec().runUntilIdle();
    }
    QRectF screenFrame() { return sim.platform().screens().mainScreen()->frame; }
    // The window's frame in screen coordinates.
    QRectF windowFrame() const { return manager.overlayWindow()->screenFrame(); }

    platform::test::SimScope sim;
    test::LogCapture log;
    ScreenLockObserver lockObserver{sim.platform()};
    OverlayManager manager{lockObserver, sim.platform()};
};

TEST_F(OverlayManagerTest, LockScreenOnlyShowsWhileLockedAndComesBackWhereItWas) {
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::lockScreenOnly);
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_FALSE(manager.isShowing());
    EXPECT_EQ(manager.overlayWindow(), nullptr);

    lock();
    ASSERT_TRUE(manager.isShowing());
    TopmostWindow* window = manager.overlayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowFrame(), OverlayAnchor::center().placement(screenFrame(), {300, 100}));
    EXPECT_EQ(window->geometry(), ScreenCoordinates::flipRect(windowFrame()).toRect());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window->isMovable());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

    window->move(window->pos() + QPoint(40, -30));
    const QRectF moved = windowFrame();
    unlock();
    EXPECT_FALSE(manager.isShowing());
    EXPECT_EQ(manager.overlayWindow(), nullptr);
    EXPECT_EQ(manager.lastWindowFrame(), moved);

    lock();
    ASSERT_TRUE(manager.isShowing());
    EXPECT_EQ(windowFrame(), moved);

    EXPECT_EQ(log.lines().filter(QStringLiteral("Overlay:")),
              (QStringList{QStringLiteral("INFO Overlay: enabled (lockScreenOnly)"),
                           QStringLiteral("INFO Overlay: window shown"), QStringLiteral("INFO Overlay: window shown")}));
}

TEST_F(OverlayManagerTest, UnlockedOnlyHidesOverTheLockScreen) {
    manager.enable(sized({200, 80}), OverlayAnchor::center(), OverlayVisibility::unlockedOnly);
    EXPECT_TRUE(manager.isShowing());
    EXPECT_TRUE(manager.overlayWindow()->isMovable());
    EXPECT_FALSE(manager.overlayWindow()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    lock();
    EXPECT_FALSE(manager.isShowing());
    unlock();
    EXPECT_TRUE(manager.isShowing());
}

TEST_F(OverlayManagerTest, EnablingAgainForgetsTheRememberedFrame) {
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::always);
    manager.overlayWindow()->move(manager.overlayWindow()->pos() + QPoint(100, 100));
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::always);
    ASSERT_TRUE(manager.isShowing());
    EXPECT_EQ(windowFrame(), OverlayAnchor::center().placement(screenFrame(), {300, 100}));
}

TEST_F(OverlayManagerTest, ZeroFittingSizeGetsOnePointWindow) {
    manager.enable(sized({0, 0}), OverlayAnchor::origin(10, 10), OverlayVisibility::always);
    ASSERT_TRUE(manager.isShowing());
    EXPECT_EQ(windowFrame().size(), QSizeF(1, 1));
}

TEST_F(OverlayManagerTest, FrameAnchorIgnoresFittingSize) {
    const QRectF frame(50, 60, 420, 90);
    manager.enable(sized({300, 100}), OverlayAnchor::frame(frame), OverlayVisibility::always);
    ASSERT_TRUE(manager.isShowing());
    EXPECT_EQ(windowFrame(), frame);
}

TEST_F(OverlayManagerTest, LockEventsWhileDisabledChangeNothing) {
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::lockScreenOnly);
    manager.disable();
    lock();
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_FALSE(manager.isShowing());
    EXPECT_EQ(manager.overlayWindow(), nullptr);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Overlay:")).last(), QStringLiteral("INFO Overlay: disabled"));
}

TEST_F(OverlayManagerTest, ShowingTwiceKeepsOneWindow) {
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::always);
    TopmostWindow* first = manager.overlayWindow();
    manager.showWindow();
    EXPECT_EQ(manager.overlayWindow(), first);
}

TEST_F(OverlayManagerTest, ShowingChangesAreSignalled) {
    std::vector<bool> showing;
    QObject::connect(&manager, &OverlayManager::isShowingChanged, [&](bool value) { showing.push_back(value); });
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::unlockedOnly);
    lock();
    unlock();
    EXPECT_EQ(showing, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace quellarix

namespace quellarix {
namespace {

TEST_F(OverlayManagerTest, AShownOverlayJoinsTheOperatorsSpaceAtLevel400) {
    manager.enable(sized({300, 100}), OverlayAnchor::center(), OverlayVisibility::always);
    ASSERT_TRUE(manager.isShowing());
    const auto space = manager.overlaySpaceID();
    ASSERT_TRUE(space.has_value());
    EXPECT_EQ(sim.skyLight().spaceLevel(*space), 400);
}

}  // namespace
}  // namespace quellarix
