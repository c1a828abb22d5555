#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverLabel.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverOpacity.h"
#include "VaroMint_Pro/dock/icons/DockIconKeyboardRaised.h"
#include "VaroMint_Pro/dock/icons/DockIconTooltipPreference.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/ColorMixing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

using CardInputs = DockIconHoverCardBackground::Inputs;

TEST(DockIconHoverCardRuleTest, ShowsByIconStateAndHover) {
    using S = DockIconState;
    struct Row {
        const char* what;
        bool useCardStyle;
        S iconState;
        bool isNonAppIcon, isRunningIdle;
        bool atRest, hovered;
    };
    const Row rows[] = {
        {"card style off, running", false, S::running, false, false, false, false},
        {"card style off, idle app-less", false, S::idle, true, false, false, false},
        {"running", true, S::running, false, false, true, true},
        {"launching", true, S::launching, false, false, true, true},
        {"focused", true, S::focused, false, false, true, true},
        {"selected", true, S::selected, false, false, true, true},
        {"idle without an application", true, S::idle, true, false, false, true},
        {"idle with its application running", true, S::idle, false, true, false, true},
        {"idle, neither flag", true, S::idle, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const CardInputs inputs{.useCardStyle = row.useCardStyle,
                                .iconState = row.iconState,
                                .isNonAppIcon = row.isNonAppIcon,
                                .isRunningIdle = row.isRunningIdle};
        EXPECT_EQ(DockIconHoverCardBackground::isShown(inputs, false), row.atRest);
        EXPECT_EQ(DockIconHoverCardBackground::isShown(inputs, true), row.hovered);
    }
}

class HoverDecorationTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    DockIconHoverState hover;

    void advance(platform::Duration d) { sim.exec().advance(d); }
    void setSpeed(double speed) { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), speed); }
};

TEST_F(HoverDecorationTest, CardOfAnIdleTileEasesInOnHoverAndOutOnLeave) {
    DockIconHoverCardBackground card(&hover, {.useCardStyle = true, .isNonAppIcon = true});
    EXPECT_EQ(card.shownOpacity(), 0);
    hover.setHovered(true);
    EXPECT_EQ(card.shownOpacity(), 0);  // eases, not at once
    advance(50ms);
    EXPECT_GT(card.shownOpacity(), 0);
    EXPECT_LT(card.shownOpacity(), 1);
    advance(1s);
    EXPECT_NEAR(card.shownOpacity(), 1, 1e-3);
    EXPECT_EQ(card.hoverProgress() > 0.99, true);  // the card's own hovered look follows too
    hover.setHovered(false);
    advance(1s);
    EXPECT_NEAR(card.shownOpacity(), 0, 1e-3);
}

TEST_F(HoverDecorationTest, RunningTileCardStaysThroughHover) {
    DockIconHoverCardBackground card(
        &hover, {.useCardStyle = true, .iconState = DockIconState::running, .cardState = DockCardState::running});
    EXPECT_EQ(card.shownOpacity(), 1);
    hover.setHovered(true);
    advance(1s);
    hover.setHovered(false);
    advance(1s);
    EXPECT_EQ(card.shownOpacity(), 1);
    EXPECT_EQ(card.state(), DockCardState::running);
}

TEST_F(HoverDecorationTest, DimmingIsThreePercentAtRestWhenEnabled) {
    struct Row {
        bool enabled, hovered;
        double opacity;
    };
    for (const Row& row : {Row{true, false, 0.97}, Row{true, true, 1}, Row{false, false, 1}, Row{false, true, 1}})
        EXPECT_EQ(DockIconHoverOpacity::targetOpacity(row.enabled, row.hovered), row.opacity)
            << row.enabled << row.hovered;
    DockIconHoverOpacity dim(&hover, true);
    EXPECT_EQ(dim.opacity(), 0.97);
    // Told only of the levels the tile is drawn at: 0.97 to 1 is eight of them.
    std::vector<double> told;
    QObject::connect(&dim, &DockIconHoverOpacity::opacityChanged, [&](double o) { told.push_back(o); });
    hover.setHovered(true);
    advance(1s);
    ASSERT_FALSE(told.empty());
    EXPECT_LE(told.size(), 8u);
    EXPECT_EQ(opacityLevel(told.back()), 255);
    hover.setHovered(false);
    advance(1s);
    hover.setHovered(true);
    advance(40ms);
    EXPECT_GT(dim.opacity(), 0.97);
    EXPECT_LT(dim.opacity(), 1);
    advance(1s);
    EXPECT_NEAR(dim.opacity(), 1, 1e-4);
    dim.setEnabled(false);
    hover.setHovered(false);
    advance(1s);
    EXPECT_EQ(dim.opacity(), 1);
}

TEST_F(HoverDecorationTest, DimmingJumpsWithAnimationsOff) {
    setSpeed(4.0);
    DockIconHoverOpacity dim(&hover, true);
    int changes = 0;
    QObject::connect(&dim, &DockIconHoverOpacity::opacityChanged, [&] { ++changes; });
    hover.setHovered(true);
    EXPECT_EQ(dim.opacity(), 1);
    EXPECT_EQ(changes, 1);
}

TEST(DockIconHoverLabelTest, LayoutAtItsRenderScale) {
    struct Row {
        double iconSize, renderScale;
        double fit, padding, frame;
    };
    const Row rows[] = {
        {48, 1, 40, 4, 48},
        {48, 0.5, 40, 4, 48},  // never laid out below 1
        {48, 1.5, 60, 6, 72},
        {8, 1, 1, 4, 8},  // still a width to fit
        {4, 2, 1, 8, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.iconSize << " at " << row.renderScale);
        const DockIconHoverLabel::Layout layout = DockIconHoverLabel::layout(row.iconSize, row.renderScale);
        EXPECT_DOUBLE_EQ(layout.fitWidth, row.fit);
        EXPECT_DOUBLE_EQ(layout.horizontalPadding, row.padding);
        EXPECT_DOUBLE_EQ(layout.frameWidth, row.frame);
    }
}

TEST_F(HoverDecorationTest, LabelFadesOutWhileHovered) {
    DockIconHoverLabel label("Mail", 48, 11, 1.6, &hover);
    const DockAdornmentText text = label.adornmentText();
    EXPECT_EQ(text.renderScale, 1.6);
    EXPECT_EQ(text.fitWidth, 48 * 1.6 - 8 * 1.6);
    EXPECT_EQ(text.weight, DockAdornmentFontWeight::regular);
    EXPECT_EQ(label.sizeHint().width(), 77);
    EXPECT_EQ(label.labelOpacity(), 1);
    hover.setHovered(true);
    advance(30ms);
    EXPECT_GT(label.labelOpacity(), 0);
    EXPECT_LT(label.labelOpacity(), 1);
    advance(1s);
    EXPECT_NEAR(label.labelOpacity(), 0, 1e-3);
}

TEST_F(HoverDecorationTest, IndicatorDrawsWithTheCurrentHover) {
    const DockIndicator given{.style = DockIndicator::Style::hoverHandle,
                              .state = DockIconState::running,
                              .windowCount = 2,
                              .iconSize = 48,
                              .position = DockPosition::left};
    DockIconHoverIndicator indicator(&hover, given);
    EXPECT_EQ(indicator.indicator(), given);
    hover.setHovered(true);
    DockIndicator hovered = given;
    hovered.isHovered = true;
    EXPECT_EQ(indicator.indicator(), hovered);
    EXPECT_EQ(indicator.sizeHint(), QSize(6, 48));
}

// Keyboard navigation on display "A", with one tile's index and screen.
class TileFocusTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    DockNavController nav{nullptr};
    const QRectF bounds{100, 10, 48, 48};

    void navigate(const QString& screen, std::optional<int> focus) {
        nav.setActive(true);
        nav.setActiveScreen(screen);
        nav.setFocusIndex(focus);
    }
    DockIconTooltipPreference preference(std::optional<int> index) const {
        return {.navController = &nav,
                .keyboardIndex = index,
                .anchorId = "pinned-mail",
                .name = "Mail",
                .iconState = DockIconState::focused,
                .iconSize = 48,
                .maxScale = 1.6,
                .animationStyle = TooltipAnimationStyle::local};
    }
};

TEST_F(TileFocusTest, TooltipForHoverOrKeyboardFocus) {
    struct Row {
        const char* what;
        QString navScreen;
        std::optional<int> focus, index;
        bool enabled, scrollVisible, hovered;
        bool published, magnified;
    };
    const Row rows[] = {
        {"nothing", "", std::nullopt, 2, true, true, false, false, false},
        {"hovered", "", std::nullopt, 2, true, true, true, true, true},
        {"focused on its screen", "A", 2, 2, true, true, false, true, false},
        {"focused and hovered", "A", 2, 2, true, true, true, true, true},
        {"focus on another screen", "B", 2, 2, true, true, false, false, false},
        {"navigation with nothing focused", "A", std::nullopt, 2, true, true, false, false, false},
        {"another tile focused", "A", 3, 2, true, true, false, false, false},
        {"no keyboard index", "A", 2, std::nullopt, true, true, false, false, false},
        {"scrolled out, hovered", "", std::nullopt, 2, true, false, true, false, false},
        {"scrolled out, focused", "A", 2, 2, true, false, false, false, false},
        {"tooltips off, hovered", "", std::nullopt, 2, false, true, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        navigate(row.navScreen, row.focus);
        DockIconTooltipPreference p = preference(row.index);
        p.isEnabled = row.enabled;
        p.isScrollVisible = row.scrollVisible;
        const std::optional<TooltipData> tooltip = p.tooltip(row.hovered, QStringLiteral("A"), bounds);
        ASSERT_EQ(tooltip.has_value(), row.published);
        if (!tooltip) continue;
        EXPECT_EQ(tooltip->isMagnified, row.magnified);
        EXPECT_EQ(*tooltip, (TooltipData{.name = "Mail",
                                         .isFocused = true,
                                         .isMagnified = row.magnified,
                                         .anchor = bounds,
                                         .iconSize = 48,
                                         .maxScale = 1.6,
                                         .animationStyle = TooltipAnimationStyle::local,
                                         .anchorId = "pinned-mail"}));
    }
}

TEST_F(TileFocusTest, EmphasisOnlyForTheFocusedApplication) {
    DockIconTooltipPreference p = preference(2);
    p.iconState = DockIconState::running;
    EXPECT_FALSE(p.tooltip(true, QStringLiteral("A"), bounds)->isFocused);
}

TEST_F(TileFocusTest, WithoutNavigationOnlyHoverCounts) {
    DockIconTooltipPreference p = preference(2);
    p.navController = nullptr;
    EXPECT_FALSE(p.tooltip(false, QStringLiteral("A"), bounds));
    EXPECT_TRUE(p.tooltip(true, QStringLiteral("A"), bounds));
}

TEST_F(TileFocusTest, KeyboardFocusRaisesOnlyTheFocusedTileOfItsScreen) {
    DockIconKeyboardRaised tile(&nav, 2, QStringLiteral("A"));
    DockIconKeyboardRaised unindexed(&nav, std::nullopt, QStringLiteral("A"));
    navigate("B", 2);
    EXPECT_FALSE(tile.raise().isRaised());
    navigate("A", std::nullopt);
    EXPECT_FALSE(tile.raise().isRaised());
    navigate("A", 2);
    EXPECT_TRUE(tile.raise().isRaised());
    EXPECT_FALSE(unindexed.raise().isRaised());
    sim.exec().advance(2s);
    EXPECT_NEAR(tile.raise().look().scale, 1.15, 1e-3);
    nav.deactivate();
    EXPECT_FALSE(tile.raise().isRaised());
}

TEST_F(TileFocusTest, TileFocusedWhenShownIsRaisedAtOnce) {
    navigate("A", 2);
    DockIconKeyboardRaised tile(&nav, 2, QStringLiteral("A"));
    EXPECT_EQ(tile.raise().progress(), 1);
    EXPECT_FALSE(tile.raise().isAnimating());
}

}  // namespace
