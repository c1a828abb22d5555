#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockPressEffect.h"
#include "VaroMint_Pro/dock/icons/DockTile.h"
#include "VaroMint_Pro/dock/icons/TooltipAnchorRegistry.h"
#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

TEST(DockPressEffectTest, ShrinksAndDarkensWhilePressed) {
    using Look = DockPressEffect::Look;
    EXPECT_EQ(DockPressEffect::lookAt(0), (Look{1, 0}));
    EXPECT_EQ(DockPressEffect::lookAt(1), (Look{0.92, -0.03}));
    EXPECT_EQ(DockPressEffect::kSpring.response(), 0.15);
    EXPECT_EQ(DockPressEffect::kSpring.dampingFraction(), 0.6);
}

class DockTileTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    int taps = 0, middleClicks = 0;

    void advance(platform::Duration d) { sim.exec().advance(d); }
    DockTile::Fields fields() {
        return {.id = "orphan-42",
                .name = "Report.pdf",
                .appearance = {.iconSize = 48, .enableMagnification = true, .magnificationScale = 1.6},
                .insetRatio = 0.075,
                .longPressDelay = 0.5,
                .onTap = [this] { ++taps; }};
    }
};

TEST_F(DockTileTest, PressAnimatesOnItsSpringAndJumpsWithAnimationsOff) {
    DockPressEffect press;
    press.setPressed(true);
    advance(30ms);
    EXPECT_GT(press.progress(), 0.1);
    EXPECT_LT(press.progress(), 1);
    advance(1s);
    EXPECT_NEAR(press.look().scale, 0.92, 1e-3);
    press.setPressed(false);
    advance(1s);
    EXPECT_NEAR(press.look().scale, 1, 1e-3);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    press.setPressed(true);
    EXPECT_EQ(press.look(), (DockPressEffect::Look{0.92, -0.03}));
    EXPECT_FALSE(press.isAnimating());
}

TEST_F(DockTileTest, ContentInsetAndTooltipScale) {
    EXPECT_EQ(DockTile::contentRect(48, 0), QRectF(0, 0, 48, 48));
    const QRectF inset = DockTile::contentRect(48, 0.075);
    EXPECT_NEAR(inset.left(), 3.6, 1e-9);
    EXPECT_NEAR(inset.width(), 40.8, 1e-9);
    EXPECT_NEAR(inset.height(), 40.8, 1e-9);
    EXPECT_EQ(DockTile::tileScale(true, 1.6), 1.6);
    EXPECT_EQ(DockTile::tileScale(false, 1.6), 1);

    DockTile::Fields flat = fields();
    flat.appearance.enableMagnification = false;
    EXPECT_EQ(DockTile(flat).tooltipPreference().maxScale, 1);
}

TEST_F(DockTileTest, TooltipFollowsHoverWithoutDelay) {
    QWidget window;
    auto* tile = new DockTile(fields(), &window);
    tile->move(20, 6);
    int changes = 0;
    QObject::connect(tile, &DockTile::tooltipChanged, [&] { ++changes; });
    EXPECT_FALSE(tile->tooltip());
    for (int round = 0; round < 3; ++round) {
        pointer::enter(*tile, QPointF(5, 5));
        const std::optional<TooltipData> shown = tile->tooltip();
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, (TooltipData{.name = "Report.pdf",
                                       .isMagnified = true,
                                       .anchor = QRectF(20, 6, 48, 48),
                                       .iconSize = 48,
                                       .maxScale = 1.6,
                                       .animationStyle = TooltipAnimationStyle::dockEdge,
                                       .anchorId = "orphan-42"}));
        pointer::leave(*tile);
        EXPECT_FALSE(tile->tooltip());
    }
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(taps, 0);

    DockTile::Fields quiet = fields();
    quiet.showsTooltip = false;
    DockTile silent(quiet);
    pointer::enter(silent, QPointF(5, 5));
    EXPECT_TRUE(silent.hoverState().isHovered());
    EXPECT_FALSE(silent.tooltip());
}

TEST_F(DockTileTest, PublishesIntoTheDockWindowsTooltips) {
    QWidget window;
    TooltipAnchorRegistry registry;
    auto* first = new DockTile(fields(), &window);
    DockTile::Fields other = fields();
    other.id = "orphan-43";
    other.name = "Notes";
    auto* second = new DockTile(other, &window);
    second->move(60, 0);
    first->setTooltipRegistry(&registry, 0);
    second->setTooltipRegistry(&registry, 1);
    window.show();
    EXPECT_FALSE(registry.tooltip());
    pointer::enter(*second, QPointF(5, 5));
    ASSERT_TRUE(registry.tooltip());
    EXPECT_EQ(registry.tooltip()->anchorId, "orphan-43");
    second->move(70, 0);  // the anchor follows
    EXPECT_EQ(registry.tooltip()->anchor.left(), 70);
    pointer::enter(*first, QPointF(5, 5));  // earlier in view order
    EXPECT_EQ(registry.tooltip()->anchorId, "orphan-42");
    delete first;
    EXPECT_EQ(registry.tooltip()->anchorId, "orphan-43");
    pointer::leave(*second);
    EXPECT_FALSE(registry.tooltip());
}

TEST_F(DockTileTest, HidingAHoveredTileDropsItsTooltip) {
    QWidget window;
    auto* tile = new DockTile(fields(), &window);
    window.show();
    pointer::enter(*tile, QPointF(5, 5));
    ASSERT_TRUE(tile->tooltip());
    tile->hide();  // no leave event comes
    EXPECT_FALSE(tile->tooltip());
}

TEST_F(DockTileTest, HoldingLongerThanTheDelayStillTaps) {
    DockTile tile(fields());
    pointer::press(tile, {24, 24});
    EXPECT_TRUE(tile.isPressed());
    advance(1s);
    EXPECT_TRUE(tile.isPressed());
    EXPECT_NEAR(tile.pressEffect().look().scale, 0.92, 1e-3);  // for the whole hold
    pointer::release(tile, {24, 24});
    EXPECT_FALSE(tile.isPressed());
    EXPECT_EQ(taps, 1);
    advance(1s);
    EXPECT_NEAR(tile.pressEffect().look().scale, 1, 1e-3);
}

TEST_F(DockTileTest, DragAfterTheDelayDoesNotTap) {
    DockTile tile(fields());
    pointer::press(tile, {24, 24});
    advance(600ms);
    pointer::move(tile, {31, 24}, Qt::LeftButton);
    pointer::release(tile, {31, 24});
    EXPECT_EQ(taps, 0);
}

TEST_F(DockTileTest, MovesBeforeTheDelayStartItAgain) {
    DockTile tile(fields());
    pointer::press(tile, {24, 24});
    advance(200ms);
    pointer::move(tile, {27, 24}, Qt::LeftButton);  // more than 2 points: the delay starts again from here
    advance(300ms);
    pointer::move(tile, {32, 24}, Qt::LeftButton);  // 8 points from the press, but only 5 from the restart
    pointer::release(tile, {32, 24});
    EXPECT_EQ(taps, 1);
}

TEST_F(DockTileTest, MiddleClickRunsOnlyWhenSet) {
    DockTile plain(fields());
    pointer::press(plain, {24, 24}, Qt::MiddleButton);
    pointer::release(plain, {24, 24}, Qt::MiddleButton);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(plain.isPressed());

    DockTile::Fields closing = fields();
    closing.onMiddleClick = [this] { ++middleClicks; };
    DockTile tile(closing);
    pointer::press(tile, {24, 24}, Qt::MiddleButton);
    EXPECT_EQ(middleClicks, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(DockTileTest, ReportsItsFrameUnderItsId) {
    QWidget window;
    auto* tile = new DockTile(fields(), &window);
    tile->move(30, 4);
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockFrameRegistry registry(panels);
    tile->setFrameRegistry(&registry);
    EXPECT_EQ(registry.frame("orphan-42"), QRectF(30, 4, 48, 48));
}

TEST(DockLongPressModifierTest, LongPressFiresAfterTheDelayAndSwallowsTheTap) {
    platform::test::SimScope sim;
    int taps = 0, longPresses = 0;
    std::vector<bool> pressed;
    DockLongPressModifier press(0.3, [&] { ++taps; }, [&] { ++longPresses; }, [&](bool p) { pressed.push_back(p); });
    press.changed({0, 0});
    sim.exec().advance(200ms);
    press.changed({3, 0});  // starts the delay again
    sim.exec().advance(200ms);
    EXPECT_EQ(longPresses, 0);
    sim.exec().advance(150ms);
    EXPECT_EQ(longPresses, 1);
    EXPECT_TRUE(press.didLongPress());
    press.ended();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
}

}  // namespace
