#include "Platform/input/Constants.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/ClickViewSearch.h"
#include "VaroMint_Pro/ui/EdgePressRemap.h"
#include "VaroMint_Pro/ui/FloatingWindow.h"
#include "VaroMint_Pro/ui/FloatingWindowEventFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

using namespace varomint;
using Routing = FloatingWindowEventFilter::Routing;

namespace varomint {
inline void PrintTo(const Routing& r, std::ostream* os) {
    static const char* const names[] = {"drop", "forward", "copy", "handled", "held"};
    *os << names[int(r.kind)];
    if (r.kind == Routing::Kind::forwardCopy) *os << " at (" << r.location.x() << ", " << r.location.y() << ")";
    if (r.kind == Routing::Kind::held) *os << " for " << r.delay << " s";
}
}  // namespace varomint

namespace {

// A bottom dock window 204 high. Tracker points (y down): hit rectangle x 100...1340 over the
// lowest 100 points (y 104...204), icons x 200...1240, y 130...194, so 10 points lie between
// the icons and the screen edge. In window points (y up) the hit rectangle is y 0...100.
class FakeTracker : public FloatingWindowEventFilter::Tracker {
public:
    QRectF hitRect() const override { return hit; }
    double boundsHeight() const override { return 204; }
    QRectF dockContentRect() const override { return {200, 130, 1040, 64}; }
    bool isHorizontalDock() const override { return true; }
    bool remapEdgeClicks() const override { return remap; }
    std::optional<QPointF> remappedPressLocation(QPointF p) const override {
        return magnified ? std::optional<QPointF>(QPointF(p.x() + 10, p.y())) : std::nullopt;
    }
    void updatePointer(QPointF p) override { pointer.push_back(p); }
    void schedulePointerExit() override { ++exits; }

    QRectF hit{100, 104, 1240, 100};
    bool remap = true;
    bool magnified = false;
    std::vector<QPointF> pointer;
    int exits = 0;
};

platform::WindowEvent event(quint32 type, QPointF at, quint64 flags = 0, qint64 button = 0) {
    return {.type = type, .locationInWindow = at, .modifierFlags = flags, .timestamp = 0, .clickCount = 0,
            .buttonNumber = button, .windowNumber = 1};
}
platform::WindowEvent moved(QPointF at) { return event(platform::kNSEventTypeMouseMoved, at); }
platform::WindowEvent leftDown(QPointF at, quint64 flags = 0) { return event(platform::kNSEventTypeLeftMouseDown, at, flags); }
platform::WindowEvent leftDrag(QPointF at) { return event(platform::kNSEventTypeLeftMouseDragged, at); }
platform::WindowEvent leftUp(QPointF at) { return event(platform::kNSEventTypeLeftMouseUp, at); }
platform::WindowEvent rightDown(QPointF at) { return event(platform::kNSEventTypeRightMouseDown, at, 0, 1); }
platform::WindowEvent rightUp(QPointF at) { return event(platform::kNSEventTypeRightMouseUp, at, 0, 1); }
platform::WindowEvent middleDown(QPointF at) { return event(platform::kNSEventTypeOtherMouseDown, at, 0, 2); }

struct Step {
    platform::WindowEvent event;
    double at;  // seconds
    Routing expected;
};

TEST(DockWindowEventFilterTest, RoutingTable) {
    const Routing drop = Routing::drop();
    const Routing forward = Routing::forward();
    const Routing handled = Routing::handled();
    const auto copy = [](double x, double y) { return Routing::copyAt({x, y}); };
    // Held back at `now`, the last move having passed at `passed`: the window sends it again
    // when the interval is over.
    const auto held = [](double now, double passed) {
        return Routing::heldFor(varomint::FloatingWindowEventFilter::kMovedSendInterval - (now - passed));
    };
    // The middle-click view covers x < 300 of the window, the secondary-click view the window
    // point (500, 14) only.
    const auto middleView = [](QPointF p) { return p.x() < 300; };
    const auto rightView = [](QPointF p) { return p == QPointF(500, 14); };
    struct Case {
        const char* what;
        bool hasTracker = true;
        bool magnified = false;
        bool remap = true;
        std::vector<Step> steps;
        int exits = 0;
    };
    const Case cases[] = {
        {"outside the hit rectangle, never inside: dropped", true, false, true,
         {{moved({50, 50}), 1, drop}, {moved({50, 150}), 2, drop}}},
        {"the first move inside passes at once, 10 ms later is held back, 40 ms after the last passes", true, false,
         true,
         {{moved({500, 50}), 1, forward}, {moved({510, 50}), 1.01, held(1.01, 1)}, {moved({520, 50}), 1.04, forward},
          {moved({530, 50}), 1.05, held(1.05, 1.04)}}},
        {"leaving: the first move outside passes with an exit notice, later ones are dropped", true, false, true,
         {{moved({500, 50}), 1, forward}, {moved({50, 50}), 1.001, forward}, {moved({40, 50}), 1.2, drop},
          {moved({500, 50}), 1.21, forward}},
         1},
        {"magnified: moves follow the icons to their resting place", true, true, true,
         {{moved({500, 50}), 1, copy(510, 50)}, {moved({505, 50}), 1.01, held(1.01, 1)}}},
        {"no tracker: moves pass unchanged, presses are never moved", false, false, true,
         {{moved({50, 50}), 1, forward}, {leftDown({500, 3}), 2, forward}, {middleDown({100, 50}), 3, handled}}},
        {"an empty hit rectangle lets every move through", true, false, true, {}},
        {"middle click over its view runs it; elsewhere the normal path", true, false, true,
         {{middleDown({100, 50}), 1, handled}, {middleDown({800, 50}), 2, forward}}},
        {"Control-click over a secondary-click view acts as a right click", true, false, false,
         {{leftDown({500, 14}, platform::kCGEventFlagMaskControl), 1, handled}, {leftDown({500, 14}), 2, forward}}},
        {"a press between the icons and the edge lands 4 inside them; drags and release keep its offset", true, false,
         true,
         {{leftDown({600, 3}), 1, copy(600, 14)}, {leftDrag({610, 4}), 1.1, copy(610, 15)},
          {leftUp({620, 3}), 1.2, copy(620, 14)}, {leftUp({620, 3}), 1.3, forward}}},
        {"near the dock's end the press is kept 4 inside the last icon", true, false, true,
         {{leftDown({1300, 3}), 1, copy(1236, 14)}}},
        {"a press beside the first icon at its height stays; its drag is not moved", true, false, true,
         {{leftDown({150, 40}), 1, forward}, {leftDrag({160, 40}), 1.1, forward}, {leftUp({160, 40}), 1.2, forward}}},
        {"a right release is moved from where it is, not by the press's offset", true, false, true,
         {{rightDown({700, 3}), 1, copy(700, 14)}, {rightUp({800, 8}), 1.1, copy(800, 14)}}},
        {"a moved right press over a secondary-click view runs it", true, false, true,
         {{rightDown({500, 3}), 1, handled}}},
        {"edge remapping off: presses stay", true, false, false,
         {{leftDown({600, 3}), 1, forward}, {leftUp({600, 3}), 1.1, forward}}},
        // The window height comes from the tracker, not from an earlier move.
        {"a press before any move is moved all the same", true, false, true, {{leftDown({600, 3}), 1, copy(600, 14)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTracker tracker;
        tracker.magnified = c.magnified;
        tracker.remap = c.remap;
        FloatingWindowEventFilter filter;
        const FloatingWindowEventFilter::ClickViews views{middleView, rightView};
        std::vector<Step> steps = c.steps;
        if (steps.empty()) {
            tracker.hit = {};
            steps = {{moved({50, 50}), 1, forward}, {moved({52, 50}), 1.001, forward}};
        }
        for (const Step& s : steps) {
            SCOPED_TRACE(s.at);
            EXPECT_EQ(filter.route(s.event, s.at, c.hasTracker ? &tracker : nullptr, views), s.expected);
        }
        EXPECT_EQ(tracker.exits, c.exits);
    }
}

TEST(DockWindowEventFilterTest, MagnificationHearsOfMovesOfHalfAPointOrMore) {
    FakeTracker tracker;
    FloatingWindowEventFilter filter;
    filter.route(moved({500, 50}), 1, &tracker, {});
    filter.route(moved({500.3, 50.3}), 2, &tracker, {});  // 0.18 squared: too little
    filter.route(moved({500.5, 50}), 3, &tracker, {});    // 0.25 from the last that moved
    ASSERT_EQ(tracker.pointer.size(), 2u);
    EXPECT_EQ(tracker.pointer[0], QPointF(500, 154));  // tracker points
    EXPECT_EQ(tracker.pointer[1], QPointF(500.5, 154));
}

TEST(DockWindowEventFilterTest, EdgeRemappedPressLocation) {
    const QRectF bottomContent(200, 130, 1040, 64);
    const QRectF bottomHit(100, 104, 1240, 100);
    const QRectF leftContent(10, 200, 64, 500);
    const QRectF leftHit(0, 150, 100, 600);
    struct Case {
        const char* what;
        QPointF point;
        QRectF content, hit;
        bool horizontal;
        std::optional<QPointF> mapped;
        std::optional<QPointF> expected;
    };
    const Case cases[] = {
        {"bottom: below the icons", {600, 201}, bottomContent, bottomHit, true, {}, QPointF(600, 190)},
        {"bottom: on the icons", {600, 150}, bottomContent, bottomHit, true, {}, {}},
        {"bottom: beside the icons along the dock", {150, 150}, bottomContent, bottomHit, true, {}, {}},
        {"bottom: outside the hit rectangle", {50, 201}, bottomContent, bottomHit, true, {}, {}},
        {"bottom: the hit rectangle's far edge is outside", {600, 204}, bottomContent, bottomHit, true, {}, {}},
        {"bottom: a mapped point near the icons is kept 1 inside", {600, 201}, bottomContent, bottomHit, true,
         QPointF(1241, 200), QPointF(1239, 193)},
        {"bottom: a mapped point far away falls back to the edge rule", {600, 201}, bottomContent, bottomHit, true,
         QPointF(1250, 200), QPointF(600, 190)},
        {"left: between the icons and the edge", {3, 400}, leftContent, leftHit, false, {}, QPointF(14, 400)},
        {"left: beside the icons along the dock", {50, 160}, leftContent, leftHit, false, {}, {}},
        {"left: a mapped point near the icons", {3, 400}, leftContent, leftHit, false, QPointF(80, 300),
         QPointF(73, 300)},
        {"no content laid out yet", {600, 201}, {}, bottomHit, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edgeRemappedPressLocation(c.point, c.content, c.hit, c.horizontal, c.mapped), c.expected);
    }
}

TEST(DockWindowPoliciesTest, FirstMouseInFloatingWindowsAndTheWindowsTheyOwn) {
    platform::test::SimScope sim;
    FloatingWindow floating;
    QWidget inFloating(&floating);
    QWidget owned(&floating, Qt::Window);
    QWidget inOwned(&owned);
    QWidget settings;
    QWidget inSettings(&settings);
    EXPECT_TRUE(FloatingWindow::acceptsFirstMouse(&inFloating, false));
    EXPECT_TRUE(FloatingWindow::acceptsFirstMouse(&inOwned, false));
    EXPECT_FALSE(FloatingWindow::acceptsFirstMouse(&inSettings, false));
    EXPECT_TRUE(FloatingWindow::acceptsFirstMouse(&inSettings, true));
}

}  // namespace

namespace {

class ClickView : public QWidget {
public:
    using QWidget::QWidget;
};

TEST(DockWindowPoliciesTest, ClickViewsAreFoundFrontMostFirst) {
    QWidget window;
    window.resize(400, 100);
    auto* back = new ClickView(&window);
    back->setGeometry(0, 0, 300, 100);
    auto* plain = new QWidget(back);
    plain->setGeometry(0, 0, 300, 100);
    auto* nested = new ClickView(plain);
    nested->setGeometry(10, 10, 50, 50);
    auto* front = new ClickView(&window);
    front->setGeometry(200, 0, 200, 100);
    // Window points: y up from the window's bottom, 100 high.
    EXPECT_EQ(findClickView<ClickView>(&window, {20, 80}), nested);   // deepest in the back view's tree
    EXPECT_EQ(findClickView<ClickView>(&window, {100, 20}), back);    // the view itself after its children
    EXPECT_EQ(findClickView<ClickView>(&window, {250, 50}), front);   // the later sibling is in front
    EXPECT_EQ(findClickView<ClickView>(&window, {60, 80}), back);     // the nested view's far edge is outside
    EXPECT_EQ(findClickView<ClickView>(&window, {400, 50}), nullptr);
    EXPECT_EQ(findClickView<ClickView>(nullptr, {1, 1}), nullptr);
}

}  // namespace
