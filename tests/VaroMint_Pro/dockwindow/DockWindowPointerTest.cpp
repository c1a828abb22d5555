#include "DockWindowTestSupport.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/ui/ClickViewSearch.h"
#include "support/PointerEvents.h"

#include <QMouseEvent>
#include <QWindow>

#include <vector>

using namespace dockwindowtest;
using namespace varomint;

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

class MiddleView : public Recorder {
public:
    using Recorder::Recorder;
};

class DockWindowPointerTest : public CoordinatorDesk {
public:
    DockWindowPointerTest() {
        sim.desktop().setDisplays({mainDisplay()});
        settle();
        // The dock's pointer view over the whole window (1440 x 204): the hit rectangle is the
        // lowest 100 points, the icons x 200...1240 and y 130...194 (top-left origin).
        makeContent = [this](const DockWindowContext& context) {
            WindowMouseTracker& t = *context.mouseTracker;
            t.baseHitRect = {0, 104, 1440, 100};
            t.dockContentRect = {200, 130, 1040, 64};
            t.dockPosition = DockPosition::bottom;
            t.remapEdgeClicks = true;
            t.refreshHitRect();
            auto view = std::make_unique<Recorder>();
            view->setMouseTracking(true);
            recorder = view.get();
            // A middle-click view over the first 100 points of the icons.
            auto* middle = new MiddleView(view.get());
            middle->setGeometry(200, 130, 100, 64);
            QWidget* window = context.mouseTracker->window();
            FloatingWindowEventFilter::ClickViews views;
            views.middleClick = [this, window](QPointF p) {
                if (!findClickView<MiddleView>(window, p)) return false;
                ++middleActions;
                return true;
            };
            return DockWindowContent{std::move(view), views};
        };
        start();
    }

    // Sends the event to the dock window as the window system hands it to Qt (top-left points).
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = {}) {
        pointer::sendToWindow(*coordinator->window(1), type, at, button, held);
    }
    std::vector<Recorder::Seen> takeSeen() { return std::exchange(recorder->seen, {}); }

    Recorder* recorder = nullptr;
    int middleActions = 0;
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
    send(QEvent::MouseMove, {510, 20});  // leaving: passed on
    advance(5ms);
    send(QEvent::MouseMove, {510, 10});
    seen = takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].at, QPoint(510, 20));
}

TEST_F(DockWindowPointerTest, TheWindowTakesPointerInputOnlyInTheHitRectangle) {
    const platform::OwnWindows& own = sim.platform().ownWindows();
    EXPECT_EQ(own.inputRegion(coordinator->window(1)), QRegion());
    WindowMouseTracker& t = coordinator->window(1)->mouseTracker();
    t.restrictsHitTestToRect = true;
    t.baseHitRect = {0, 54, 1440, 150};
    t.refreshHitRect();
    EXPECT_EQ(own.inputRegion(coordinator->window(1)), QRegion(0, 54, 1440, 150));
    // Outside it the press goes to whatever lies below.
    send(QEvent::MouseButtonPress, {600, 20}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(takeSeen().empty());
    t.restrictsHitTestToRect = false;
    t.baseHitRect = {0, 104, 1440, 100};
    t.refreshHitRect();
    EXPECT_EQ(own.inputRegion(coordinator->window(1)), QRegion());
}

TEST_F(DockWindowPointerTest, AMiddleClickOverItsViewRunsItAndGoesNoFurther) {
    send(QEvent::MouseButtonPress, {250, 150}, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(middleActions, 1);
    send(QEvent::MouseButtonPress, {800, 150}, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(middleActions, 1);
    const std::vector<Recorder::Seen> seen = takeSeen();
    ASSERT_EQ(seen.size(), 1u);  // the one elsewhere
    EXPECT_EQ(seen[0].at, QPoint(800, 150));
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
