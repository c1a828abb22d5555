#include "VaroMint_Pro/previews/scroll/PreviewScrollActions.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using varomint::PreviewAction;
using varomint::PreviewScrollAction;
using varomint::PreviewScrollActions;
using varomint::ScrollWheelEvent;
using varomint::ScrollWheelTracker;
using varomint::WindowPreview;
using Phase = ScrollWheelEvent::Phase;

WindowPreview preview(qint64 windowId) {
    WindowPreview p;
    p.windowId = windowId;
    p.id = WindowPreview::makeID(QStringLiteral("com.example.app"), windowId);
    return p;
}

ScrollWheelEvent gesture(Phase phase, double dy = 0, double dx = 0, bool inverted = false) {
    return {.phase = phase, .scrollingDeltaX = dx, .scrollingDeltaY = dy, .isDirectionInvertedFromDevice = inverted};
}
ScrollWheelEvent momentum(double dy) {
    return {.momentumPhase = Phase::changed, .scrollingDeltaY = dy};
}
ScrollWheelEvent wheel(double dy, double dx = 0) { return {.scrollingDeltaX = dx, .scrollingDeltaY = dy}; }

class ScrollActionsTest : public ::testing::Test {
protected:
    ScrollActionsTest() {
        varomint::WindowPreviewPanelInputs inputs;
        inputs.sourcePreviews = QList<WindowPreview>{preview(11), preview(12)};
        inputs.configuration.cardWidth = 200;
        inputs.configuration.scrollUpAction = PreviewScrollAction::maximize;
        inputs.configuration.scrollDownAction = PreviewScrollAction::minimize;
        panel = std::make_unique<varomint::WindowPreviewPanelContent>(inputs, varomint::WindowPreviewPanelCallbacks{});
        panel->setHoveredPreviewId(preview(12).id);
        actions = std::make_unique<PreviewScrollActions>(*panel, [this](PreviewAction action, const WindowPreview& p) {
            performed.emplace_back(action, p.windowId);
        }, sim.platform());
    }

    // A trackpad swipe: began, `steps` changes of `dy` (and `dx`) each, ended; true when every
    // event was consumed.
    bool swipe(int steps, double dy, double dx = 0, bool inverted = false) {
        bool consumed = actions->handleScrollEvent(gesture(Phase::began, 0, 0, inverted));
        for (int i = 0; i < steps; ++i)
            consumed = actions->handleScrollEvent(gesture(Phase::changed, dy, dx, inverted)) && consumed;
        return actions->handleScrollEvent(gesture(Phase::ended, 0, 0, inverted)) && consumed;
    }

    platform::test::SimScope sim;
    std::unique_ptr<varomint::WindowPreviewPanelContent> panel;
    std::unique_ptr<PreviewScrollActions> actions;
    std::vector<std::pair<PreviewAction, qint64>> performed;
};

TEST_F(ScrollActionsTest, OneSwipePastTheThresholdFiresOnceAndItsMomentumIsSwallowed) {
    EXPECT_TRUE(swipe(4, 10));  // 40 points
    EXPECT_TRUE(performed.empty());
    EXPECT_TRUE(swipe(6, 10));  // 60 points
    EXPECT_EQ(performed, (std::vector<std::pair<PreviewAction, qint64>>{{PreviewAction::maximize, 12}}));
    EXPECT_TRUE(actions->handleScrollEvent(momentum(30)));
    EXPECT_EQ(performed.size(), 1u);
    // A second swipe within 0.3 s of the firing does nothing; after it, it fires again.
    sim.exec().advance(200ms);
    swipe(6, -10);
    EXPECT_EQ(performed.size(), 1u);
    sim.exec().advance(200ms);
    swipe(6, -10);
    ASSERT_EQ(performed.size(), 2u);
    EXPECT_EQ(performed.back().first, PreviewAction::minimize);
}

TEST_F(ScrollActionsTest, MomentumOfAGestureThatDidNotFirePassesOn) {
    swipe(2, 10);
    EXPECT_FALSE(actions->handleScrollEvent(momentum(10)));
}

TEST_F(ScrollActionsTest, AMostlyHorizontalSwipeFiresNothing) {
    swipe(6, 10, 12);
    EXPECT_TRUE(performed.empty());
}

TEST_F(ScrollActionsTest, WithNaturalScrollingFingersUpRunTheUpAction) {
    // Natural scrolling reports fingers moving up as negative deltas.
    swipe(6, -10, 0, true);
    ASSERT_EQ(performed.size(), 1u);
    EXPECT_EQ(performed[0].first, PreviewAction::maximize);
}

TEST_F(ScrollActionsTest, WheelSteps) {
    EXPECT_FALSE(actions->handleScrollEvent(wheel(0.05)));
    EXPECT_TRUE(performed.empty());
    EXPECT_TRUE(actions->handleScrollEvent(wheel(-1)));
    EXPECT_EQ(performed, (std::vector<std::pair<PreviewAction, qint64>>{{PreviewAction::minimize, 12}}));
    // The next step within 0.3 s is consumed but runs nothing.
    sim.exec().advance(100ms);
    EXPECT_TRUE(actions->handleScrollEvent(wheel(-1)));
    EXPECT_EQ(performed.size(), 1u);
}

TEST_F(ScrollActionsTest, AStepIsConsumedEvenWhenItsDirectionHasNoAction) {
    auto inputs = panel->inputs();
    inputs.configuration.scrollUpAction = PreviewScrollAction::none;
    panel->setInputs(inputs);
    EXPECT_TRUE(actions->handleScrollEvent(wheel(1)));
    EXPECT_TRUE(performed.empty());
}

TEST_F(ScrollActionsTest, TheKeyHoveredPreviewComesFirstAndNoHoverConsumesNothing) {
    *panel->state().keyHoveredPreviewId = preview(11).id;
    EXPECT_EQ(actions->scrollActionTarget()->windowId, 11);
    *panel->state().keyHoveredPreviewId = std::nullopt;
    panel->setHoveredPreviewId(std::nullopt);
    EXPECT_FALSE(actions->scrollActionTarget());
    EXPECT_FALSE(actions->handleScrollEvent(wheel(1)));
    EXPECT_FALSE(actions->handleScrollEvent(gesture(Phase::began)));
    EXPECT_TRUE(performed.empty());
}

TEST_F(ScrollActionsTest, WithBothActionsNoneNoTrackerIsInstalled) {
    auto inputs = panel->inputs();
    inputs.configuration.scrollUpAction = PreviewScrollAction::none;
    inputs.configuration.scrollDownAction = PreviewScrollAction::none;
    panel->setInputs(inputs);
    QWidget content;
    EXPECT_EQ(PreviewScrollActions::apply(*panel, &content, {}), nullptr);
    EXPECT_TRUE(content.findChildren<ScrollWheelTracker*>().isEmpty());
}

TEST_F(ScrollActionsTest, TheWrappedContentsWindowEventsReachTheActions) {
    QWidget content;
    content.resize(300, 200);
    auto* installed = PreviewScrollActions::apply(*panel, &content, [this](PreviewAction action, const WindowPreview& p) {
        performed.emplace_back(action, p.windowId);
    });
    ASSERT_NE(installed, nullptr);
    content.show();
    sim.processQtEvents();
    ASSERT_NE(content.windowHandle(), nullptr);
    QWheelEvent step(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    EXPECT_TRUE(QCoreApplication::sendEvent(content.windowHandle(), &step));
    EXPECT_EQ(performed, (std::vector<std::pair<PreviewAction, qint64>>{{PreviewAction::maximize, 12}}));
}

// The tracker's own rules, before the handler sees anything.
TEST(ScrollWheelTrackerTest, PassesOnlyVerticalGesturesTheirMomentumAndVerticalWheelSteps) {
    QWidget view;
    std::vector<ScrollWheelEvent> seen;
    ScrollWheelTracker tracker(&view, [&](const ScrollWheelEvent& event) {
        seen.push_back(event);
        return true;
    });
    // A horizontal start keeps the whole gesture, and its momentum, back.
    EXPECT_FALSE(tracker.handle(gesture(Phase::began, 1, 5)));
    EXPECT_FALSE(tracker.handle(gesture(Phase::changed, 20, 1)));
    EXPECT_FALSE(tracker.handle(gesture(Phase::ended)));
    EXPECT_FALSE(tracker.handle(momentum(5)));
    EXPECT_TRUE(seen.empty());
    // A gesture whose first movement is vertical passes until it ends, momentum included.
    EXPECT_TRUE(tracker.handle(gesture(Phase::began)));
    EXPECT_TRUE(tracker.handle(gesture(Phase::changed, 5, 1)));
    EXPECT_TRUE(tracker.handle(gesture(Phase::changed, 0, 9)));
    EXPECT_TRUE(tracker.handle(gesture(Phase::ended)));
    EXPECT_TRUE(tracker.handle(momentum(5)));
    EXPECT_EQ(seen.size(), 5u);
    // Wheel steps without a phase pass when vertical.
    EXPECT_TRUE(tracker.handle(wheel(1, 0.5)));
    EXPECT_FALSE(tracker.handle(wheel(0.5, 1)));
}

TEST(ScrollWheelEventTest, FromQtEvents) {
    const QWheelEvent trackpad(QPointF(), QPointF(), QPoint(3, -12), QPoint(24, -96), Qt::NoButton, Qt::NoModifier,
                               Qt::ScrollUpdate, true);
    const ScrollWheelEvent a = ScrollWheelEvent::from(trackpad);
    EXPECT_EQ(a.phase, Phase::changed);
    EXPECT_EQ(a.scrollingDeltaY, -12);
    EXPECT_EQ(a.scrollingDeltaX, 3);
    EXPECT_TRUE(a.isDirectionInvertedFromDevice);
    const QWheelEvent notch(QPointF(), QPointF(), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
    EXPECT_EQ(ScrollWheelEvent::from(notch).scrollingDeltaY, 2);
    EXPECT_EQ(ScrollWheelEvent::from(notch).phase, Phase::none);
    const QWheelEvent inertia(QPointF(), QPointF(), QPoint(0, 4), QPoint(0, 32), Qt::NoButton, Qt::NoModifier,
                              Qt::ScrollMomentum, false);
    EXPECT_EQ(ScrollWheelEvent::from(inertia).momentumPhase, Phase::changed);
}

}  // namespace
