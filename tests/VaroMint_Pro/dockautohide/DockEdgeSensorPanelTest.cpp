#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/dock/window/autohide/DockEdgeSensorPanel.h"
#include "support/PointerEvents.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace varomint {
namespace {

class DockEdgeSensorPanelTest : public ::testing::Test {
protected:
    platform::OwnWindows& own() { return sim.platform().ownWindows(); }

    void move(QWidget& window, QPoint at) {
        pointer::sendToWindow(window, QEvent::MouseMove, at, Qt::NoButton, {});
    }
    void leave(QWidget& window) {
        pointer::leaveWindow(window);
    }

    platform::test::SimScope sim;
};

TEST_F(DockEdgeSensorPanelTest, IsAnInvisibleNeverKeyPanelOverItsStrip) {
    DockEdgeSensorPanel panel(QRectF(0, -2, 1920, 4), own());
    EXPECT_EQ(own().attributes(&panel), platform::WindowAttributes::edgeSensor());
    EXPECT_EQ(own().attributes(&panel).level, 25);
    EXPECT_EQ(own().attributes(&panel).collectionBehavior, 265u);
    EXPECT_FALSE(own().attributes(&panel).canBecomeKey);
    EXPECT_EQ(own().frame(&panel), QRectF(0, -2, 1920, 4));
    EXPECT_FALSE(own().isVisible(&panel));  // shown only when its owner orders it front
    panel.orderFront();
    EXPECT_TRUE(own().isVisible(&panel));
    EXPECT_FALSE(own().isKey(&panel));
    panel.close();
    EXPECT_FALSE(own().isVisible(&panel));
}

TEST_F(DockEdgeSensorPanelTest, ReportsEnteringAndLeavingOnlyWhileCallbacksAreSet) {
    DockEdgeSensorPanel panel(QRectF(0, -2, 1920, 4), own());
    panel.orderFront();
    ASSERT_NE(panel.windowHandle(), nullptr);
    QStringList notices;
    move(panel, {10, 1});  // no callbacks yet: nothing happens
    leave(panel);
    panel.onEdgeEntered = [&] { notices << QStringLiteral("entered"); };
    panel.onEdgeExited = [&] { notices << QStringLiteral("exited"); };
    move(panel, {10, 1});
    leave(panel);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("entered"), QStringLiteral("exited")}));
}

// A new size replaces the tracking area instead of adding a second one.
TEST_F(DockEdgeSensorPanelTest, ABoundsChangeReplacesTheTrackingArea) {
    DockEdgeSensorPanel panel(QRectF(0, -2, 1920, 4), own());
    panel.orderFront();
    int entered = 0;
    panel.onEdgeEntered = [&] { ++entered; };
    panel.sensorView()->resize(1000, 4);
    panel.sensorView()->resize(1920, 4);
    const auto areas = sim.journal().entries(QStringLiteral("ownWindows.addTrackingArea"));
    ASSERT_GE(areas.size(), 2u);
    EXPECT_EQ(areas.back().fields.value(QStringLiteral("options")), platform::Value(qint64(0x81)));
    move(panel, {10, 1});
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace varomint
