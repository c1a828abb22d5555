#include "PanelTestSupport.h"

#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/panels/PanelPresentationEffect.h"
#include "VaroMint_Pro/panels/PanelPresentationState.h"

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

class PanelCoordinatorTest : public ::testing::Test, public PanelFixture {};

TEST_F(PanelCoordinatorTest, PresentStartsAtTheAnchorCentreAndSizesOnTheFirstReport) {
    coordinator.show(showAt(QStringLiteral("a")), content());
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("a"));
    EXPECT_TRUE(coordinator.window().isOrderedIn());
    EXPECT_EQ(coordinator.frame(), QRectF(720, 30, 0, 0));
    EXPECT_FALSE(coordinator.isUp());
    EXPECT_FALSE(coordinator.backgroundAttachment()->ordered());
    ASSERT_TRUE(coordinator.presentationState());
    EXPECT_FALSE(coordinator.presentationState()->isPresentationReady());
    // The content reports its size once the window is on screen; readiness follows a turn later.
    settle();
    EXPECT_EQ(coordinator.frame(), QRectF(570, 54, 300, 200));
    EXPECT_TRUE(coordinator.isUp());
    EXPECT_EQ(coordinator.backgroundAttachment()->backgroundWindow().frame(), coordinator.frame());
    EXPECT_TRUE(coordinator.backgroundAttachment()->ordered());
    EXPECT_TRUE(coordinator.presentationState()->isPresentationReady());
    // The background sits directly below the panel.
    const QList<QWidget*> order = sim.platform().ownWindows().orderedWindows();
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order[0], &coordinator.window());
    EXPECT_EQ(order[1], &coordinator.backgroundAttachment()->backgroundWindow());
}

TEST_F(PanelCoordinatorTest, PanelWindowsAreNonActivatingFloatingPanels) {
    coordinator.show(showAt(QStringLiteral("a")), content());
    const platform::WindowAttributes a = sim.platform().ownWindows().attributes(&coordinator.window());
    EXPECT_EQ(a.level, 25);
    EXPECT_EQ(a.collectionBehavior, 265u);
    EXPECT_EQ(a.styleMask, 0x8080u);
    EXPECT_TRUE(a.nonActivating);
    EXPECT_FALSE(a.hasShadow);
    EXPECT_FALSE(a.opaque);
    EXPECT_FALSE(sim.platform().ownWindows().isKey(&coordinator.window()));
    const platform::WindowAttributes b =
        sim.platform().ownWindows().attributes(&coordinator.backgroundAttachment()->backgroundWindow());
    EXPECT_FALSE(b.canBecomeKey);
    EXPECT_TRUE(b.ignoresMouseEvents);
}

TEST_F(PanelCoordinatorTest, AnimatedHideResetsAfterTheScaledDelay) {
    struct Case {
        double speed;
        std::chrono::milliseconds before, after;
    };
    for (const Case c : {Case{1, 239ms, 2ms}, Case{2, 119ms, 2ms}}) {
        SCOPED_TRACE(c.speed);
        setSpeed(c.speed);
        coordinator.show(showAt(QStringLiteral("a")), content());
        settle();
        coordinator.hide(true);
        EXPECT_FALSE(coordinator.currentlyDisplayedID());
        EXPECT_TRUE(coordinator.presentationState()->dismissing());
        EXPECT_TRUE(coordinator.window().isOrderedIn());  // the exit animation plays
        sim.exec().advance(c.before);
        EXPECT_TRUE(coordinator.window().isOrderedIn());
        sim.exec().advance(c.after);
        EXPECT_FALSE(coordinator.window().isOrderedIn());
        EXPECT_FALSE(coordinator.presentationState());
        settle();
    }
    // From 3.99 up the reset still waits for the next turn, without delay.
    setSpeed(4);
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    coordinator.hide(true);
    EXPECT_TRUE(coordinator.window().isOrderedIn());
    sim.exec().runUntilIdle();
    EXPECT_FALSE(coordinator.window().isOrderedIn());
}

TEST_F(PanelCoordinatorTest, HidingWithoutAnAnimatingPresentationResetsAtOnce) {
    setStyle(PanelPresentationStyle::instant);
    coordinator.show(showAt(QStringLiteral("a")), content());
    coordinator.hide(true);
    EXPECT_FALSE(coordinator.window().isOrderedIn());
    EXPECT_FALSE(coordinator.hasPendingDismissal());

    setStyle(PanelPresentationStyle::scale);
    auto request = showAt(QStringLiteral("b"));
    request.animated = false;
    coordinator.show(request, content());
    coordinator.hide(true);
    EXPECT_FALSE(coordinator.window().isOrderedIn());
}

TEST_F(PanelCoordinatorTest, OnDismissRunsAtMostOnce) {
    int dismissed = 0;
    auto request = showAt(QStringLiteral("a"));
    request.onDismiss = [&] { ++dismissed; };
    coordinator.show(request, content());
    coordinator.hide(false);
    coordinator.hide(false);
    EXPECT_EQ(dismissed, 1);

    coordinator.show(request, content());
    coordinator.hide(false, true);  // skipped
    EXPECT_EQ(dismissed, 1);

    // Presenting the same id over a panel that is not up drops the callback unrun.
    coordinator.present(request, content());
    coordinator.window().setFrame({0, 0, 0, 0});
    coordinator.show(request, content());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PanelCoordinatorTest, ShowingTheIdThatIsUpChangesNothing) {
    int dismissed = 0;
    auto first = showAt(QStringLiteral("a"));
    coordinator.show(first, content());
    settle();
    QWidget* hosting = coordinator.hostingController();
    auto again = showAt(QStringLiteral("a"), {100, 10, 40, 40});
    again.onDismiss = [&] { ++dismissed; };
    coordinator.show(again, content());
    EXPECT_EQ(coordinator.hostingController(), hosting);
    EXPECT_EQ(coordinator.currentAnchorRect(), QRectF(700, 10, 40, 40));
    coordinator.hide(false);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(PanelCoordinatorTest, ReplacesAtOnceAtTheSameAnchorKeyOrCentre) {
    struct Case {
        const char* what;
        std::optional<QString> key;
        QRectF anchor;
        bool freePositioner;
    };
    const Case cases[] = {
        {"same key", QStringLiteral("a"), {300, 10, 40, 40}, false},
        {"centre within a point", QStringLiteral("other"), {700.5, 10.5, 40, 40}, false},
        {"free positioner", QStringLiteral("other"), {100, 10, 40, 40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int dismissed = 0;
        auto first = showAt(QStringLiteral("a"));
        first.onDismiss = [&] { ++dismissed; };
        coordinator.show(first, content());
        auto second = showAt(QStringLiteral("a-actions"), c.anchor);
        second.anchorFrameKey = c.key;
        if (c.freePositioner) {
            second.freePositioner = [](QSizeF size, const platform::Screen&) { return QRectF({40, 40}, size); };
        }
        coordinator.show(second, content());
        settle();
        EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("a-actions"));
        EXPECT_EQ(dismissed, 1);
        EXPECT_FALSE(coordinator.hasPendingMorph());
        if (c.freePositioner) {
            EXPECT_EQ(coordinator.frame(), QRectF(40, 40, 300, 200));
        }
        coordinator.hide(false);
        settle();
    }
}

TEST_F(PanelCoordinatorTest, MorphsToAnotherAnchorAfterTheDelay) {
    struct Case {
        const char* what;
        PanelAnchorPosition position;
        QRectF next;
        UnitPoint exit, entry;
    };
    const Case cases[] = {
        {"bottom, to the right", PanelAnchorPosition::bottom, {900, 10, 40, 40}, UnitPoint::trailing(), UnitPoint::leading()},
        {"bottom, to the left", PanelAnchorPosition::bottom, {300, 10, 40, 40}, UnitPoint::leading(), UnitPoint::trailing()},
        {"bottom, same x", PanelAnchorPosition::bottom, {700, 300, 40, 40}, UnitPoint::leading(), UnitPoint::trailing()},
        {"left, higher", PanelAnchorPosition::left, {10, 600, 40, 40}, UnitPoint::top(), UnitPoint::bottom()},
        {"left, lower", PanelAnchorPosition::left, {10, 100, 40, 40}, UnitPoint::bottom(), UnitPoint::top()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int dismissed = 0, haptics = 0;
        coordinator.setHapticPlayer([&] { ++haptics; });
        auto first = showAt(QStringLiteral("a"), c.position == PanelAnchorPosition::left ? QRectF(10, 400, 40, 40)
                                                                                         : QRectF(700, 10, 40, 40));
        first.anchorPosition = c.position;
        first.onDismiss = [&] { ++dismissed; };
        coordinator.show(first, content());
        settle();
        PanelPresentationState* old = coordinator.presentationState();
        auto second = showAt(QStringLiteral("b"), c.next);
        second.anchorPosition = c.position;
        second.playsHaptic = true;
        coordinator.show(second, content());
        // The old content leaves toward the exit point; nothing else changes yet.
        EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("a"));
        EXPECT_EQ(old->morphAnchor(), c.exit);
        EXPECT_TRUE(old->dismissing());
        EXPECT_EQ(haptics, 0);
        sim.exec().advance(79ms);
        EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("a"));
        sim.exec().advance(2ms);
        EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("b"));
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(haptics, 1);
        // The new content grows from the entry point.
        EXPECT_EQ(coordinator.hostingController()->presentationEffect()->currentValues().anchor, c.entry);
        coordinator.hide(false);
        settle();
    }
}

TEST_F(PanelCoordinatorTest, QuickShowsPresentOnlyTheLastContent) {
    int firstDismissed = 0;
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    auto b = showAt(QStringLiteral("b"), {900, 10, 40, 40});
    b.onDismiss = [&] { ++firstDismissed; };
    coordinator.show(b, content());
    sim.exec().advance(50ms);
    coordinator.show(showAt(QStringLiteral("c"), {1100, 10, 40, 40}), content());
    sim.exec().advance(79ms);
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("a"));
    sim.exec().advance(2ms);
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("c"));
    EXPECT_EQ(firstDismissed, 0);  // never presented
}

TEST_F(PanelCoordinatorTest, AnAnimatedHideCancelsAPendingMorph) {
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    coordinator.show(showAt(QStringLiteral("b"), {900, 10, 40, 40}), content());
    ASSERT_TRUE(coordinator.hasPendingMorph());
    coordinator.hide(true);
    EXPECT_FALSE(coordinator.hasPendingMorph());
    sim.exec().advance(500ms);
    EXPECT_FALSE(coordinator.currentlyDisplayedID());
    EXPECT_FALSE(coordinator.window().isOrderedIn());
}

TEST_F(PanelCoordinatorTest, AShowDuringAnAnimatedHideResetsAndPresentsAtOnce) {
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    coordinator.hide(true);
    coordinator.show(showAt(QStringLiteral("b"), {900, 10, 40, 40}), content());
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("b"));
    sim.exec().advance(500ms);  // the pending reset of the hide never runs
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("b"));
    EXPECT_TRUE(coordinator.window().isOrderedIn());
}

// The journal shows the order of the outward effects and their virtual times.
TEST_F(PanelCoordinatorTest, PresentHideAndMorphOrderOnVirtualTime) {
    sim.journal().clear();
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    coordinator.show(showAt(QStringLiteral("b"), {900, 10, 40, 40}), content());
    sim.exec().advance(100ms);
    coordinator.hide(true);
    sim.exec().advance(300ms);
    QStringList got;
    for (const auto& e : sim.journal().entries()) {
        if (!e.kind.startsWith(QStringLiteral("ownWindows.order"))) continue;
        got.append(QStringLiteral("%1 %2 %3")
                       .arg(std::chrono::duration_cast<std::chrono::milliseconds>(e.at).count())
                       .arg(e.kind.mid(QStringLiteral("ownWindows.").size()))
                       .arg(e.fields.value(QStringLiteral("window")).toString().value_or(QString())));
    }
    EXPECT_EQ(got, (QStringList{
                       // the panel comes on screen, its background below it once the content
                       // has a size: never ordered front, where it would cover the panel
                       QStringLiteral("0 orderFront PanelCoordinator"),
                       QStringLiteral("0 orderBelow PanelBackgroundWindow"),
                       // the morph: the old panel goes and the new one comes at 80 ms
                       QStringLiteral("80 orderOut PanelBackgroundWindow"),
                       QStringLiteral("80 orderOut PanelCoordinator"),
                       QStringLiteral("80 orderFront PanelCoordinator"),
                       QStringLiteral("80 orderBelow PanelBackgroundWindow"),
                       // the animated hide at 100 ms resets 240 ms later
                       QStringLiteral("340 orderOut PanelBackgroundWindow"),
                       QStringLiteral("340 orderOut PanelCoordinator"),
                   }));
}

class FakeExpansion : public PanelExpansionController {
public:
    QUuid beginPopover() override {
        calls.append(QStringLiteral("begin"));
        return QUuid::createUuid();
    }
    void endPopover(const QUuid&) override { calls.append(QStringLiteral("end")); }
    void holdPopoverGrace(double seconds) override { calls.append(QStringLiteral("grace %1").arg(seconds)); }
    QStringList calls;
};

TEST_F(PanelCoordinatorTest, RegistersTheOpenPanelWithTheDockTier) {
    FakeExpansion expansion;
    auto request = showAt(QStringLiteral("a"));
    request.expansionController = &expansion;
    coordinator.show(request, content());
    EXPECT_TRUE(coordinator.popoverRegistrationID());
    coordinator.hide(false);
    EXPECT_EQ(expansion.calls, (QStringList{QStringLiteral("begin"), QStringLiteral("grace 0.3"), QStringLiteral("end")}));
    EXPECT_FALSE(coordinator.popoverRegistrationID());

    coordinator.show(showAt(QStringLiteral("b")), content());
    EXPECT_FALSE(coordinator.popoverRegistrationID());
}

TEST_F(PanelCoordinatorTest, LaterSizeReportsResizeOnlyBeyondAPointAndAnimateAfterTheEntry) {
    auto owned = std::make_unique<FixedContent>(QSize(300, 200));
    FixedContent* c = owned.get();
    coordinator.show(showAt(QStringLiteral("a")), std::move(owned));
    settle();
    sim.exec().advance(400ms);  // the entry effect has run
    ASSERT_TRUE(coordinator.presentationState()->acceptsAnchorAnimations());
    coordinator.updateContentSize(PanelAnchorPosition::bottom, 301, 200);
    EXPECT_EQ(coordinator.targetContentSize(), QSizeF(300, 200));
    c->setWanted(QSize(400, 250));
    sim.processQtEvents();
    EXPECT_EQ(coordinator.targetContentSize(), QSizeF(400, 250));
    EXPECT_TRUE(coordinator.window().isAnimatingFrame());
    sim.exec().advance(400ms);
    EXPECT_EQ(coordinator.frame(), QRectF(520, 54, 400, 250));
}

TEST_F(PanelCoordinatorTest, AnchorMovesFollowThePlacementThreshold) {
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    const QRectF before = coordinator.frame();
    coordinator.updateAnchorRect({700.4, 10, 40, 40});
    EXPECT_EQ(coordinator.frame(), before);
    coordinator.updateAnchorRect({800, 10, 40, 40});
    sim.exec().advance(400ms);
    EXPECT_EQ(coordinator.frame(), QRectF(670, 54, 300, 200));
}

}  // namespace
