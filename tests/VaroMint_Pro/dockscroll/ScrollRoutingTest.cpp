#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollWheelTracker.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace varomint {
namespace {

ScrollEvent wheel(double x, double y, QWidget* window = nullptr, bool inverted = false) {
    ScrollEvent e;
    e.scrollingDeltaX = x;
    e.scrollingDeltaY = y;
    e.isDirectionInvertedFromDevice = inverted;
    e.window = window;
    return e;
}

ScrollEvent gesture(double x, double y, ScrollPhase phase, QWidget* window, ScrollPhase momentum = ScrollPhase::none) {
    ScrollEvent e = wheel(x, y, window);
    e.phase = phase;
    e.momentumPhase = momentum;
    return e;
}

TEST(ScrollInputTest, ThePrimaryDeltaPointsAwayFromTheEdgeWhateverTheScrollingDirection) {
    for (bool inverted : {false, true}) {
        // The same finger movement: natural scrolling flips the deltas and says so.
        const double s = inverted ? -1 : 1;
        const ScrollEvent up = wheel(0, 2 * s, nullptr, inverted);
        const ScrollEvent right = wheel(-3 * s, 0, nullptr, inverted);
        EXPECT_EQ(ScrollInput::primaryDelta(up, DockPosition::bottom), 2);
        EXPECT_EQ(ScrollInput::primaryDelta(up, DockPosition::top), -2);
        EXPECT_EQ(ScrollInput::primaryDelta(right, DockPosition::right), -3);
        EXPECT_EQ(ScrollInput::primaryDelta(right, DockPosition::left), 3);
        EXPECT_EQ(ScrollInput::from(right, DockPosition::bottom).lateralDelta, -3);
    }
    EXPECT_EQ(ScrollInput::from(wheel(1, 0), DockPosition::bottom).device, ScrollInput::Device::wheel);
    EXPECT_EQ(ScrollInput::from(gesture(1, 0, ScrollPhase::changed, nullptr), DockPosition::bottom).device,
              ScrollInput::Device::fluidGesture);
}

struct RouteCase {
    const char* name;
    DockPosition position;
    ScrollEvent event;
    bool overlay, selective, selectiveTakes, acceptsFallback;
    // What was called: 'o' overlay, 's' selective, 'd' dock; and the route's answer.
    std::string calls;
    bool result;
    double deliveredDelta;
};

TEST(DockScrollRouterTest, ChoosesPerDeviceAxisAndClaim) {
    const ScrollEvent momentum = gesture(0, 5, ScrollPhase::none, nullptr, ScrollPhase::changed);
    const std::vector<RouteCase> cases = {
        {"free router: the dock", DockPosition::bottom, wheel(0, 2), false, false, false, false, "d", true, 2},
        {"overlay takes all", DockPosition::bottom, wheel(0, 2), true, false, false, false, "o", true, 2},
        {"overlay swallows momentum", DockPosition::bottom, momentum, true, false, false, false, "", true, 0},
        {"selective declines: the dock", DockPosition::bottom, wheel(0, -1), false, true, false, false, "sd", true, -1},
        {"selective takes", DockPosition::bottom, wheel(0, -1), false, true, true, false, "s", true, -1},
        {"selective swallows momentum", DockPosition::bottom, momentum, false, true, true, false, "", true, 0},
        {"side wheel fallback to the dock despite overlay", DockPosition::left, wheel(0, 3), true, false, false, false, "d", true, 3},
        {"side wheel fallback to an accepting overlay", DockPosition::left, wheel(0, 3), true, false, false, true, "o", true, 3},
        {"side fallback, selective declines", DockPosition::right, wheel(1, -3), false, true, false, true, "sd", true, -3},
        {"side wheel across the edge: no fallback", DockPosition::left, wheel(4, 3), true, false, false, true, "o", true, -4},
    };
    for (const RouteCase& c : cases) {
        DockScrollRouter router;
        std::string calls;
        double delivered = 0;
        if (c.overlay) router.overlayHandler = [&](const ScrollInput& i) { calls += 'o'; delivered = i.delta; };
        if (c.selective)
            router.selectiveOverlayHandler = [&](const ScrollInput& i) {
                calls += 's';
                delivered = i.delta;
                return c.selectiveTakes;
            };
        router.setOverlayAcceptsWheelFallback(c.acceptsFallback);
        const bool result = router.route(c.event, c.position, [&](const ScrollInput& i) {
            calls += 'd';
            delivered = i.delta;
        });
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(delivered, c.deliveredDelta) << c.name;
    }
    DockScrollRouter router;
    EXPECT_FALSE(router.route(wheel(0, 1), DockPosition::bottom, {})) << "nobody to take it";
}

TEST(DockScrollRouterTest, TheFallbackRunsAlongTheDockAgainstTheWheel) {
    DockScrollRouter router;
    ScrollInput got;
    router.route(wheel(0, 2), DockPosition::right, [&](const ScrollInput& i) { got = i; });
    EXPECT_EQ(got.delta, 2);
    EXPECT_EQ(got.lateralDelta, -2);
}

TEST(DockScrollRouterTest, ReleasesOnlyForItsOwnerOrForEverybody) {
    DockScrollRouter router;
    router.overlayHandler = [](const ScrollInput&) {};
    router.overlayOwner = QStringLiteral("a");
    router.setOverlayBlocksScroll(true);
    EXPECT_FALSE(router.releaseOverlay(QStringLiteral("b")));
    EXPECT_TRUE(router.overlayBlocksScroll());
    EXPECT_TRUE(router.releaseOverlay(QStringLiteral("a")));
    EXPECT_FALSE(router.overlayBlocksScroll());
    EXPECT_FALSE(router.overlayOwner);
    router.selectiveOverlayHandler = [](const ScrollInput&) { return true; };
    router.overlayOwner = QStringLiteral("c");
    EXPECT_TRUE(router.releaseOverlay(std::nullopt));
    EXPECT_FALSE(router.selectiveOverlayHandler);
    EXPECT_FALSE(router.releaseOverlay(std::nullopt)) << "nothing was held";
}

struct TrackerTest : ::testing::Test {
    QWidget window;
    QWidget other;
    DockScrollWheelTracker tracker{&window, false};
    int delivered = 0;
    bool consume = true;

    TrackerTest() {
        tracker.onScroll = [this](const ScrollEvent&) {
            ++delivered;
            return consume;
        };
    }
};

TEST_F(TrackerTest, TakesWheelTurnsAcrossTheEdgeInItsOwnWindowOnly) {
    EXPECT_TRUE(tracker.filterScrollEvent(wheel(0, 1, &window)));
    EXPECT_FALSE(tracker.filterScrollEvent(wheel(0, 1, &other)));
    EXPECT_FALSE(tracker.filterScrollEvent(wheel(1, 1, &window))) << "a tie is along the dock";
    EXPECT_FALSE(tracker.filterScrollEvent(wheel(2, 1, &window)));
    consume = false;
    EXPECT_FALSE(tracker.filterScrollEvent(wheel(0, 1, &window))) << "declined: the row scrolls";
    EXPECT_EQ(delivered, 2);
}

TEST_F(TrackerTest, ASideDockWithTheFallbackTakesEveryMovingWheelTurn) {
    tracker.position = DockPosition::left;
    EXPECT_FALSE(tracker.filterScrollEvent(wheel(0, 3, &window)));
    EXPECT_TRUE(tracker.filterScrollEvent(wheel(3, 0, &window)));
    tracker.routesVerticalWheelFallback = true;
    EXPECT_TRUE(tracker.filterScrollEvent(wheel(0, 3, &window)));
    EXPECT_FALSE(tracker.filterScrollEvent(wheel(0, 0, &window)));
}

TEST_F(TrackerTest, OwnsAGestureByItsFirstMovementAndTakesItsMomentum) {
    const auto run = [&](double x, double y) {
        int taken = 0;
        taken += tracker.filterScrollEvent(gesture(x, y, ScrollPhase::began, &window));
        taken += tracker.filterScrollEvent(gesture(0, 4, ScrollPhase::changed, &window));
        taken += tracker.filterScrollEvent(gesture(0, 0, ScrollPhase::ended, &window));
        taken += tracker.filterScrollEvent(gesture(0, 3, ScrollPhase::none, &window, ScrollPhase::changed));
        taken += tracker.filterScrollEvent(gesture(0, 0, ScrollPhase::none, &window, ScrollPhase::ended));
        taken += tracker.filterScrollEvent(gesture(0, 1, ScrollPhase::none, &window, ScrollPhase::changed));
        return taken;
    };
    EXPECT_EQ(run(0, 2), 5) << "owned: up to the momentum's end";
    EXPECT_EQ(run(3, 1), 0) << "along the dock";
    EXPECT_EQ(run(2, 2), 0) << "diagonal";
}

}  // namespace
}  // namespace varomint

namespace varomint {
namespace {

QWheelEvent qtWheel(QPoint pixels, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase, bool inverted = false) {
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, inverted);
}

TEST(ScrollEventTest, ReadsNotchesHighResolutionWheelsPixelsAndPhasesFromQt) {
    QWidget window;
    const ScrollEvent notch = ScrollEvent::fromWheelEvent(qtWheel({}, {0, 120}), &window);
    EXPECT_EQ(notch.scrollingDeltaY, 1);
    EXPECT_FALSE(notch.hasPreciseScrollingDeltas);
    EXPECT_EQ(ScrollInput::deviceOf(notch), ScrollInput::Device::wheel);
    EXPECT_EQ(ScrollEvent::fromWheelEvent(qtWheel({}, {0, 30}), &window).scrollingDeltaY, 0.25) << "a fine wheel";
    const ScrollEvent tilt = ScrollEvent::fromWheelEvent(qtWheel({}, {-120, 0}), &window);
    EXPECT_EQ(tilt.scrollingDeltaX, -1);
    EXPECT_EQ(ScrollInput::from(tilt, DockPosition::bottom).lateralDelta, -1);

    const ScrollEvent swipe = ScrollEvent::fromWheelEvent(qtWheel({3, -14}, {24, -112}, Qt::ScrollUpdate, true), &window);
    EXPECT_TRUE(swipe.hasPreciseScrollingDeltas);
    EXPECT_EQ(swipe.scrollingDeltaY, -14);
    EXPECT_EQ(swipe.phase, ScrollPhase::changed);
    EXPECT_TRUE(swipe.isDirectionInvertedFromDevice);
    EXPECT_EQ(ScrollInput::primaryDelta(swipe, DockPosition::bottom), 14);
    EXPECT_EQ(ScrollEvent::fromWheelEvent(qtWheel({0, 5}, {0, 40}, Qt::ScrollMomentum), &window).momentumPhase,
              ScrollPhase::changed);
    const ScrollEvent end = ScrollEvent::fromWheelEvent(qtWheel({}, {}, Qt::ScrollEnd), &window, true);
    EXPECT_EQ(end.momentumPhase, ScrollPhase::ended) << "the end after momentum ends the momentum";
    EXPECT_EQ(end.phase, ScrollPhase::none);
}

TEST(ScrollEventTest, TheTrackerSeesAWheelEventAsItsWindowReceivesIt) {
    QWidget window;
    window.resize(100, 40);
    window.show();
    DockScrollWheelTracker tracker(&window);
    int taken = 0;
    tracker.onScroll = [&](const ScrollEvent& e) {
        ++taken;
        return e.scrollingDeltaY > 0;
    };
    QWheelEvent up = qtWheel({}, {0, 120});
    QCoreApplication::sendEvent(window.windowHandle(), &up);
    QWheelEvent along = qtWheel({}, {120, 0});
    QCoreApplication::sendEvent(window.windowHandle(), &along);
    EXPECT_EQ(taken, 1) << "only the turn across the bottom edge";
    QWidget other;
    other.show();
    QWheelEvent elsewhere = qtWheel({}, {0, 120});
    QCoreApplication::sendEvent(other.windowHandle(), &elsewhere);
    EXPECT_EQ(taken, 1);
}

TEST_F(TrackerTest, AGestureBegunWithoutMovementIsDecidedByItsFirstMovement) {
    // Qt begins a trackpad gesture with an event that carries no delta.
    const auto run = [&](double x, double y) {
        int taken = 0;
        taken += tracker.filterScrollEvent(gesture(0, 0, ScrollPhase::began, &window));
        taken += tracker.filterScrollEvent(gesture(x, y, ScrollPhase::changed, &window));
        taken += tracker.filterScrollEvent(gesture(4, 0, ScrollPhase::changed, &window));
        taken += tracker.filterScrollEvent(gesture(0, 0, ScrollPhase::ended, &window));
        taken += tracker.filterScrollEvent(gesture(0, 3, ScrollPhase::none, &window, ScrollPhase::changed));
        return taken;
    };
    EXPECT_EQ(run(0, 2), 5) << "across the edge: the whole gesture and its momentum";
    EXPECT_EQ(run(2, 0), 1) << "along the dock: only the undecided start";
}

}  // namespace
}  // namespace varomint
