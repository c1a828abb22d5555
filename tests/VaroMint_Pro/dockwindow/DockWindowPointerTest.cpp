#include "DockWindowTestSupport.h"

#include "Platform/exec/VirtualClock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <vector>

using namespace dockwindowtest;
using namespace varomint;

namespace {

// A view that keeps the pointer events it receives, in its own coordinates.
class Recorder : public QWidget {
public:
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

// The dock's pointer view over the whole window (1440 x 204): the hit rectangle is the lowest
// 100 points, the icons x 200...1240 and y 130...194 (top-left origin).
class StripTracker : public FloatingWindowEventFilter::Tracker {
public:
    QRectF hitRect() const override { return {0, 104, 1440, 100}; }
    double boundsHeight() const override { return 204; }
    QRectF dockContentRect() const override { return {200, 130, 1040, 64}; }
    bool isHorizontalDock() const override { return true; }
    bool remapEdgeClicks() const override { return true; }
    std::optional<QPointF> remappedPressLocation(QPointF) const override { return std::nullopt; }
    void updatePointer(QPointF) override {}
    void schedulePointerExit() override { ++exits; }
    int exits = 0;
};

class DockWindowPointerTest : public CoordinatorDesk {
public:
    DockWindowPointerTest() {
        sim.desktop().setDisplays({mainDisplay()});
        settle();
        makeContent = [this](const DockWindowContext&) {
            auto view = std::make_unique<Recorder>();
            view->setMouseTracking(true);
            recorder = view.get();
            tracker = std::make_shared<StripTracker>();
            return DockWindowContent{std::move(view), {}, {}, tracker, {}};
        };
        start();
    }

    // Sends the event to the dock window as the window system hands it to Qt (top-left points).
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = {}) {
        QWidget* window = coordinator->window(1);
        QMouseEvent e(type, at, at, window->mapToGlobal(at), button, held, {});
        QCoreApplication::sendEvent(window->windowHandle(), &e);
    }
    std::vector<Recorder::Seen> takeSeen() { return std::exchange(recorder->seen, {}); }

    Recorder* recorder = nullptr;
    std::shared_ptr<StripTracker> tracker;
};

TEST_F(DockWindowPointerTest, MovesOutsideTheDockNeverReachItsViewsAndMovesInsideAreThrottled) {
    ASSERT_NE(coordinator->window(1), nullptr);
    ASSERT_NE(coordinator->window(1)->windowHandle(), nullptr);
    send(QEvent::MouseMove, {500, 20});
    advance(100ms);
    send(QEvent::MouseMove, {520, 30});
    EXPECT_TRUE(takeSeen().empty());
    advance(100ms);
    send(QEvent::MouseMove, {500, 150});  // inside: at once
    advance(10ms);
    send(QEvent::MouseMove, {505, 150});  // 10 ms later: dropped
    advance(30ms);
    send(QEvent::MouseMove, {510, 150});  // 40 ms after the last passed one
    std::vector<Recorder::Seen> seen = takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].at, QPoint(500, 150));
    EXPECT_EQ(seen[1].at, QPoint(510, 150));
    advance(5ms);
    send(QEvent::MouseMove, {510, 20});  // leaving: passed on, with the exit notice
    advance(5ms);
    send(QEvent::MouseMove, {510, 10});
    seen = takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].at, QPoint(510, 20));
    EXPECT_EQ(tracker->exits, 1);
}

TEST_F(DockWindowPointerTest, APressBelowTheIconsLandsOnThem) {
    send(QEvent::MouseButtonPress, {600, 201}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {620, 202}, Qt::LeftButton, {});
    const std::vector<Recorder::Seen> seen = takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(seen[0].at, QPoint(600, 190));
    EXPECT_EQ(seen[1].type, QEvent::MouseButtonRelease);
    EXPECT_EQ(seen[1].at, QPoint(620, 191));
}

}  // namespace
