// The dock window's pointer view with its coordinator, on the simulated desktop.
#include "MagnificationTestSupport.h"

#include "VaroMint_Pro/dock/motion/magnification/FrameClock.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimInput.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/Quellarix.h"
#include "support/PointerEvents.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

using namespace varomint;
using namespace varomint::test;
using namespace std::chrono_literals;

namespace {

struct TrackedDock : ::testing::Test {
    platform::test::SimScope sim;
    const std::shared_ptr<quellarix::Quellarix> facade = quellarix::Quellarix::create(sim.platform());
    WindowMouseTracker tracker{nullptr, facade.get()};
    MagnificationCoordinator m;
    QRectF frame;
    int hoverEnds = 0;

    void SetUp() override {
        tracker.resize(560, 200);
        platform::Platform::current().ownWindows().setFrame(&tracker, QRectF(0, 0, 560, 200));
        frame = platform::Platform::current().ownWindows().frame(&tracker);
        tracker.bindCoordinator(&m);
        tracker.baseHitRect = QRectF(0, 100, 560, 100);
        tracker.magnificationOverflow = 24;
        tracker.refreshHitRect();
        tracker.onHoverChange = [this](bool inside) {
            if (!inside) ++hoverEnds;
        };
        m.configure(bottomDock(1.5));
        for (int i = 0; i < 10; ++i) m.registerSlot(makeSlot(QString::number(i), 24 + 56 * i));
        m.updateViewportFrame({0, 100, 552, 100}, std::nullopt);
    }
    // A pointer at `p` in the tracker's coordinates (y down).
    void moveTo(QPointF p) { sim.input().moveTo({frame.x() + p.x(), frame.y() + frame.height() - p.y()}); }
    void latch() {
        tracker.hoverLatched = true;
        hoverEnds = 0;
    }
};

TEST_F(TrackedDock, ThePointerIsReadInTheViewsOwnCoordinates) {
    moveTo({120, 150});
    ASSERT_TRUE(tracker.currentPointerLocation());
    EXPECT_EQ(*tracker.currentPointerLocation(), QPointF(120, 150));
    tracker.feedCurrentPointer(false);
    EXPECT_TRUE(m.state().contentPosition());
}

TEST_F(TrackedDock, MagnifyingGrowsTheHitRectAndPressesOnTheMagnifiedTopLandOnTheIcon) {
    moveTo({24 + 56 * 4, 190});
    tracker.feedCurrentPointer(false);
    sim.exec().advance(1s);
    EXPECT_TRUE(tracker.magnificationActive);
    EXPECT_EQ(tracker.hitRect(), QRectF(0, 76, 560, 124));
    EXPECT_FALSE(tracker.remappedPressLocation({248, 90}));  // no content rect yet
    tracker.dockContentRect = QRectF(0, 100, 552, 100);
    const auto mapped = tracker.remappedPressLocation({248, 90});
    ASSERT_TRUE(mapped);
    EXPECT_NEAR(mapped->y(), 200 - 110 / 1.5, 1e-6);
    EXPECT_NEAR(mapped->x(), 248, 1e-6);
    // At rest again the rectangle shrinks back.
    m.releaseToRest();
    sim.exec().advance(2s);
    EXPECT_FALSE(tracker.magnificationActive);
    EXPECT_EQ(tracker.hitRect(), tracker.baseHitRect);
}

TEST_F(TrackedDock, AReconcileEndsHoverOutsideAndOnlyNotesThePointerInside) {
    latch();
    moveTo({100, 150});
    tracker.reconcileHover();
    EXPECT_EQ(hoverEnds, 0);
    EXPECT_FALSE(m.state().contentPosition());  // noted, not magnified
    moveTo({100, 20});
    tracker.reconcileHover();
    EXPECT_EQ(hoverEnds, 1);
    EXPECT_FALSE(tracker.hoverLatched);
    tracker.reconcileHover();
    EXPECT_EQ(hoverEnds, 1);
}

TEST_F(TrackedDock, SpaceChangesReconcileAtOnceAndOnceMoreWhenSettled) {
    moveTo({100, 150});
    for (int i = 0; i < 3; ++i) {
        tracker.handleSpaceChange();
        sim.exec().advance(200ms);
    }
    latch();
    moveTo({100, 20});
    sim.exec().advance(400ms);
    EXPECT_EQ(hoverEnds, 0);
    sim.exec().advance(150ms);  // 0.7 s after the last change
    EXPECT_EQ(hoverEnds, 1);
    latch();
    sim.exec().advance(2s);
    EXPECT_EQ(hoverEnds, 0);
}

TEST_F(TrackedDock, ASwitchOfDesktopSpaceIsNoticedOnceTheViewIsShown) {
    tracker.show();
    platform::Platform::current().ownWindows().setFrame(&tracker, QRectF(0, 0, 560, 200));
    frame = platform::Platform::current().ownWindows().frame(&tracker);
    facade->startTracking();
    sim.exec().advance(3s);
    latch();
    moveTo({100, 20});
    auto spaces = sim.desktop().spaces();
    ASSERT_FALSE(spaces.isEmpty());
    spaces[0].spaces.append({.id = 90, .uuid = {}, .type = 0});
    sim.desktop().setSpaces(spaces);
    ASSERT_TRUE(sim.desktop().switchToSpace(90));
    sim.exec().advance(100ms);
    EXPECT_EQ(hoverEnds, 1);
    facade->stopTracking();
}

TEST_F(TrackedDock, ALeaveOverTheDockCountsOnlyWhenAPanelIsShown) {
    bool panelShown = false;
    tracker.isPanelShown = [&] { return panelShown; };
    const auto hoverAt = [&](QPointF p) {
        moveTo(p);
        pointer::move(tracker, p);
    };
    hoverAt({100, 150});
    hoverEnds = 0;
    pointer::leave(tracker);
    EXPECT_EQ(hoverEnds, 0);
    panelShown = true;
    pointer::leave(tracker);
    EXPECT_EQ(hoverEnds, 1);
    panelShown = false;
    hoverAt({100, 150});
    moveTo({100, 20});  // really gone
    pointer::leave(tracker);
    EXPECT_EQ(hoverEnds, 2);
}

// Without a compositor the window is cut to what it draws and hears of the pointer only inside
// it: the pointer can leave the window's events while still over the dock. With the
// magnification at rest no frame runs that would look for it.
struct ShapedDock : TrackedDock {
    const QPointF icon{24 + 56 * 4, 190};

    void SetUp() override {
        TrackedDock::SetUp();
        m.setFrameClockFactory([](const QString&, std::function<void()>) -> std::unique_ptr<FrameClock> { return nullptr; });
        // As Qt marks the view the pointer entered.
        tracker.setAttribute(Qt::WA_UnderMouse);
        moveTo(icon);
        pointer::move(tracker, icon);
        ASSERT_TRUE(m.state().contentPosition());
        hoverEnds = 0;
    }
    void leaveAt(QPointF p) {
        moveTo(p);
        tracker.setAttribute(Qt::WA_UnderMouse, false);
        pointer::leave(tracker);
    }
};

TEST_F(ShapedDock, APointerThatLeftTheWindowsEventsOverTheDockIsFollowedUntilItHasGone) {
    leaveAt({icon.x(), 110});
    sim.exec().advance(500ms);
    EXPECT_EQ(hoverEnds, 0) << "still over the dock";
    EXPECT_TRUE(m.state().contentPosition());
    moveTo({icon.x(), 20});  // gone, no event
    sim.exec().advance(500ms);
    EXPECT_EQ(hoverEnds, 1);
    EXPECT_FALSE(m.state().contentPosition()) << "the magnification is released";
}

TEST_F(ShapedDock, ALeaveOutsideTheWindowsShapeCountsAndTheMagnificationFollowsThePointerUntilItHasGone) {
    tracker.takesPointerAt = [](QPointF p) { return p.y() >= 150; };
    leaveAt({icon.x(), 120});
    EXPECT_EQ(hoverEnds, 1);
    sim.exec().advance(300ms);
    EXPECT_TRUE(m.state().contentPosition()) << "the pointer is still over the dock's frame";
    moveTo({icon.x(), 20});  // gone, no event
    sim.exec().advance(500ms);
    EXPECT_FALSE(m.state().contentPosition()) << "the magnification is released";
}

TEST_F(TrackedDock, TheFrameLoopNoticesAPointerThatLeftWithoutAnEvent) {
    moveTo({24 + 56 * 4, 190});
    tracker.feedCurrentPointer(false);
    latch();
    sim.exec().advance(100ms);
    moveTo({300, 5});  // gone, no event
    sim.exec().advance(100ms);
    EXPECT_LE(hoverEnds, 1);
    sim.exec().advance(250ms);
    EXPECT_EQ(hoverEnds, 1);
}

TEST_F(TrackedDock, TheTrackerAndCoordinatorForgetEachOtherWhenEitherGoes) {
    {
        WindowMouseTracker other;
        other.bindCoordinator(&m);
        EXPECT_EQ(m.mouseTracker(), &other);
    }
    EXPECT_EQ(m.mouseTracker(), nullptr);
    auto gone = std::make_unique<MagnificationCoordinator>();
    tracker.bindCoordinator(gone.get());
    gone.reset();
    EXPECT_EQ(tracker.coordinator(), nullptr);
    tracker.feedCurrentPointer(false);  // nothing to tell
}

// A frame marks the outline stale once per moved tile; a window cut to its drawing (or shown
// translucent) never reads it, so it is told once per pass and nothing is built until read.
TEST_F(TrackedDock, TheOutlineIsToldOncePerPassAndBuiltOnlyWhenRead) {
    int builds = 0, told = 0;
    tracker.setOpaqueOutlineSource([&] {
        ++builds;
        QPainterPath outline;
        outline.addRect(QRectF(10, 100, 40, 100 + builds));
        return outline;
    });
    QObject::connect(&tracker, &WindowMouseTracker::opaqueOutlineChanged, [&] { ++told; });
    for (int i = 0; i < 3; ++i) tracker.invalidateOpaqueOutline();
    sim.exec().advance(16ms);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(tracker.opaqueOutline().boundingRect(), QRectF(10, 100, 40, 101));
    EXPECT_EQ(tracker.opaqueOutline().boundingRect(), QRectF(10, 100, 40, 101));
    EXPECT_EQ(builds, 1);
    tracker.invalidateOpaqueOutline();
    sim.exec().advance(16ms);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(tracker.opaqueOutline().boundingRect(), QRectF(10, 100, 40, 102));
}

// Counts its paintings.
class CountedView : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::gray);
    }
};

// The strip is nearly transparent yet drawn, unless the window does without it.
TEST(EdgeGuardTest, TheStripIsDrawnFaintlyUnlessTheWindowDoesWithoutIt) {
    platform::test::SimScope sim;
    QWidget window;
    window.resize(300, 200);
    auto* tracker = new WindowMouseTracker(&window);
    tracker->setGeometry(window.rect());
    window.show();
    tracker->edgeGuardRect = QRectF(100, 150, 100, 50);
    tracker->refreshEdgeGuard();
    const auto stripAlpha = [&] {
        QImage drawn(tracker->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        tracker->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        return qAlpha(drawn.pixel(150, 175));
    };
    EXPECT_EQ(stripAlpha(), 1);
    tracker->setDrawsEdgeGuard(false);
    EXPECT_EQ(stripAlpha(), 0);
    tracker->setDrawsEdgeGuard(true);
    EXPECT_EQ(stripAlpha(), 1);
}

// The strip behind the dock follows the dock's length: it is drawn again where it was and is,
// not over the whole of a dock's wide window.
TEST(EdgeGuardTest, AMovedStripDrawsItsOldAndNewPlaceAlone) {
    platform::test::SimScope sim;
    QWidget window;
    window.resize(560, 200);
    auto* left = new CountedView(&window);
    left->setGeometry(102, 160, 10, 10);  // under the strip's old place only
    auto* far = new CountedView(&window);
    far->setGeometry(500, 10, 20, 20);
    auto* tracker = new WindowMouseTracker(&window);
    tracker->setGeometry(window.rect());
    window.show();
    tracker->edgeGuardRect = QRectF(100, 150, 200, 50);
    tracker->refreshEdgeGuard();
    varomint::test::shownPicture(window);
    const int leftPaints = left->paints, farPaints = far->paints;

    tracker->edgeGuardRect = QRectF(120, 150, 160, 50);
    tracker->refreshEdgeGuard();
    varomint::test::shownPicture(window);
    EXPECT_GT(left->paints, leftPaints) << "where the strip was is drawn again";
    EXPECT_EQ(far->paints, farPaints) << "the rest of the window is not";
}

}  // namespace
