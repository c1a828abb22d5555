// The coordinator on virtual time: entry, the frame loop settling, the exit, the gate, pauses.
#include "MagnificationTestSupport.h"

#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace varomint;
using namespace varomint::test;
using namespace std::chrono_literals;
using Reason = MagnificationPauseReason;

namespace {

constexpr double kPitch = 56;

struct Dock {
    platform::test::SimScope sim;
    MagnificationCoordinator m;
    std::vector<TileLog> logs;

    explicit Dock(MagnificationCoordinator::Settings settings = bottomDock(1.5), int count = 10) : logs(size_t(count)) {
        m.configure(settings);
        for (int i = 0; i < count; ++i) m.registerSlot(makeSlot(QString::number(i), centre(i), &logs[size_t(i)]));
        m.updateViewportFrame({0, 0, length(), 100}, std::nullopt);
    }
    const IconSlot& slot(int i) const { return m.registry().iconSlots()[size_t(i)]; }
    // The viewport ends where the first and last icons do.
    static double centre(int i) { return 24 + kPitch * i; }
    double length() const { return kPitch * double(logs.size()) - 8; }
    void point(double x, double y = 90) { m.handlePointerMoved(false, {x, y}); }
    void frames(int n) { sim.exec().advance(n * 16'666'667ns); }
    bool accepted() const { return m.state().contentPosition().has_value(); }
};

TEST(MagnificationFrameLoop, TheIconUnderThePointerApproachesItsScaleAndSettles) {
    Dock d;
    d.point(d.centre(4));
    EXPECT_EQ(d.m.currentSpeed(), 18);
    EXPECT_TRUE(d.m.isFrameClockRunning());
    d.frames(1);
    // The first frame steps 1/120 s at the entry rate raised by the ramp.
    const double alpha = 1 - std::exp(-(18 + 80.0 / 120) / 120);
    EXPECT_NEAR(d.slot(4).springCurrentScale, 1 + 0.5 * alpha, 1e-9);
    d.frames(60);
    EXPECT_EQ(d.slot(4).lastScale, 1.5);
    EXPECT_TRUE(d.m.registry().activeSpringIndices().empty());
    EXPECT_TRUE(d.m.state().isMagnifying());
    EXPECT_NEAR(d.m.state().nearestScale(), 1.5, 0.004);
    EXPECT_EQ(d.m.state().nearestSlotId(), QString("4"));
    EXPECT_TRUE(d.logs[4].updates.back().nearest);
    // Neighbours were pushed apart symmetrically.
    EXPECT_NEAR(d.slot(3).lastNudge, -d.slot(5).lastNudge, 0.01);
    EXPECT_LT(d.slot(3).lastNudge, 0);
}

TEST(MagnificationFrameLoop, LeavingIsConfirmedAfterNinetyMillisecondsAndEverythingReturnsToExactlyRest) {
    Dock d;
    d.point(d.centre(4));
    d.frames(60);
    int cleared = 0;
    d.m.setVisualHoverClear("4", [&] { ++cleared; });
    d.m.schedulePointerExit();
    d.frames(5);  // 83 ms: not yet
    EXPECT_TRUE(d.accepted());
    d.frames(1);
    EXPECT_FALSE(d.accepted());
    EXPECT_EQ(cleared, 1);
    d.frames(120);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.slot(i).lastScale, 1) << i;
        EXPECT_EQ(d.slot(i).lastNudge, 0) << i;
    }
    EXPECT_EQ(d.m.state().nearestScale(), 1);
    EXPECT_EQ(d.m.state().nearestNudge(), 0);
    EXPECT_FALSE(d.m.state().nearestSlotId());
    EXPECT_FALSE(d.m.state().isMagnifying());
    EXPECT_FALSE(d.m.isFrameClockRunning());
}

TEST(MagnificationFrameLoop, APointerThatComesBackWithinTheDelayChangesNothing) {
    Dock d;
    d.point(d.centre(4));
    d.frames(30);
    d.m.schedulePointerExit();
    d.frames(3);
    d.point(d.centre(4) + 3);
    d.frames(10);
    EXPECT_TRUE(d.accepted());
    EXPECT_FALSE(d.m.hasPendingPointerExit());
}

TEST(MagnificationFrameLoop, ASweepAtTwiceTheFrameRateChangesEachTileAtMostOncePerFrame) {
    Dock d(bottomDock(1.6), 20);
    // Display intervals counted by the frame clock itself.
    long frame = 0;
    d.m.setFrameClockFactory([&frame](const QString&, std::function<void()> tick) -> std::unique_ptr<FrameClock> {
        return std::make_unique<MainQueueFrameClock>([&frame, tick] {
            ++frame;
            tick();
        });
    });
    // Tile calls per display interval; a call that repeats what the tile shows is no repaint.
    std::vector<std::map<long, int>> perFrame(20);
    std::vector<TileLog::Update> last(20, {1, 0, 0, false});
    int advanced = 0;
    d.m.setOnTransformsAdvanced([&] { ++advanced; });
    for (int i = 0; i < 20; ++i) {
        IconSlot s = makeSlot(QString::number(i), d.centre(i));
        s.onUpdate = [&, i](double scale, double nudge, double, bool nearest) {
            const TileLog::Update& was = last[size_t(i)];
            if (scale != was.scale || nudge != was.nudge || nearest != was.nearest) ++perFrame[size_t(i)][frame];
            last[size_t(i)] = {scale, nudge, 0, nearest};
        };
        d.m.registerSlot(s);
    }
    const auto framesBefore = d.sim.exec().clock().uptime();
    for (int e = 0; e < 120; ++e) {
        d.point(4 + e * 9.0);
        d.sim.exec().advance(8'333'333ns);
    }
    const double seconds = std::chrono::duration<double>(d.sim.exec().clock().uptime() - framesBefore).count();
    for (const auto& tile : perFrame)
        for (const auto& [interval, count] : tile) EXPECT_LE(count, 1) << interval;
    EXPECT_LE(advanced, int(std::ceil(seconds * 60)) + 1);
    EXPECT_GT(advanced, 30);
}

TEST(MagnificationFrameLoop, WaveAndBounceStylesMoveAndComeToRest) {
    Dock wave(bottomDock(1.6, 150, MagnificationStyle::wave));
    wave.point(wave.centre(4));
    wave.frames(20);
    EXPECT_TRUE(wave.m.hasBounceActivity);
    EXPECT_FALSE(wave.logs[5].bounces.empty());
    for (const auto& [offset, rotation] : wave.logs[5].bounces) EXPECT_GE(offset, 0);

    Dock bounce(bottomDock(1.5, 150, MagnificationStyle::bounce));
    bounce.point(bounce.centre(4));
    bounce.frames(15);
    EXPECT_EQ(bounce.slot(4).lastScale, 1);
    EXPECT_GT(bounce.slot(4).hopEnvelope, 0.5);
    EXPECT_FALSE(bounce.logs[4].bounces.empty());
    bounce.point(bounce.centre(6));  // the old hop dies away, the new one starts, both with the next frame
    bounce.frames(1);
    EXPECT_FALSE(bounce.slot(4).hopSustained);
    EXPECT_TRUE(bounce.slot(6).hopSustained);
    bounce.m.releaseToRest();
    bounce.frames(180);
    EXPECT_FALSE(bounce.m.hasBounceActivity);
    EXPECT_EQ(bounce.slot(4).lastBounceOffset, 0);
    EXPECT_EQ(bounce.slot(6).lastBounceOffset, 0);
}

TEST(MagnificationFrameLoop, EaseToRestCallsEachMagnifiedTileOnceAndRaisesTheSession) {
    Dock d;
    const int session = d.m.state().elasticEaseSession();
    d.m.easeToRest();  // at rest: only the speed changes
    EXPECT_EQ(d.m.state().elasticEaseSession(), session);
    d.point(d.centre(4));
    d.frames(60);
    d.m.easeToRest();
    EXPECT_EQ(d.logs[4].eases, 1);
    EXPECT_EQ(d.m.state().elasticEaseSession(), session + 1);
    EXPECT_EQ(d.slot(4).lastScale, 1);
}

TEST(MagnificationCoordinator, ScreenChangesKeepTheFrameClockOnlyForTheSameDisplay) {
    Dock d;
    d.m.configureScreen("display-1");
    d.point(d.centre(2));
    ASSERT_TRUE(d.m.hasFrameClock());
    d.m.configureScreen("display-1");
    EXPECT_TRUE(d.m.hasFrameClock());
    d.m.configureScreen("display-2");
    EXPECT_FALSE(d.m.hasFrameClock());
    d.point(d.centre(5));
    d.m.configureScreen("");
    EXPECT_FALSE(d.m.hasFrameClock());
}

TEST(MagnificationCoordinator, ReleaseKeepsLargeEdgesPublishedAndConfigurationKeepsAPause) {
    Dock d;
    d.m.smoothedEdges.leadingExpansion = 3;
    d.m.smoothedEdges.trailingExpansion = 0.2;
    d.m.releaseToRest();
    EXPECT_EQ(d.m.state().leadingExpansion(), 3);
    EXPECT_EQ(d.m.state().trailingExpansion(), 0);
    d.m.pause(Reason::of(Reason::Kind::dragReorder));
    d.m.configure(bottomDock(1.5));
    EXPECT_TRUE(d.m.state().isPaused());
    EXPECT_FALSE(d.m.state().contentPosition());
}

// --- The gate ------------------------------------------------------------------------------

struct GateCase {
    const char* name;
    std::function<void(Dock&)> setup;
    QPointF point;
    bool accepted;
};

TEST(PointerGate, WhichPointersMagnify) {
    const auto magnified = [](Dock& d) {
        d.point(d.centre(9));
        d.frames(30);
    };
    const GateCase cases[] = {
        {"on the dock", {}, {200, 90}, true},
        {"through the headroom", [](Dock& d) { d.m.configure(bottomDock(2)); }, {200, 30}, false},
        {"at the icon depth", [](Dock& d) { d.m.configure(bottomDock(2)); }, {200, 48}, true},
        {"headroom after entry", [](Dock& d) { d.m.configure(bottomDock(2)); d.point(100, 90); }, {200, 2}, true},
        {"no entry inset", [](Dock& d) { d.m.configure(bottomDock(2)); d.m.updateViewportFrame({0, 0, 560, 101}, 0); }, {200, 1}, true},
        {"disabled", [](Dock& d) { auto s = bottomDock(1.5); s.enabled = false; d.m.configure(s); }, {200, 90}, false},
        {"edge zone 1 pt", [](Dock& d) { d.m.configure(bottomDock(1.0)); }, {200, 101}, true},
        {"edge zone 2 pt", [](Dock& d) { d.m.configure(bottomDock(1.0)); }, {200, 102}, false},
        {"edge zone off", [](Dock& d) { d.m.configure(bottomDock(1.0)); d.m.edgeZoneDisabled = true; }, {200, 101}, false},
        {"beside the magnified end", magnified, {552 + 15, 90}, true},
        {"drag to reorder", [](Dock& d) { d.m.pause(Reason::of(Reason::Kind::dragReorder)); }, {200, 90}, false},
        {"file drag", [](Dock& d) { d.m.pause(Reason::of(Reason::Kind::fileDrag)); }, {200, 90}, false},
        {"scroll", [](Dock& d) { d.m.pause(Reason::of(Reason::Kind::scroll)); }, {200, 90}, false},
        {"panel open", [](Dock& d) { d.m.beginPopover(false); }, {200, 90}, false},
        {"second tier shown", [](Dock& d) { d.m.pause(Reason::of(Reason::Kind::fileTrayOpen)); }, {200, 90}, false},
        {"auto-hide slide", [](Dock& d) { d.m.beginAutoHideSlide(); }, {200, 90}, false},
        {"structural slide", [](Dock& d) { d.m.beginStructuralSlide(0.45); }, {200, 90}, false},
        {"slide over", [](Dock& d) { d.m.beginStructuralSlide(0.45); d.frames(30); }, {200, 90}, true},
        {"live panel open", [](Dock& d) { d.m.beginPopover(true); }, {200, 90}, true},
    };
    for (const GateCase& c : cases) {
        Dock d;
        if (c.setup) c.setup(d);
        const auto before = d.m.state().contentPosition();
        d.point(c.point.x(), c.point.y());
        const bool moved = d.m.state().contentPosition() && d.m.state().contentPosition() != before;
        EXPECT_EQ(moved, c.accepted) << c.name;
    }
}

TEST(PointerGate, PastTheMagnifiedEndBeyondTheAllowanceTheExitIsScheduled) {
    Dock d;
    d.point(d.centre(9));
    d.frames(30);
    d.point(552 + 20, 90);
    EXPECT_TRUE(d.m.hasPendingPointerExit());
    EXPECT_EQ(d.m.growthAllowance(), 18);
}

TEST(PointerGate, SmallMovesAreDroppedAndALivePanelHoldsMagnificationWhenThePointerWandersOff) {
    Dock d;
    d.point(200);
    const double at = *d.m.state().contentPosition();
    d.point(200.4);
    d.point(201.5);  // 1.5 pt in all: recomputed, published only from 2 pt
    EXPECT_EQ(*d.m.state().contentPosition(), at);
    d.point(d.centre(9));
    d.frames(30);
    d.m.beginPopover(true);
    const double held = *d.m.state().contentPosition();
    d.point(552 + 10, 90);  // beside the dock, toward the panel: magnification stays as it is
    EXPECT_EQ(*d.m.state().contentPosition(), held);
    d.point(200, 160);  // off the dock: the exit is confirmed but the live panel keeps magnification
    d.frames(30);
    EXPECT_TRUE(d.accepted());
    d.point(300, 90);
    EXPECT_EQ(d.m.currentSpeed(), 10);  // the approach restarts gently
    EXPECT_NE(*d.m.state().contentPosition(), held);
}

TEST(PointerGate, APointerOverAGapBetweenSpansEasesToRest) {
    Dock d;
    const QUuid owner = QUuid::createUuid();
    d.m.registerSlot(makeSlot("far", 1000, nullptr, 0, SlotRegion::trailingAccessory, true, owner));
    d.m.updateViewportFrame({0, 0, 1100, 100}, std::nullopt);
    d.point(d.centre(9));
    d.frames(30);
    ASSERT_GT(d.slot(9).lastScale, 1.4);
    d.point(800);
    EXPECT_FALSE(d.m.hoverEnteredFromContent());
    EXPECT_EQ(d.slot(9).lastScale, 1);
}

TEST(PointerGate, ContentScrolledOutOfTheViewportDoesNotCount) {
    Dock d(bottomDock(1.5), 18);  // 1000 pt of content
    d.m.setContentViewportFrame({0, 0, 400, 100});
    d.m.scrollOffset = 200;
    ASSERT_TRUE(d.m.visibleContentRange());
    EXPECT_EQ(*d.m.visibleContentRange(), (AxisSpan{200, 600}));
    EXPECT_TRUE(d.m.isOverScrolledOutContent(700));
    EXPECT_FALSE(d.m.isOverScrolledOutContent(400));
    // Only a trailing accessory at that place keeps it hoverable.
    d.m.registerSlot(makeSlot("acc", 700, nullptr, 0, SlotRegion::trailingAccessory));
    EXPECT_FALSE(d.m.isOverScrolledOutContent(700));
}

TEST(PointerGate, AboveTheDockOnlyAMagnifiedIconThatReachesThatHighCounts) {
    Dock d;
    d.point(d.centre(4));
    d.frames(60);
    const QRectF frame(0, 0, d.length(), 100);
    EXPECT_TRUE(d.m.isOverMagnifiedOverflow({d.centre(4), -20}, frame));
    EXPECT_FALSE(d.m.isOverMagnifiedOverflow({d.centre(4), -40}, frame));  // beyond O = 24
    EXPECT_FALSE(d.m.isOverMagnifiedOverflow({d.centre(4), 50}, frame));   // inside is not overflow
}

TEST(PointerGate, BeforeTheFirstIconOfAnInsetStripThePointerDoesNotCount) {
    Dock d;
    d.m.setActiveContentFrame({60, 0, d.length() - 60, 100});
    EXPECT_TRUE(d.m.isInLeadingDeadZone({40, 90}, d.m.activeContentFrame()));
    EXPECT_FALSE(d.m.isInLeadingDeadZone({70, 90}, d.m.activeContentFrame()));
    d.point(40, 90);
    EXPECT_FALSE(d.accepted());
    // Once magnified, the allowance of the first icon shrinks the dead zone down to its rest edge.
    d.point(100, 90);
    d.m.setLeadingDeadZoneRestEdge(50);
    EXPECT_EQ(d.m.leadingDeadZoneEdge(60), 50);
    EXPECT_FALSE(d.m.isInLeadingDeadZone({55, 90}, d.m.activeContentFrame()));
}

TEST(PointerGate, NonFinitePointersAreIgnored) {
    Dock d;
    d.point(std::nan(""));
    d.m.updateContentPosition(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(d.accepted());
    d.point(200);
    d.m.updateContentPosition(std::nan(""));
    EXPECT_TRUE(std::isfinite(*d.m.state().contentPosition()));
}

// --- Sweeps and the deferred hover clear ----------------------------------------------------

TEST(VisualHoverClear, AnotherIconsClearRunsThePendingOneAndAWithdrawnClearNeverRuns) {
    Dock d;
    int a = 0, b = 0;
    d.m.setVisualHoverClear("a", [&] { ++a; });
    d.m.setVisualHoverClear("b", [&] { ++b; });
    EXPECT_EQ(a, 1);
    d.m.flushVisualHoverClear("a");
    EXPECT_TRUE(d.m.hasVisualHoverClear("b"));
    d.m.flushVisualHoverClear("b");
    d.point(200);
    d.m.schedulePointerExit();
    d.frames(10);
    EXPECT_EQ(b, 0);

    int first = 0, second = 0;
    d.point(200);
    d.m.setVisualHoverClear("c", [&] { ++first; });
    d.m.setVisualHoverClear("c", [&] { ++second; });
    d.m.schedulePointerExit();
    d.frames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(d.m.hasVisualHoverClear("c"));
}

TEST(PointerSweep, PointerMovesFeedTheSpeedAndAPauseForgetsIt) {
    Dock d;
    for (int i = 0; i < 6; ++i) {
        d.point(28 + 20.0 * i);
        d.sim.exec().advance(10ms);
    }
    EXPECT_GT(d.m.smoothedCursorSpeed, 1000);
    EXPECT_TRUE(d.m.registerHoverEntry());
    d.m.pause(Reason::of(Reason::Kind::dragReorder));
    EXPECT_EQ(d.m.smoothedCursorSpeed, 0);
    EXPECT_TRUE(d.m.recentHoverEntryTimes().empty());
}

}  // namespace
