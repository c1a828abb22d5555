#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/windowserver/WindowServer.h"
#include "support/PointerEvents.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using platform::EventDisposition;
using platform::NSEventData;
using platform::WindowAttributes;
using platform::WindowEvent;

namespace {

// A view that keeps the pointer events it receives, in its own coordinates.
class Recorder : public QWidget {
public:
    using QWidget::QWidget;
    struct Seen {
        QEvent::Type type;
        QPoint at;
    };
    std::vector<Seen> seen;

protected:
    void mousePressEvent(QMouseEvent* e) override { seen.push_back({e->type(), e->position().toPoint()}); }
    void mouseReleaseEvent(QMouseEvent* e) override { seen.push_back({e->type(), e->position().toPoint()}); }
    void mouseMoveEvent(QMouseEvent* e) override { seen.push_back({e->type(), e->position().toPoint()}); }
};

// A 200 x 100 window filled by one recording view, shown on the simulated desktop (offscreen).
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        view = new Recorder(&window);
        view->setGeometry(0, 0, 200, 100);
        view->setMouseTracking(true);
        own().orderFront(&window);
        ASSERT_NE(window.windowHandle(), nullptr);
    }

    platform::OwnWindows& own() { return sim.platform().ownWindows(); }

    // Sends the event to the window, as the window system hands it to Qt.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = {},
              Qt::KeyboardModifiers modifiers = {}) {
        pointer::sendToWindow(window, type, at, button, held, modifiers);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseButtonPress, at, button, button, modifiers);
        send(QEvent::MouseButtonRelease, at, button, {}, modifiers);
    }

    platform::test::SimScope sim;
    QWidget window;
    Recorder* view = nullptr;
};

TEST_F(WindowEventsTest, TheFilterSeesEachPointerEventInWindowCoordinatesFirst) {
    std::vector<WindowEvent> filtered;
    own().setEventFilter(&window, [&](const WindowEvent& e) {
        filtered.push_back(e);
        return EventDisposition::forward();
    });
    sim.exec().advance(2s);
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        quint32 expectedType;
        qint64 expectedButton;
        quint64 expectedFlags;
    };
    const Case cases[] = {
        {QEvent::MouseMove, Qt::NoButton, {}, {}, 5, 0, 0},
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, 1, 0, 0x40000},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, 6, 0, 0},
        {QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, 2, 0, 0},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier, 3, 1, 0x20000},
        {QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {}, 7, 1, 0},
        {QEvent::MouseButtonRelease, Qt::RightButton, {}, Qt::AltModifier | Qt::MetaModifier, 4, 1, 0x180000},
        {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {}, 25, 2, 0},
        {QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {}, 27, 2, 0},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, {}, {}, 26, 2, 0},
        {QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton, {}, 25, 3, 0},
    };
    for (const Case& c : cases) send(c.type, {30, 20}, c.button, c.held, c.modifiers);
    ASSERT_EQ(filtered.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filtered[i].type, cases[i].expectedType);
        EXPECT_EQ(filtered[i].buttonNumber, cases[i].expectedButton);
        EXPECT_EQ(filtered[i].modifierFlags, cases[i].expectedFlags);
        // Bottom-left window coordinates: y' = height - y.
        EXPECT_EQ(filtered[i].locationInWindow, QPointF(30, 80));
        EXPECT_DOUBLE_EQ(filtered[i].timestamp, std::chrono::duration<double>(sim.clock().uptime()).count());
        EXPECT_EQ(filtered[i].windowNumber, quint32(window.winId()));
    }
    EXPECT_EQ(filtered[0].clickCount, 0);
    EXPECT_EQ(filtered[1].clickCount, 1);
    EXPECT_EQ(filtered[2].clickCount, 0);
    // Everything was forwarded to the view.
    EXPECT_EQ(view->seen.size(), std::size(cases));
}

TEST_F(WindowEventsTest, ClickCountsFollowTheDoubleClickIntervalOnThePlatformClock) {
    std::vector<qint64> counts;
    own().setEventFilter(&window, [&](const WindowEvent& e) {
        if (e.type == platform::kNSEventTypeLeftMouseDown || e.type == platform::kNSEventTypeLeftMouseUp)
            counts.push_back(e.clickCount);
        return EventDisposition::forward();
    });
    click({10, 10});
    sim.exec().advance(100ms);
    click({11, 10});
    sim.exec().advance(5s);
    click({11, 10});
    EXPECT_EQ(counts, (std::vector<qint64>{1, 1, 2, 2, 1, 1}));
}

TEST_F(WindowEventsTest, AFilterForwardsRelocatesOrDrops) {
    std::vector<EventDisposition> answers;
    int calls = 0;
    own().setEventFilter(&window, [&](const WindowEvent&) { return answers[size_t(calls++)]; });
    answers = {EventDisposition::forward(), EventDisposition::relocate({150, 90}), EventDisposition::drop()};
    send(QEvent::MouseMove, {20, 30});
    send(QEvent::MouseMove, {20, 30});
    send(QEvent::MouseMove, {20, 30});
    EXPECT_EQ(calls, 3) << "a relocated copy does not pass the filter again";
    ASSERT_EQ(view->seen.size(), 2u);
    EXPECT_EQ(view->seen[0].at, QPoint(20, 30));
    // (150, 90) from the bottom left is (150, 10) from the top left.
    EXPECT_EQ(view->seen[1].at, QPoint(150, 10));

    // A relocated press brings its double click along to the same place.
    calls = 0;
    view->seen.clear();
    answers = {EventDisposition::relocate({5, 95}), EventDisposition::forward(), EventDisposition::relocate({5, 95}),
               EventDisposition::forward()};
    click({100, 50});
    send(QEvent::MouseButtonPress, {100, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, {100, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {100, 50}, Qt::LeftButton);
    EXPECT_EQ(calls, 4);
    ASSERT_EQ(view->seen.size(), 5u);
    EXPECT_EQ(view->seen[0].at, QPoint(5, 5));
    EXPECT_EQ(view->seen[1].at, QPoint(100, 50));
    EXPECT_EQ(view->seen[2].at, QPoint(5, 5));
    EXPECT_EQ(view->seen[3].type, QEvent::MouseButtonDblClick);
    EXPECT_EQ(view->seen[3].at, QPoint(5, 5));

    // Removed, the filter sees nothing more.
    own().setEventFilter(&window, {});
    send(QEvent::MouseMove, {1, 1});
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(view->seen.back().at, QPoint(1, 1));
}

TEST_F(WindowEventsTest, AFilterThatClosesItsWindowEndsTheEvent) {
    auto* doomed = new QWidget;
    doomed->resize(50, 50);
    own().orderFront(doomed);
    bool called = false;
    own().setEventFilter(doomed, [&](const WindowEvent&) {
        called = true;
        delete doomed;
        return EventDisposition::relocate({1, 1});
    });
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::NoButton, {}, {});
    QWindow* handle = doomed->windowHandle();
    QCoreApplication::sendEvent(handle, &e);
    EXPECT_TRUE(called);
}

TEST_F(WindowEventsTest, OnlyTheInputRegionTakesThePointer) {
    const QRegion hit(QRect(50, 40, 100, 60));
    own().setInputRegion(&window, hit);
    EXPECT_EQ(own().inputRegion(&window), hit);
    const auto journalled = sim.journal().entries(QStringLiteral("ownWindows.setInputRegion"));
    ASSERT_EQ(journalled.size(), 1u);
    EXPECT_EQ(journalled[0].fields.value(QStringLiteral("bounds")),
              platform::Value(platform::ValueList{qint64(50), qint64(40), qint64(100), qint64(60)}));

    int filtered = 0;
    own().setEventFilter(&window, [&](const WindowEvent&) {
        ++filtered;
        return EventDisposition::forward();
    });
    send(QEvent::MouseMove, {10, 10});
    click({10, 90});
    EXPECT_TRUE(view->seen.empty());
    EXPECT_EQ(filtered, 0) << "outside the region the window is not there, not even for its filter";
    // A press inside keeps its drag and release when they leave the region.
    send(QEvent::MouseButtonPress, {60, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
    EXPECT_EQ(view->seen.size(), 3u);
    EXPECT_EQ(filtered, 3);

    own().setInputRegion(&window, {});
    click({10, 10});
    EXPECT_EQ(view->seen.size(), 5u);
    EXPECT_TRUE(own().inputRegion(&window).isEmpty());
}

TEST_F(WindowEventsTest, ATrackingAreaReportsEnteringAndLeavingItsRect) {
    std::vector<QString> notices;
    platform::Subscription area = own().addTrackingArea(
        view, QRectF(0, 50, 200, 50), platform::kNSTrackingMouseEnteredAndExited | platform::kNSTrackingActiveAlways,
        [&] { notices.push_back(QStringLiteral("entered")); }, [&] { notices.push_back(QStringLiteral("exited")); });
    const auto journalled = sim.journal().entries(QStringLiteral("ownWindows.addTrackingArea"));
    ASSERT_EQ(journalled.size(), 1u);
    EXPECT_EQ(journalled[0].fields.value(QStringLiteral("options")), platform::Value(qint64(0x81)));

    send(QEvent::MouseMove, {10, 10});  // the view, not the rect
    send(QEvent::MouseMove, {10, 60});
    send(QEvent::MouseMove, {20, 70});
    send(QEvent::MouseMove, {20, 20});
    send(QEvent::MouseMove, {20, 90});
    pointer::leaveWindow(window);
    EXPECT_EQ(notices, (std::vector<QString>{QStringLiteral("entered"), QStringLiteral("exited"), QStringLiteral("entered"),
                                             QStringLiteral("exited")}));

    // Replaced by an area over the top half: the old one is silent.
    area.cancel();
    notices.clear();
    area = own().addTrackingArea(view, QRectF(0, 0, 200, 50), 0x81, [&] { notices.push_back(QStringLiteral("top")); },
                                 {});
    send(QEvent::MouseMove, {20, 90});
    send(QEvent::MouseMove, {20, 10});
    EXPECT_EQ(notices, std::vector<QString>{QStringLiteral("top")});
}

TEST_F(WindowEventsTest, AnAreaOutlivedByItsSubscriptionIsInert) {
    auto* inner = new QWidget(&window);
    inner->setGeometry(0, 0, 10, 10);
    int entered = 0;
    platform::Subscription area = own().addTrackingArea(inner, QRectF(0, 0, 10, 10), 0x81, [&] { ++entered; }, {});
    delete inner;
    area.cancel();
    send(QEvent::MouseMove, {5, 5});
    EXPECT_EQ(entered, 0);
}

TEST(DockWindowAttributesTest, TheDockWindowAndEdgeSensorCarryTheirLevelsAndBehaviours) {
    platform::test::SimScope sim;
    // The dock window sits one below the utility level.
    const int dockLevel = sim.platform().windowServer().windowLevelForKey(17) - 1;
    EXPECT_EQ(dockLevel, 18);
    const WindowAttributes dock = WindowAttributes::dockWindow(dockLevel);
    EXPECT_EQ(dock.level, 18);
    EXPECT_EQ(dock.collectionBehavior, 273u);
    EXPECT_EQ(dock.styleMask, 0x8080u);
    EXPECT_FALSE(dock.canBecomeKey);
    EXPECT_TRUE(dock.nonActivating);
    EXPECT_FALSE(dock.opaque);
    EXPECT_FALSE(dock.hasShadow);
    EXPECT_TRUE(dock.isDockWindow());

    const WindowAttributes sensor = WindowAttributes::edgeSensor();
    EXPECT_EQ(sensor.level, 25);
    EXPECT_EQ(sensor.collectionBehavior, 265u);
    EXPECT_EQ(sensor.styleMask, 0x80u);
    EXPECT_FALSE(sensor.canBecomeKey);
    EXPECT_FALSE(sensor.isDockWindow()) << "transient, not stationary";
    EXPECT_FALSE(WindowAttributes::panel().isDockWindow());
    // The icon appearance probe: on every desktop and stationary, but below normal windows.
    const WindowAttributes probe{.level = sim.platform().windowServer().windowLevelForKey(18), .collectionBehavior = 81};
    EXPECT_FALSE(probe.isDockWindow());

    QWidget window;
    sim.platform().ownWindows().apply(&window, dock);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
}

TEST(GlobalDragMonitorTest, LeftDragsAndReleasesOfOtherApplicationsReachTheMonitorUntilRemoved) {
    platform::test::SimScope sim;
    std::vector<NSEventData> heard;
    constexpr quint64 mask = platform::kNSEventMaskLeftMouseDragged | platform::kNSEventMaskLeftMouseUp;
    static_assert(mask == 68);
    auto monitor = sim.platform().input().addGlobalMonitor(mask, [&](const NSEventData& e) { heard.push_back(e); });
    ASSERT_TRUE(monitor);
    sim.input().moveTo({10, 10});
    sim.input().press(0);
    sim.input().dragTo({30, 40});
    sim.input().release(0);
    sim.input().dragTo({50, 50});  // no button held: a move
    sim.input().press(1);
    sim.input().dragTo({60, 60});  // a right drag
    sim.input().release(1);
    sim.exec().runUntilIdle();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, platform::kNSEventTypeLeftMouseDragged);
    EXPECT_EQ(heard[0].locationInScreen, QPointF(30, 40));
    EXPECT_EQ(heard[1].type, platform::kNSEventTypeLeftMouseUp);

    monitor->cancel();
    sim.input().press(0);
    sim.input().dragTo({70, 70});
    sim.input().release(0);
    sim.exec().runUntilIdle();
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
