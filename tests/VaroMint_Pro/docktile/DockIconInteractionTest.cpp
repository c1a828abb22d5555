#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QHash>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace varomint {
namespace {

using namespace std::chrono_literals;

// Tiles of one dock window on virtual time, with a pointer, tile frames on screen and a shared
// panel the test moves by hand.
struct DockTileTest : ::testing::Test {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    MagnificationCoordinator coordinator;
    QPointF pointer{0, 0};
    quint32 buttons = 0;
    QHash<QString, QRectF> frames;
    std::optional<QString> panelID;

    struct Tile {
        int activated = 0;
        int deactivated = 0;
        int longPresses = 0;
        int taps = 0;
        std::unique_ptr<DockIconInteraction> tile;
        DockIconInteraction* operator->() const { return tile.get(); }
        bool hovered() const { return tile->hoverState().isHovered(); }
    };

    DockIconEnvironment environment() {
        DockIconEnvironment env;
        env.screenFrame = [this](const QString& id) -> std::optional<QRectF> {
            if (!frames.contains(id)) return std::nullopt;
            return frames.value(id);
        };
        env.pointer = {[this] { return pointer; }, [this] { return buttons; }};
        env.displayedPanelID = [this] { return panelID; };
        env.suppression = &suppression;
        return env;
    }

    template <typename Tweak>
    std::unique_ptr<Tile> make(const QString& id, Tweak tweak) {
        auto t = std::make_unique<Tile>();
        auto* raw = t.get();
        DockIconInputs in;
        in.id = id;
        in.magnificationCoordinator = &coordinator;
        in.onTap = [raw] { ++raw->taps; };
        in.onHoverActivated = [raw] { ++raw->activated; };
        in.onHoverDeactivated = [raw] { ++raw->deactivated; };
        tweak(in, raw);
        t->tile = std::make_unique<DockIconInteraction>(std::move(in), environment());
        return t;
    }
    std::unique_ptr<Tile> make(const QString& id) {
        return make(id, [](DockIconInputs&, Tile*) {});
    }
    // Hover activation with the default 0.3 s delay.
    std::unique_ptr<Tile> activating(const QString& id, bool instantWithPanel = false) {
        return make(id, [instantWithPanel](DockIconInputs& in, Tile* t) {
            in.hoverToActivate = true;
            in.instantHoverWhenPanelOpen = instantWithPanel;
            in.onLongPress = [t] { ++t->longPresses; };
        });
    }

    void advance(platform::Duration d) { sim.exec().advance(d); }
    void setSpeed(double speed) { Defaults(sim.platform().defaults().standard()).set(SettingsKeys::globalAnimationSpeed(), speed); }
    void scroll() { suppression.noteScroll(10); }
};

TEST_F(DockTileTest, ZeroCommitDelayHoversAtOnceAndLeavesAfterTheGrace) {
    auto a = make("a");
    (*a)->handleHover(true);
    EXPECT_TRUE(a->hovered());
    EXPECT_EQ(a->activated, 1);

    (*a)->handleHover(false);
    advance(50ms);
    (*a)->handleHover(true);  // back within 0.06 s: the hover stays, with no new activation
    advance(1s);
    EXPECT_TRUE(a->hovered());
    EXPECT_EQ(a->activated, 1);
    EXPECT_EQ(a->deactivated, 0);

    (*a)->handleHover(false);
    advance(59ms);
    EXPECT_TRUE(a->hovered());
    advance(1ms);
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(a->deactivated, 1);
}

TEST_F(DockTileTest, CommitDelayAndLeavingBeforeItFires) {
    auto a = make("a", [](DockIconInputs& in, Tile*) { in.hoverCommitDelay = 0.1; });
    (*a)->handleHover(true);
    advance(99ms);
    EXPECT_FALSE(a->hovered());
    advance(1ms);
    EXPECT_TRUE(a->hovered());

    auto b = make("b", [](DockIconInputs& in, Tile*) { in.hoverCommitDelay = 0.1; });
    (*b)->handleHover(true);
    advance(50ms);
    (*b)->handleHover(false);
    advance(1s);
    EXPECT_EQ(b->activated + b->deactivated, 0);
}

TEST_F(DockTileTest, AnEntryThatFiresWithThePointerOutsideIsAbandoned) {
    auto a = make("a", [](DockIconInputs& in, Tile*) { in.hoverCommitDelay = 0.1; });
    frames["a"] = QRectF(0, 0, 48, 48);
    pointer = {51.5, 20};  // inside the 4 pt slack
    EXPECT_TRUE((*a)->isPointerInside());
    pointer = {52.5, 20};
    (*a)->handleHover(true);
    advance(100ms);
    EXPECT_FALSE(a->hovered());
    EXPECT_FALSE((*a)->hoverSession().isActive());
    EXPECT_FALSE((*a)->hoverSession().isEntryPending());
}

TEST_F(DockTileTest, AFastSweepDelaysTheThirdEntryAndACrossedTileNeverHovers) {
    auto a = make("a");
    auto b = make("b");
    auto c = make("c");
    (*a)->handleHover(true);
    (*a)->handleHover(false);
    advance(40ms);
    (*b)->handleHover(true);  // two entries within 0.14 s: no sweep yet
    EXPECT_TRUE(b->hovered());
    (*b)->handleHover(false);
    advance(40ms);
    (*c)->handleHover(true);  // the third: at least 0.16 s
    EXPECT_FALSE(c->hovered());
    advance(100ms);
    (*c)->handleHover(false);
    advance(1s);
    EXPECT_EQ(c->activated, 0);

    // A fast cursor alone is a sweep, and a tile the pointer rests on still gets its hover.
    advance(1s);
    coordinator.smoothedCursorSpeed = 1200;
    auto d = make("d");
    (*d)->handleHover(true);
    advance(159ms);
    EXPECT_FALSE(d->hovered());
    advance(1ms);
    EXPECT_TRUE(d->hovered());
}

TEST_F(DockTileTest, TheHoverIntentCoordinatorIsAskedFirst) {
    MagnificationCoordinator intent;
    intent.smoothedCursorSpeed = 5000;
    auto a = make("a", [&](DockIconInputs& in, Tile*) { in.hoverIntentCoordinator = &intent; });
    (*a)->handleHover(true);
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(intent.recentHoverEntryTimes().size(), 1);
    EXPECT_TRUE(coordinator.recentHoverEntryTimes().empty());
    advance(160ms);
    EXPECT_TRUE(a->hovered());
}

TEST_F(DockTileTest, OneVisualHoverPerCoordinator) {
    auto a = make("a");
    auto b = make("b");
    (*a)->handleHover(true);
    (*a)->handleHover(false);  // exit pending
    advance(20ms);
    (*b)->handleHover(true);
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(a->deactivated, 1);
    EXPECT_TRUE(b->hovered());
    advance(1s);  // a's pending exit does nothing more
    EXPECT_EQ(a->deactivated, 1);
    EXPECT_TRUE(b->hovered());

    // Tiles of another coordinator keep their own hover.
    MagnificationCoordinator other;
    auto c = make("c", [&](DockIconInputs& in, Tile*) { in.magnificationCoordinator = &other; });
    (*c)->handleHover(true);
    EXPECT_TRUE(b->hovered());
    EXPECT_TRUE(c->hovered());
}

TEST_F(DockTileTest, LeavingTheDockRunsThePendingClear) {
    coordinator.enabled = true;
    auto a = make("a");
    (*a)->handleHover(true);
    coordinator.schedulePointerExit();
    advance(90ms);
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(a->deactivated, 1);
}

TEST_F(DockTileTest, WhileScrollingOnlyTheLastEnteredTileIsReplayedAndOnlyUnderThePointer) {
    auto a = make("a");
    auto b = make("b");
    scroll();
    (*a)->handleHover(true);
    (*a)->handleHover(false);
    (*b)->handleHover(true);
    advance(150ms);
    scroll();  // a later step moves the end
    advance(150ms);
    EXPECT_FALSE(a->hovered());
    EXPECT_FALSE(b->hovered());
    advance(10ms);
    EXPECT_FALSE(a->hovered());
    EXPECT_TRUE(b->hovered());
    EXPECT_EQ(a->activated, 0);
    EXPECT_EQ(b->activated, 1);

    // The pointer has left the replayed tile's frame: nothing is shown.
    auto c = make("c");
    frames["c"] = QRectF(0, 0, 48, 48);
    pointer = {200, 200};
    scroll();
    (*c)->handleHover(true);
    advance(200ms);
    EXPECT_FALSE(c->hovered());
}

TEST_F(DockTileTest, ALeaveWhileScrollingEndsTheHoverAtOnce) {
    auto a = activating("a");
    (*a)->handleHover(true);
    scroll();
    (*a)->handleHover(false);
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(a->deactivated, 1);
    EXPECT_FALSE((*a)->isHoverActivationPending());
    EXPECT_FALSE(coordinator.hasVisualHoverClear("a"));
}

// After a replayed entry the pointer leaving ends the hover like any other: no tile stays
// hovered with its tooltip until something else clears it.
TEST_F(DockTileTest, AReplayedHoverEndsWhenThePointerLeaves) {
    auto a = make("a");
    scroll();
    (*a)->handleHover(true);
    advance(200ms);
    ASSERT_TRUE(a->hovered());
    EXPECT_TRUE((*a)->hoverSession().isActive());

    (*a)->handleHover(false);
    advance(60ms);
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(a->deactivated, 1);
    EXPECT_FALSE(coordinator.hasVisualHoverClear("a"));
}

TEST_F(DockTileTest, HoverActivationWaitsItsDelayOrNoneWhileAPanelShows) {
    auto a = activating("a", true);
    (*a)->handleHover(true);
    advance(299ms);
    EXPECT_EQ(a->longPresses, 0);
    advance(1ms);
    EXPECT_EQ(a->longPresses, 1);
    EXPECT_TRUE((*a)->hoverActivated());
    advance(2s);
    EXPECT_EQ(a->longPresses, 1);  // once per hover

    panelID = QStringLiteral("elsewhere");
    auto b = activating("b", true);
    (*b)->handleHover(true);
    advance(0ms);
    EXPECT_EQ(b->longPresses, 1);

    panelID = QStringLiteral("c-actions");  // the panel already shows the tile's own content
    auto c = activating("c", true);
    (*c)->handleHover(true);
    advance(1s);
    EXPECT_EQ(c->longPresses, 0);

    // A panel of another tile whose id merely contains this one's does not count as its own.
    for (const char* shown : {"c-actionsx", "xc", "c-", "c-previews"}) {
        panelID = QString::fromLatin1(shown);
        auto other = activating("c", true);
        (*other)->handleHover(true);
        advance(1s);
        EXPECT_EQ(other->longPresses, 1) << shown;
    }
    panelID = QStringLiteral("c");
    auto own = activating("c", true);
    (*own)->handleHover(true);
    advance(1s);
    EXPECT_EQ(own->longPresses, 0);

    auto d = activating("d", false);  // without the instant rule the delay holds
    (*d)->handleHover(true);
    advance(299ms);
    EXPECT_EQ(d->longPresses, 0);
    advance(1ms);
    EXPECT_EQ(d->longPresses, 1);
}

TEST_F(DockTileTest, HoverActivationIsRefused) {
    auto none = make("none", [](DockIconInputs& in, Tile*) { in.hoverToActivate = true; });
    (*none)->handleHover(true);
    advance(1s);
    EXPECT_FALSE((*none)->hoverActivated());

    // A click during the hover cancels the pending activation for the rest of the hover.
    auto clicked = activating("clicked");
    (*clicked)->handleHover(true);
    advance(100ms);
    (*clicked)->handleTap();
    advance(2s);
    EXPECT_EQ(clicked->taps, 1);
    EXPECT_EQ(clicked->longPresses, 0);
    (*clicked)->handleHover(false);
    advance(60ms);
    (*clicked)->handleHover(true);
    advance(300ms);
    EXPECT_EQ(clicked->longPresses, 1);

    buttons = 1;
    auto held = activating("held");
    (*held)->handleHover(true);
    advance(1s);
    EXPECT_EQ(held->longPresses, 0);
    buttons = 0;

    auto outside = activating("outside");
    (*outside)->handleHover(true);
    frames["outside"] = QRectF(0, 0, 48, 48);
    pointer = {300, 300};
    advance(1s);
    EXPECT_EQ(outside->longPresses, 0);
}

TEST_F(DockTileTest, ScrollingOutOfViewEndsTheHoverOnce) {
    auto a = activating("a");
    (*a)->handleHover(true);
    (*a)->handleScrollVisibility(false);
    (*a)->handleScrollVisibility(false);
    EXPECT_FALSE(a->hovered());
    EXPECT_FALSE((*a)->isScrollVisible());
    EXPECT_EQ(a->deactivated, 1);
    advance(1s);
    EXPECT_EQ(a->longPresses, 0);
}

TEST_F(DockTileTest, WigglesAreSpacedAndHeldAfterAppearanceAndALaunchBounce) {
    auto a = make("a", [](DockIconInputs& in, Tile*) { in.state = DockIconState::running; });
    auto& tile = *a->tile;
    tile.appear();
    auto windows = [&](int count) {
        auto in = tile.inputs();
        in.windowCount = count;
        tile.setInputs(in);
    };
    windows(1);  // within 0.5 s of appearing
    EXPECT_EQ(tile.wiggleSession(), 0);
    advance(500ms);
    windows(2);
    EXPECT_EQ(tile.wiggleSession(), 1);
    advance(1900ms);
    windows(3);  // within 2 s of the last
    EXPECT_EQ(tile.wiggleSession(), 1);
    advance(100ms);
    windows(2);  // fewer windows never wiggle
    windows(3);
    EXPECT_EQ(tile.wiggleSession(), 2);

    // A launch bounce ends: no wiggle for 0.7 s, and the cooldown runs about 2.26 s.
    auto state = [&](DockIconState s) {
        auto in = tile.inputs();
        in.state = s;
        tile.setInputs(in);
    };
    advance(3s);
    state(DockIconState::launching);
    EXPECT_TRUE(tile.isLaunchBouncing());
    windows(4);  // launching never wiggles
    state(DockIconState::running);
    EXPECT_FALSE(tile.isLaunchBouncing());
    EXPECT_TRUE(tile.suppressWiggle());
    advance(700ms);
    EXPECT_FALSE(tile.suppressWiggle());
    advance(1500ms);
    windows(5);
    EXPECT_EQ(tile.wiggleSession(), 2);
    advance(100ms);
    windows(6);
    EXPECT_EQ(tile.wiggleSession(), 3);
}

TEST_F(DockTileTest, WithAnimationsOffNoWiggleOrQuitPulseButTheBounceStateFollows) {
    setSpeed(4);
    auto a = make("a", [](DockIconInputs& in, Tile*) { in.state = DockIconState::launching; });
    auto& tile = *a->tile;
    tile.appear();
    EXPECT_TRUE(tile.isLaunchBouncing());
    auto in = tile.inputs();
    in.state = DockIconState::running;
    tile.setInputs(in);
    EXPECT_FALSE(tile.isLaunchBouncing());
    advance(0ms);  // the wiggle hold is released at once
    EXPECT_FALSE(tile.suppressWiggle());
    in.windowCount = 2;
    tile.setInputs(in);
    in.state = DockIconState::idle;
    tile.setInputs(in);
    EXPECT_EQ(tile.wiggleSession(), 0);
    EXPECT_FALSE(tile.isQuitPulsing());
    EXPECT_DOUBLE_EQ(tile.quitPulseScale(), 1.0);
}

TEST_F(DockTileTest, QuittingPulsesTheTileAndTheCleanUpResetsIt) {
    auto a = make("a", [](DockIconInputs& in, Tile*) { in.state = DockIconState::focused; });
    auto& tile = *a->tile;
    tile.appear();
    auto in = tile.inputs();
    in.state = DockIconState::idle;
    tile.setInputs(in);
    EXPECT_TRUE(tile.isQuitPulsing());
    advance(140ms);
    EXPECT_NEAR(tile.quitPulseScale(), 0.9, 0.01);
    advance(1500ms);
    EXPECT_DOUBLE_EQ(tile.quitPulseScale(), 1.0);

    tile.playQuitPulse();
    advance(70ms);
    const double midway = tile.quitPulseScale();
    EXPECT_LT(midway, 1.0);
    tile.playQuitPulse();  // restarts from where it stands
    EXPECT_NEAR(tile.quitPulseScale(), midway, 1e-9);
    advance(70ms);
    tile.cleanUp();
    EXPECT_DOUBLE_EQ(tile.quitPulseScale(), 1.0);
    EXPECT_FALSE(tile.isQuitPulsing());
    advance(1s);
    EXPECT_DOUBLE_EQ(tile.quitPulseScale(), 1.0);
}

TEST_F(DockTileTest, DisappearingEndsTheHoverAndLeavesNothingPending) {
    auto a = activating("a");
    auto& tile = *a->tile;
    tile.appear();
    tile.handleHover(true);
    tile.triggerWiggle();
    ASSERT_TRUE(coordinator.hasVisualHoverClear("a"));
    ASSERT_TRUE(tile.isHoverActivationPending());
    tile.disappear();
    EXPECT_FALSE(a->hovered());
    EXPECT_EQ(a->deactivated, 1);
    EXPECT_FALSE(coordinator.hasVisualHoverClear("a"));
    EXPECT_FALSE(tile.isHoverActivationPending());
    EXPECT_FALSE(tile.hoverSession().isActive());
    EXPECT_DOUBLE_EQ(tile.wiggleCooldownUntil(), 0);
    advance(1s);
    EXPECT_EQ(a->longPresses, 0);

    auto b = make("b");
    b->tile->appear();
    scroll();
    (*b)->handleHover(true);
    b->tile->disappear();
    EXPECT_FALSE(suppression.hasDeferredResume(DockIconInteraction::kSuppressionScope));
}

// A tile that goes away with work still pending (a deferred entry, a pending activation, the
// coordinator's clear, a quit pulse, the wiggle hold) leaves no step that acts for it.
TEST_F(DockTileTest, NoDeferredStepOutlivesTheTile) {
    auto a = activating("a");
    int afterwards = 0;
    {
        auto in = (*a)->inputs();
        in.state = DockIconState::running;
        in.onHoverActivated = [&afterwards] { ++afterwards; };
        in.onHoverDeactivated = [&afterwards] { ++afterwards; };
        in.onLongPress = [&afterwards] { ++afterwards; };
        (*a)->setInputs(in);
    }
    (*a)->appear();
    (*a)->handleHover(true);
    (*a)->playQuitPulse();
    (*a)->stopLaunchBounce();
    auto b = make("b");
    scroll();
    (*b)->handleHover(true);
    ASSERT_EQ(afterwards, 1);
    a->tile.reset();
    b->tile.reset();

    EXPECT_FALSE(coordinator.hasVisualHoverClear("a"));
    EXPECT_FALSE(suppression.hasDeferredResume(DockIconInteraction::kSuppressionScope));
    auto c = make("c");
    (*c)->handleHover(true);  // would run a's clear, had it stayed with the coordinator
    advance(2s);
    EXPECT_EQ(afterwards, 1);
    EXPECT_EQ(b->activated, 0);
}

}  // namespace
}  // namespace varomint
