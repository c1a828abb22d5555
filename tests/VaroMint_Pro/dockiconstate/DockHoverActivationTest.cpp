#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockHoverActivation.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace varomint {
namespace {

using namespace std::chrono_literals;

// One dock control with the settings gear's delays (0.035 s in, 0.06 s out), on virtual time.
struct HoverActivationTest : ::testing::Test {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;

    struct Element {
        DockIconHoverState state;
        int activations = 0;
        int deactivations = 0;
        std::unique_ptr<DockHoverActivation> activation;
    };

    std::unique_ptr<Element> make(const QString& scope, const QString& key) {
        auto element = std::make_unique<Element>();
        auto* e = element.get();
        element->activation = std::make_unique<DockHoverActivation>(
            &e->state, DockHoverActivation::Config{scope, key, 0.035, 0.06}, [e] { ++e->activations; },
            [e] { ++e->deactivations; }, suppression);
        return element;
    }

    std::unique_ptr<Element> gear = make("settingsButtonHover", "gear");

    void scroll() { suppression.noteScroll(10); }
    void advance(platform::Duration d) { sim.exec().advance(d); }
};

TEST_F(HoverActivationTest, ActivatesAfterTheEnterDelayAndNotOnAPassThrough) {
    gear->activation->handleHover(true);
    advance(34ms);
    EXPECT_FALSE(gear->state.isHovered());
    advance(1ms);
    EXPECT_TRUE(gear->state.isHovered());
    EXPECT_EQ(gear->activations, 1);

    auto other = make("settingsButtonHover", "other");
    other->activation->handleHover(true);
    advance(20ms);
    other->activation->handleHover(false);
    advance(1s);
    EXPECT_FALSE(other->state.isHovered());
    EXPECT_EQ(other->activations + other->deactivations, 0);
}

TEST_F(HoverActivationTest, LeavingAndComingBackWithinTheExitDelayKeepsTheHover) {
    gear->activation->handleHover(true);
    advance(35ms);
    gear->activation->handleHover(false);
    advance(50ms);
    gear->activation->handleHover(true);
    advance(1s);
    EXPECT_TRUE(gear->state.isHovered());
    EXPECT_EQ(gear->activations, 1);
    EXPECT_EQ(gear->deactivations, 0);

    gear->activation->handleHover(false);
    advance(59ms);
    EXPECT_TRUE(gear->state.isHovered());
    advance(1ms);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->deactivations, 1);
}

TEST_F(HoverActivationTest, AnEntryDuringScrollingIsDeferredAndReplayedWithoutDelay) {
    scroll();
    gear->activation->handleHover(true);
    advance(100ms);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_FALSE(gear->activation->session().isEntryPending());
    advance(59ms);
    EXPECT_FALSE(gear->state.isHovered());
    advance(1ms);  // 0.16 s after the scroll: the flush replays the entry at once
    EXPECT_TRUE(gear->state.isHovered());
    EXPECT_EQ(gear->activations, 1);
}

TEST_F(HoverActivationTest, ScrollingOnDefersTheReplay) {
    scroll();
    gear->activation->handleHover(true);
    advance(100ms);
    scroll();  // 0.06 s before the deadline: raised to 0.26 s
    advance(100ms);
    EXPECT_FALSE(gear->state.isHovered());
    advance(60ms);
    EXPECT_TRUE(gear->state.isHovered());
}

// Once a replayed entry has activated the element, its session is active: the next leave ends
// the hover after the exit delay instead of leaving the element hovered for good.
TEST_F(HoverActivationTest, ALeaveAfterAReplayedEntryEndsTheHover) {
    scroll();
    gear->activation->handleHover(true);
    advance(200ms);
    ASSERT_TRUE(gear->state.isHovered());
    EXPECT_TRUE(gear->activation->session().isActive());

    gear->activation->handleHover(false);
    advance(60ms);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->deactivations, 1);
}

TEST_F(HoverActivationTest, EnteringAndLeavingDuringScrollingActivatesNothing) {
    scroll();
    gear->activation->handleHover(true);
    gear->activation->handleHover(false);
    EXPECT_FALSE(suppression.hasDeferredResume("settingsButtonHover"));
    advance(1s);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->activations + gear->deactivations, 0);
}

TEST_F(HoverActivationTest, LeavingDuringScrollingEndsAnActiveHoverAtOnce) {
    gear->activation->handleHover(true);
    advance(35ms);
    gear->activation->handleHover(false);  // exit pending
    scroll();
    gear->activation->handleHover(true);  // deferred, the exit stays pending
    gear->activation->handleHover(false);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->deactivations, 1);
    EXPECT_FALSE(gear->activation->session().isActive());
    advance(1s);
    EXPECT_EQ(gear->activations, 1);
    EXPECT_EQ(gear->deactivations, 1);
}

TEST_F(HoverActivationTest, OnlyTheLaterOfTwoElementsOfOneScopeActivatesAfterScrolling) {
    auto control = make("settingsButtonHover", "control");
    scroll();
    gear->activation->handleHover(true);
    control->activation->handleHover(true);
    advance(1s);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_TRUE(control->state.isHovered());
}

TEST_F(HoverActivationTest, ALeaveCancelsAnEntryDeferredInAnEarlierScroll) {
    scroll();
    gear->activation->handleHover(true);
    sim.clock().advance(200ms);  // scrolling is over, the flush has not run yet
    ASSERT_FALSE(suppression.isSuppressed());
    gear->activation->handleHover(false);
    advance(1s);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->activations + gear->deactivations, 0);
}

TEST_F(HoverActivationTest, SmallMovesDoNotSuppressHover) {
    suppression.noteScroll(0.5);
    suppression.noteScroll(-0.4);
    EXPECT_FALSE(suppression.isSuppressed());
    gear->activation->handleHover(true);
    advance(35ms);
    EXPECT_TRUE(gear->state.isHovered());
}

TEST_F(HoverActivationTest, DisappearingReportsTheDeactivationOnlyWhenHovered) {
    gear->activation->handleHover(true);
    advance(35ms);
    gear->activation->disappear();
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->deactivations, 1);

    auto idle = make("settingsButtonHover", "idle");
    idle->activation->disappear();
    EXPECT_EQ(idle->deactivations, 0);
}

TEST_F(HoverActivationTest, AnElementThatGoesAwayLeavesNoHoverStepBehind) {
    auto pending = make("pagedDockControl.pager", "pager");
    pending->activation->handleHover(true);  // entry pending
    scroll();
    gear->activation->handleHover(true);  // deferred
    ASSERT_TRUE(suppression.hasDeferredResume("settingsButtonHover"));
    gear->activation.reset();
    pending->activation.reset();
    EXPECT_FALSE(suppression.hasDeferredResume("settingsButtonHover"));
    advance(1s);
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_FALSE(pending->state.isHovered());
    EXPECT_EQ(gear->activations + pending->activations, 0);
}

TEST_F(HoverActivationTest, FollowsAWidgetsEnterLeaveAndHide) {
    QWidget content;
    gear->activation->attach(&content);
    content.show();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&content, &enter);
    advance(35ms);
    EXPECT_TRUE(gear->state.isHovered());
    content.hide();
    EXPECT_FALSE(gear->state.isHovered());
    EXPECT_EQ(gear->deactivations, 1);
}

TEST_F(HoverActivationTest, SettingTheHoverFlagToItsValueNotifiesNoOne) {
    int changes = 0;
    QObject::connect(&gear->state, &DockIconHoverState::isHoveredChanged, [&] { ++changes; });
    gear->state.setHovered(false);
    gear->state.setHovered(true);
    gear->state.setHovered(true);
    EXPECT_EQ(changes, 1);
}

TEST(DockHoverActivationConfig, GearAndPagedControlUseTheirScopesAndDelays) {
    const auto gear = DockHoverActivation::Config::settingsButton("gear-1");
    EXPECT_EQ(gear.suppressionScope, "settingsButtonHover");
    EXPECT_EQ(gear.suppressionKey, "gear-1");
    const auto paged = DockHoverActivation::Config::pagedDockControl("pager");
    EXPECT_EQ(paged.suppressionScope, "pagedDockControl.pager");
    EXPECT_EQ(paged.suppressionKey, "pager");
    for (const auto& c : {gear, paged}) {
        EXPECT_EQ(c.enterDelay, 0.035);
        EXPECT_EQ(c.exitDelay, 0.06);
    }
}

}  // namespace
}  // namespace varomint
