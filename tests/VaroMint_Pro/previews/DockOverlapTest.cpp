#include "PreviewServiceFixture.h"

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

namespace previews_test {
namespace {

using varomint::DockPosition;

// The main display is 1440 x 900 (stable identifier "1552-41186-11"); its dock sits at the
// bottom, 70 points high, so its top edge is at y = 830 in window-server coordinates.
const QString kMainDisplay = QStringLiteral("1552-41186-11");
const QRectF kBottomDock(200, 0, 1040, 70);  // screen coordinates
const QRectF kLeftDock(0, 100, 80, 700);     // x 0-80
const QRectF kRightDock(1360, 100, 80, 700);  // x 1360-1440

class DockOverlapTest : public PreviewServiceTest {
protected:
    void SetUp() override {
        set(K::avoidDockOverlap(), true);
        startSettled();
        svc().dockOverlap().setDockScreenFrame(kMainDisplay, kBottomDock);
    }

    void dockOn(DockPosition edge, const QRectF& frame) {
        set(K::displayDockPositionMapping(), QMap<QString, DockPosition>{{kMainDisplay, edge}});
        svc().dockOverlap().setDockScreenFrame(kMainDisplay, frame);
    }
    // Puts the window at `frame`, lets the events settle, then runs one correction.
    QRectF correct(quint32 id, const QRectF& frame) {
        sim.desktop().setWindowFrame(id, frame);
        advance(3s);
        svc().dockOverlap().reset();
        const auto window = await(facade().windowWithID(id));
        EXPECT_TRUE(window.has_value());
        if (window) await(svc().dockOverlap().correct(*window));
        return sim.desktop().window(id)->frame;
    }
};

TEST_F(DockOverlapTest, TargetFramesPerEdgeAndMode) {
    const struct {
        const char* what;
        DockPosition edge;
        QRectF dock;
        bool flush;
        QRectF window;
        QRectF expected;
    } cases[] = {
        {"bottom, 30 into the dock: shortened by 34", DockPosition::bottom, kBottomDock, false,
         {200, 220, 1000, 640}, {200, 220, 1000, 606}},
        {"bottom, 3.8 above the dock: left alone", DockPosition::bottom, kBottomDock, false,
         {200, 186.2, 1000, 640}, {200, 186.2, 1000, 640}},
        {"bottom, 0.4 below the clearance line: left alone", DockPosition::bottom, kBottomDock, false,
         {200, 186.4, 1000, 640}, {200, 186.4, 1000, 640}},
        {"flush, 8 above: stretched to the dock", DockPosition::bottom, kBottomDock, true,
         {200, 182, 1000, 640}, {200, 182, 1000, 648}},
        {"flush, 12 above: left alone", DockPosition::bottom, kBottomDock, true,
         {200, 178, 1000, 640}, {200, 178, 1000, 640}},
        {"flush, 20 into: shortened by 20", DockPosition::bottom, kBottomDock, true,
         {200, 210, 1000, 640}, {200, 210, 1000, 620}},
        {"left, 34 into: moved right, right edge kept", DockPosition::left, kLeftDock, false,
         {50, 120, 1000, 640}, {84, 120, 966, 640}},
        {"right, 44 into: narrowed", DockPosition::right, kRightDock, false,
         {400, 120, 1000, 640}, {400, 120, 956, 640}},
        {"too small once corrected: left alone", DockPosition::bottom, kBottomDock, false,
         {200, 730, 600, 130}, {200, 730, 600, 130}},
        {"a stored top dock counts as bottom", DockPosition::top, kBottomDock, false,
         {200, 220, 1000, 640}, {200, 220, 1000, 606}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(K::avoidDockOverlapFlush(), c.flush);
        dockOn(c.edge, c.dock);
        const QRectF after = correct(kInbox, c.window);
        EXPECT_NEAR(after.x(), c.expected.x(), 0.01);
        EXPECT_NEAR(after.y(), c.expected.y(), 0.01);
        EXPECT_NEAR(after.width(), c.expected.width(), 0.01);
        EXPECT_NEAR(after.height(), c.expected.height(), 0.01);
    }
}

TEST_F(DockOverlapTest, ResizeLineAndResultLine) {
    sim.desktop().setWindowFrame(kInbox, {200, 220, 1000, 640});
    advance(3s);
    const QStringList resize = logLines(QStringLiteral("[VaroMint] resizeOverlap "));
    ASSERT_EQ(resize.size(), 1);
    EXPECT_TRUE(resize.first().startsWith(QStringLiteral(
        "[VaroMint] resizeOverlap - bottom: windowId=901 bundle=com.apple.mail screen=selected=")));
    EXPECT_TRUE(resize.first().contains(QStringLiteral(" owningDisplayID=1 intersections=[")));
    EXPECT_TRUE(resize.first().endsWith(QStringLiteral(
        " axBefore=(200.0, 220.0, 1000.0, 640.0) dockAX=(200.0, 830.0, 1040.0, 70.0) targetOrigin=(200.0, 220.0) "
        "targetSize=(1000.0, 606.0)")))
        << resize.first().toStdString();
    const QStringList result = logLines(QStringLiteral("[VaroMint] resizeOverlapResult"));
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(result.first().contains(QStringLiteral("windowId=901 status=ok ")));
    EXPECT_TRUE(svc().windowEventState().overlap.appliedResizesByWindowID.contains(kInbox));
    EXPECT_EQ(svc().windowEventState().overlap.recentResizesByWindowID.value(kInbox).targetSize, QSizeF(1000, 606));
}

TEST_F(DockOverlapTest, WindowsTheRuleLeavesAlone) {
    const QRectF into(200, 220, 1000, 640);
    set(K::enableAutoHide(), true);
    EXPECT_EQ(correct(kInbox, into), into) << "auto-hide";
    set(K::enableAutoHide(), false);
    set(K::overlapAvoidanceExcludedApps(), QSet<QString>{QStringLiteral("com.apple.mail")});
    EXPECT_EQ(correct(kInbox, into), into) << "excluded";
    set(K::overlapAvoidanceExcludedApps(), QSet<QString>{});
    svc().dockOverlap().setDockScreenFrame(kMainDisplay, QRectF());
    EXPECT_EQ(correct(kInbox, into), into) << "no dock on the display";
    svc().dockOverlap().setDockScreenFrame(kMainDisplay, kBottomDock);
    // Mainly on the second display, which has no dock of ours.
    const QRectF elsewhere(1300, 220, 1000, 640);
    EXPECT_EQ(correct(kInbox, elsewhere), elsewhere) << "display without a dock";
}

TEST_F(DockOverlapTest, AMoveSettlesAndWaitsForTheMouseButton) {
    buttons = 1;
    sim.desktop().setWindowFrame(kInbox, {200, 220, 1000, 640});
    advance(3s);
    EXPECT_DOUBLE_EQ(sim.desktop().window(kInbox)->frame.height(), 640);
    buttons = 0;
    advance(2s);
    EXPECT_DOUBLE_EQ(sim.desktop().window(kInbox)->frame.height(), 606);
    // Its own resize echoes back as a change: no second correction, no strike.
    advance(5s);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] resizeOverlap ")).size(), 1);
    EXPECT_TRUE(logLines(QStringLiteral("[VaroMint] overlapFight")).isEmpty());
}

TEST_F(DockOverlapTest, AWindowThatRefusesIsRetriedThenBackedOff) {
    sim.faults()
        .on(QStringLiteral("ax.setAttributeValue"))
        .where({{QStringLiteral("pid"), qint64(kMail)}, {QStringLiteral("attribute"), QStringLiteral("AXSize")}})
        .fail()
        .always();
    sim.desktop().setWindowFrame(kInbox, {200, 220, 1000, 640});
    advance(20s);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] overlapFightStrike")),
              (QStringList{QStringLiteral("[VaroMint] overlapFightStrike - windowId=901 reason=refused-correction strikes=1"),
                           QStringLiteral("[VaroMint] overlapFightStrike - windowId=901 reason=refused-correction strikes=2")}));
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] overlapFightBackoff")),
              QStringList{QStringLiteral(
                  "[VaroMint] overlapFightBackoff - windowId=901 reason=refused-correction strikes=3 backoffSeconds=60")});
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] resizeOverlapCorrection")).size(), 3);
    EXPECT_TRUE(svc().dockOverlap().isInFightBackoff(kInbox));
    advance(60s);
    EXPECT_FALSE(svc().dockOverlap().isInFightBackoff(kInbox));
    EXPECT_FALSE(svc().windowEventState().overlap.fightsByWindowID.contains(kInbox));
}

TEST_F(DockOverlapTest, StrikesRestartAfterAQuietHalfMinute) {
    svc().dockOverlap().recordFightStrike(kInbox, QStringLiteral("reasserted-frame"));
    advance(20s);
    svc().dockOverlap().recordFightStrike(kInbox, QStringLiteral("reasserted-frame"));
    advance(31s);
    svc().dockOverlap().recordFightStrike(kInbox, QStringLiteral("reasserted-frame"));
    EXPECT_EQ(svc().windowEventState().overlap.fightsByWindowID.value(kInbox).strikes, 1);
    EXPECT_FALSE(svc().dockOverlap().isInFightBackoff(kInbox));
}

TEST_F(DockOverlapTest, ResizeCooldownAndRecentResizeLifetime) {
    svc().dockOverlap().recordRecentResize(kInbox, {1000, 606});
    EXPECT_FALSE(svc().dockOverlap().passesResizeCooldown(kInbox, {1001.5, 604.5}));
    EXPECT_TRUE(svc().dockOverlap().passesResizeCooldown(kInbox, {1003, 606}));
    advance(1900ms);
    EXPECT_TRUE(svc().dockOverlap().passesResizeCooldown(kInbox, {1000, 606}));  // older than the cooldown
    svc().dockOverlap().recordRecentResize(kStartPage, {10, 10});
    EXPECT_TRUE(svc().windowEventState().overlap.recentResizesByWindowID.contains(kInbox));  // 1.9 s old
    advance(100ms);
    svc().dockOverlap().recordRecentResize(kShell, {10, 10});
    EXPECT_FALSE(svc().windowEventState().overlap.recentResizesByWindowID.contains(kInbox));  // 2.0 s old
}

TEST_F(DockOverlapTest, TurningTheRuleOffForgetsAllButTheObservedBounds) {
    sim.desktop().setWindowFrame(kInbox, {200, 220, 1000, 640});
    advance(3s);
    ASSERT_TRUE(svc().windowEventState().overlap.appliedResizesByWindowID.contains(kInbox));
    svc().dockOverlap().reset();
    const auto& overlap = svc().windowEventState().overlap;
    EXPECT_TRUE(overlap.appliedResizesByWindowID.isEmpty());
    EXPECT_TRUE(overlap.recentResizesByWindowID.isEmpty());
    EXPECT_TRUE(overlap.generationsByWindowID.isEmpty());
    EXPECT_TRUE(overlap.pendingTasksByWindowID.isEmpty());
    EXPECT_TRUE(overlap.lastObservedBoundsByWindowID.contains(kInbox));
}

TEST_F(DockOverlapTest, TheFullPassChecksEveryVisibleWindow) {
    set(K::avoidDockOverlap(), false);
    sim.desktop().setWindowFrame(kInbox, {200, 220, 1000, 640});
    sim.desktop().setWindowFrame(kStartPage, {80, 260, 1100, 700});
    advance(3s);
    EXPECT_DOUBLE_EQ(sim.desktop().window(kInbox)->frame.height(), 640);
    svc().dockOverlap().update();  // off: nothing
    advance(2s);
    EXPECT_DOUBLE_EQ(sim.desktop().window(kInbox)->frame.height(), 640);
    set(K::avoidDockOverlap(), true);
    svc().dockOverlap().update();
    advance(2s);
    EXPECT_DOUBLE_EQ(sim.desktop().window(kInbox)->frame.height(), 606);
    EXPECT_DOUBLE_EQ(sim.desktop().window(kStartPage)->frame.height(), 566);
}

}  // namespace
}  // namespace previews_test
