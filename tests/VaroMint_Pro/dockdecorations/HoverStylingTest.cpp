#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockHoverIconStyle.h"
#include "VaroMint_Pro/dock/icons/DockHoverTooltipAnchor.h"
#include "VaroMint_Pro/dock/icons/DockHoverVisibility.h"
#include "VaroMint_Pro/dock/icons/HoverActionIconOverlay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numbers>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

TEST(DockHoverIconStyleTest, TurnsAndRecoloursWhileHoveredOrActive) {
    const QColor normal(0, 0, 0, 204), accent(0, 122, 255);
    struct Row {
        bool isActive;
        double degrees;
        bool hovered;
        double radians;
        QColor color;
    };
    const Row rows[] = {
        {false, 90, false, 0, normal},
        {false, 90, true, std::numbers::pi / 2, accent},
        {true, 90, false, std::numbers::pi / 2, accent},  // stays lit when the pointer leaves
        {false, 0, true, 0, accent},                      // only recolours
        {true, 0, false, 0, accent},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.isActive << " " << row.degrees << " " << row.hovered);
        const DockHoverIconStyle style{
            .isActive = row.isActive, .normalColor = normal, .hoverColor = accent, .rotationDegrees = row.degrees};
        EXPECT_NEAR(style.look(row.hovered).rotationRadians, row.radians, 1e-12);
        EXPECT_EQ(style.look(row.hovered).color, row.color);
    }
}

TEST(DockHoverTooltipAnchorTest, PublishesExactlyWhileHoveredAndEnabled) {
    int asked = 0;
    DockHoverTooltipAnchor anchor{.name = "Settings",
                                  .iconSize = 48,
                                  .maxScale = 1.6,
                                  .anchorId = "settingsButton",
                                  .isMagnified = [&] { return ++asked > 0; }};
    const QRectF bounds(4, 4, 30, 30);
    EXPECT_FALSE(anchor.tooltip(false, bounds));
    EXPECT_EQ(asked, 0);
    const std::optional<TooltipData> shown = anchor.tooltip(true, bounds);
    ASSERT_TRUE(shown);
    EXPECT_EQ(asked, 1);  // asked when the tooltip is made
    EXPECT_EQ(*shown, (TooltipData{.name = "Settings",
                                   .isMagnified = true,
                                   .anchor = bounds,
                                   .iconSize = 48,
                                   .maxScale = 1.6,
                                   .animationStyle = TooltipAnimationStyle::dockEdge,
                                   .anchorId = "settingsButton"}));
    anchor.isEnabled = false;
    EXPECT_FALSE(anchor.tooltip(true, bounds));
}

TEST(DockHoverVisibilityTest, VisibleOnlyWhileHoveredAndEnabled) {
    EXPECT_EQ(DockHoverVisibility{true}.opacity(true), 1);
    EXPECT_EQ(DockHoverVisibility{true}.opacity(false), 0);
    EXPECT_EQ(DockHoverVisibility{false}.opacity(true), 0);
    EXPECT_EQ(DockHoverVisibility{false}.opacity(false), 0);
}

TEST(HoverActionIconOverlayTest, GlyphAndBlurFollowVisibility) {
    int runs = 0;
    HoverActionIconOverlay overlay{.isVisible = false,
                                   .systemName = "pause.fill",
                                   .iconSize = 18,
                                   .blurRadius = 3,
                                   .foregroundColor = Qt::white,
                                   .foregroundOpacity = 0.7,
                                   .shadowOpacity = 0.5,
                                   .action = [&] { ++runs; }};
    using Look = HoverActionIconOverlay::Look;
    EXPECT_EQ(overlay.look(), (Look{.contentBlurRadius = 0, .glyphOpacity = 0, .glyphScale = 0.9,
                                    .glyphIsButton = true, .glyphTakesClicks = false}));
    EXPECT_FALSE(overlay.click());  // a hidden glyph takes no click
    EXPECT_EQ(runs, 0);
    overlay.isVisible = true;
    EXPECT_EQ(overlay.look(), (Look{.contentBlurRadius = 3, .glyphOpacity = 1, .glyphScale = 1,
                                    .glyphIsButton = true, .glyphTakesClicks = true}));
    EXPECT_TRUE(overlay.click());
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(overlay.glyphColor().alphaF(), 0.7, 0.005);
    EXPECT_EQ(overlay.buttonAccessibilityLabel(), QString());

    overlay.action = nullptr;  // decoration only
    EXPECT_FALSE(overlay.look().glyphIsButton);
    EXPECT_FALSE(overlay.click());
}

}  // namespace
