#include "VaroMint_Pro/dock/icons/DockIconDerivedValues.h"
#include "VaroMint_Pro/dock/icons/DockIndicator.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(UtilityDockIcon, ApplicationOnlyInputsAreNeutral) {
    int taps = 0;
    UtilityDockIcon::Fields f;
    f.id = QStringLiteral("folder-exp-a");
    f.name = QStringLiteral("a.txt");
    f.state = DockIconState::running;
    f.isDraggable = true;
    f.showsTooltip = false;
    f.tooltipAnimationStyle = TooltipAnimationStyle::local;
    f.hoverCommitDelay = 0.16;
    f.collapseLabelWhenMagnified = true;
    f.onTap = [&] { ++taps; };
    const auto in = UtilityDockIcon::inputs(f);
    EXPECT_EQ(in.id, f.id);
    EXPECT_EQ(in.name, f.name);
    EXPECT_EQ(in.state, DockIconState::running);
    EXPECT_TRUE(in.isDraggable);
    EXPECT_FALSE(in.showsTooltip);
    EXPECT_EQ(in.tooltipAnimationStyle, TooltipAnimationStyle::local);
    EXPECT_DOUBLE_EQ(in.hoverCommitDelay, 0.16);
    EXPECT_TRUE(in.collapseLabelWhenMagnified);
    in.onTap();
    EXPECT_EQ(taps, 1);

    EXPECT_FALSE(in.pinnedIndex);
    EXPECT_FALSE(in.keyboardIndex);
    EXPECT_FALSE(in.onMiddleClick);
    EXPECT_TRUE(in.focusedAppHandleBar);
    EXPECT_TRUE(in.dimMinimizedIcons);
    EXPECT_DOUBLE_EQ(in.minimizedIconDimOpacity, 0.6);
    EXPECT_FALSE(in.showNotificationBadge);
    EXPECT_FALSE(in.notificationCount);
    EXPECT_EQ(in.windowCount, 0);
    EXPECT_FALSE(in.allMinimized);
    EXPECT_FALSE(in.hasRunningApp);
    EXPECT_FALSE(in.enableHoverHaptic);
    EXPECT_FALSE(in.enableBounceAnimation);
    EXPECT_DOUBLE_EQ(in.cardBackgroundOpacity, 1.0);
    // Never a badge, never dimmed.
    const auto derived = DockIconDerivedValues::of(in, true, true, 0);
    EXPECT_FALSE(derived.badgeVisible);
    EXPECT_FALSE(derived.dimmed);
}

TEST(UtilityDockIcon, MagnifiesOnlyInACoordinatorAndOnlyWhenSwitchedOn) {
    MagnificationCoordinator coordinator;
    const struct {
        bool enable;
        bool withCoordinator;
        bool magnifies;
        double scale;
    } cases[] = {
        {true, false, false, 1},
        {false, true, false, 1},
        {true, true, true, 1.8},
        {false, false, false, 1},
    };
    for (const auto& c : cases) {
        UtilityDockIcon::Fields f;
        f.appearance.enableMagnification = c.enable;
        f.appearance.magnificationScale = 1.8;
        if (c.withCoordinator) f.magnificationCoordinator = &coordinator;
        const auto in = UtilityDockIcon::inputs(f);
        EXPECT_EQ(in.appearance.enableMagnification, c.magnifies) << c.enable << c.withCoordinator;
        EXPECT_DOUBLE_EQ(DockIconDerivedValues::of(in, false, false, 0).tileScale, c.scale)
            << c.enable << c.withCoordinator;
        // Still hosted in the coordinator's container when it does not magnify.
        EXPECT_EQ(in.magnificationCoordinator.data(), c.withCoordinator ? &coordinator : nullptr);
    }
}

TEST(UtilityDockIcon, DotStyleIndicatorShowsTheWindowIndicatorOfNoWindows) {
    using Kind = WindowCountDots::Mark::Kind;
    const struct {
        DockIconState state;
        bool enhanced;
        bool hovered;
        bool bar;
        std::vector<Kind> dots;
    } cases[] = {
        {DockIconState::running, true, false, false, {Kind::outlinedDot}},
        {DockIconState::running, false, false, false, {Kind::filledDot}},
        {DockIconState::focused, true, false, true, {}},
        {DockIconState::idle, true, false, false, {}},
        {DockIconState::idle, true, true, false, {}},
    };
    for (const auto& c : cases) {
        UtilityDockIcon::Fields f;
        f.state = c.state;
        f.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
        f.enhancedRunningIndicators = c.enhanced;
        const auto in = UtilityDockIcon::inputs(f);
        const auto indicator = DockIndicator::forTile(in.pinnedIndex.has_value(), c.hovered, in.state, in.windowCount,
                                                      in.enhancedRunningIndicators, in.appearance.iconSize,
                                                      in.appearance.dockPosition, in.focusedAppHandleBar);
        EXPECT_EQ(indicator.style, DockIndicator::Style::windowIndicator);
        const auto layout = indicator.layout(DockIndicatorColors::current(ColorScheme::light));
        const bool visible = layout.opacity > 0;
        EXPECT_EQ(visible && layout.barShown, c.bar) << int(c.state) << c.enhanced << c.hovered;
        std::vector<Kind> kinds;
        if (visible && layout.dotsOpacity > 0)
            for (const auto& mark : layout.dots.marks()) kinds.push_back(mark.kind);
        EXPECT_EQ(kinds, c.dots) << int(c.state) << c.enhanced << c.hovered;
    }
}

}  // namespace
}  // namespace varomint
