#include "VaroMint_Pro/dock/icons/DockIndicator.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

using State = DockIconState;
using Style = DockIndicator::Style;
using Kind = WindowCountDots::Mark::Kind;

const DockIndicatorColors kColors{.secondary = QColor(100, 100, 100), .accent = QColor(0, 120, 255), .gray = QColor(142, 142, 147)};

DockIndicator indicator(Style style, State state, qint64 windows, bool hovered, bool handleBar = true,
                        DockPosition position = DockPosition::bottom) {
    return {.style = style, .isHovered = hovered, .state = state, .windowCount = windows, .iconSize = 48,
            .position = position, .focusedAppHandleBar = handleBar};
}

enum class Tint { clear, secondary, accent };

QColor colorOf(Tint tint) {
    switch (tint) {
    case Tint::clear: return Qt::transparent;
    case Tint::secondary: return kColors.secondary;
    case Tint::accent: return kColors.accent;
    }
    return {};
}

TEST(DockIndicator, BarLengthsOpacityAndColourPerState) {
    struct Case {
        const char* name;
        DockIndicator indicator;
        double opacity;
        bool barShown;
        double barLength;
        Tint tint;
    };
    const Case cases[] = {
        {"idle window indicator", indicator(Style::windowIndicator, State::idle, 3, false), 0, false, 4, Tint::clear},
        {"idle window indicator hovered", indicator(Style::windowIndicator, State::idle, 0, true), 0, true, 26.4,
         Tint::clear},
        {"idle pinned hovered", indicator(Style::hoverHandle, State::idle, 0, true), 1, true, 26.4, Tint::secondary},
        {"idle pinned", indicator(Style::hoverHandle, State::idle, 0, false), 0, false, 4, Tint::secondary},
        {"running, no windows", indicator(Style::windowIndicator, State::running, 0, false), 1, false, 4,
         Tint::secondary},
        {"running, 2 windows", indicator(Style::windowIndicator, State::running, 2, false), 1, false, 11,
         Tint::secondary},
        {"running, 3 windows", indicator(Style::windowIndicator, State::running, 3, false), 1, false, 18,
         Tint::secondary},
        {"running, 9 windows", indicator(Style::windowIndicator, State::running, 9, false), 1, false, 25,
         Tint::secondary},
        {"running hovered", indicator(Style::windowIndicator, State::running, 2, true), 1, true, 26.4,
         Tint::secondary},
        {"focused with handle bar", indicator(Style::windowIndicator, State::focused, 2, false), 1, true, 20.16,
         Tint::accent},
        {"focused with handle bar hovered", indicator(Style::windowIndicator, State::focused, 2, true), 1, true,
         26.4, Tint::accent},
        {"focused without handle bar", indicator(Style::windowIndicator, State::focused, 2, false, false), 1, false,
         11, Tint::accent},
        {"selected", indicator(Style::windowIndicator, State::selected, 4, false), 0, false, 4, Tint::accent},
        {"selected pinned hovered", indicator(Style::hoverHandle, State::selected, 4, true), 1, true, 26.4,
         Tint::accent},
        {"launching", indicator(Style::windowIndicator, State::launching, 0, false), 1, false, 4, Tint::accent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = c.indicator.layout(kColors);
        EXPECT_EQ(l.opacity, c.opacity);
        EXPECT_EQ(l.barShown, c.barShown);
        EXPECT_DOUBLE_EQ(l.barLength, c.barLength);
        EXPECT_EQ(l.color, colorOf(c.tint));
    }
}

TEST(DockIndicator, ShowsEitherTheBarOrTheDots) {
    struct Case {
        const char* name;
        DockIndicator indicator;
        qint64 dotCount;
        double dotSize;
        bool outlined;
        std::vector<Kind> marks;
    };
    const Case cases[] = {
        {"running without windows: a hollow 5-pt dot", indicator(Style::windowIndicator, State::running, 0, false), 1,
         5, true, {Kind::outlinedDot}},
        {"running with 3", indicator(Style::windowIndicator, State::running, 3, false), 3, 4, false,
         {Kind::filledDot, Kind::filledDot, Kind::filledDot}},
        {"running with 7", indicator(Style::windowIndicator, State::running, 7, false), 7, 4, false,
         {Kind::filledDot, Kind::filledDot, Kind::filledDot, Kind::plus}},
        {"idle", indicator(Style::windowIndicator, State::idle, 2, false), 0, 4, false, {Kind::filledDot}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = c.indicator.layout(kColors);
        EXPECT_EQ(l.dots.count, c.dotCount);
        EXPECT_EQ(l.dots.dotSize, c.dotSize);
        EXPECT_EQ(l.dots.isOutlined, c.outlined);
        EXPECT_EQ(l.dots.dotSpacing, 3);
        EXPECT_FALSE(l.dots.onCardBackground);
        std::vector<Kind> kinds;
        for (const auto& m : l.dots.marks()) kinds.push_back(m.kind);
        EXPECT_EQ(kinds, c.marks);
        EXPECT_EQ(l.dotsOpacity, 1);
        EXPECT_EQ(l.barOpacity, 0);
    }
    const auto focused = indicator(Style::windowIndicator, State::focused, 2, false).layout(kColors);
    EXPECT_EQ(focused.barOpacity, 1);
    EXPECT_EQ(focused.dotsOpacity, 0);
    EXPECT_EQ(focused.barSize, QSizeF(20.16, 3));
}

TEST(DockIndicator, LaunchingShowsThePulseInTheAccentColour) {
    const auto resting = indicator(Style::windowIndicator, State::launching, 0, false).layout(kColors);
    ASSERT_TRUE(resting.pulse);
    EXPECT_EQ(resting.pulse->dotCount, 1);
    EXPECT_EQ(resting.pulse->color, kColors.accent);
    EXPECT_EQ(resting.pulse->thickness, 3);
    EXPECT_EQ(resting.pulse->dotSize, 4);
    EXPECT_EQ(resting.pulse->dotSpacing, 3);
    EXPECT_TRUE(resting.pulse->isHorizontal);

    const auto hovered = indicator(Style::windowIndicator, State::launching, 5, true, true, DockPosition::left)
                             .layout(kColors);
    ASSERT_TRUE(hovered.pulse);
    EXPECT_EQ(hovered.pulse->dotCount, 0);  // the bar
    EXPECT_DOUBLE_EQ(hovered.pulse->barLength, 26.4);
    EXPECT_FALSE(hovered.pulse->isHorizontal);
    // No upper clamp on the pulse's dots.
    EXPECT_EQ(indicator(Style::windowIndicator, State::launching, 6, false).layout(kColors).pulse->dotCount, 6);
}

TEST(DockIndicator, StripAndOffsetsFollowTheDockEdge) {
    struct Case {
        DockPosition position;
        QSizeF frame;
        QPointF resting;
        QPointF hovered;
        QSizeF hoveredBar;
    };
    const Case cases[] = {
        {DockPosition::bottom, {48, 6}, {0, 0.5}, {0, -1}, {26.4, 3}},
        {DockPosition::top, {48, 6}, {0, -0.5}, {0, 1}, {26.4, 3}},
        {DockPosition::left, {6, 48}, {-0.5, 0}, {1, 0}, {3, 26.4}},
        {DockPosition::right, {6, 48}, {0.5, 0}, {-1, 0}, {3, 26.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        const auto resting = indicator(Style::hoverHandle, State::running, 1, false, true, c.position).layout(kColors);
        const auto hovered = indicator(Style::hoverHandle, State::running, 1, true, true, c.position).layout(kColors);
        EXPECT_EQ(resting.frame, c.frame);
        EXPECT_EQ(resting.offset, c.resting);
        EXPECT_EQ(hovered.offset, c.hovered);
        EXPECT_EQ(hovered.barSize, c.hoveredBar);
    }
}

TEST(DockIndicator, TheDotStyleTileFeedsItsSettings) {
    const auto pinned = DockIndicator::forTile(true, false, State::running, 3, true, 48, DockPosition::bottom, true);
    EXPECT_EQ(pinned.style, Style::hoverHandle);
    EXPECT_EQ(pinned.windowCount, 3);
    // Without enhanced indicators a running tile shows exactly one filled dot.
    for (const qint64 windows : {0, 1, 5}) {
        const auto plain =
            DockIndicator::forTile(false, false, State::running, windows, false, 48, DockPosition::bottom, false);
        EXPECT_EQ(plain.style, Style::windowIndicator);
        const auto marks = plain.layout(kColors).dots.marks();
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].kind, Kind::filledDot);
    }
}

TEST(DockIndicator, CardsCarryWindowDotsOnlyWhenTheyCount) {
    const QColor accent = kColors.accent, gray = kColors.gray;
    using Card = DockCardState;
    struct Case {
        const char* name;
        bool enhanced;
        bool single;
        qint64 windows;
        State state;
        Card card;
        bool shown;
        QColor color;
    };
    const Case cases[] = {
        {"running with 2", true, false, 2, State::running, Card::running, true, gray},
        {"running, all minimized", true, false, 2, State::running, Card::openMinimized, true, gray},
        {"focused with 2", true, false, 2, State::focused, Card::focused, true, accent},
        {"running on an auxiliary card", true, false, 4, State::running, Card::auxiliary, true, accent},
        {"running, pending selection", true, false, 4, State::running, Card::pendingSelection, true, accent},
        {"one window", true, false, 1, State::running, Card::running, false, {}},
        {"one window, single dot on", true, true, 1, State::running, Card::running, true, gray},
        {"no window, single dot on", true, true, 0, State::running, Card::running, false, {}},
        {"not enhanced", false, true, 3, State::running, Card::running, false, {}},
        {"idle", true, false, 3, State::idle, Card::idle, false, {}},
        {"launching", true, false, 3, State::launching, Card::launching, false, {}},
        {"selected", true, false, 3, State::selected, Card::pendingSelection, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dots =
            cardWindowCountDots(c.enhanced, c.single, c.windows, c.state, DockPosition::bottom, c.card, kColors);
        ASSERT_EQ(dots.has_value(), c.shown);
        if (!dots) continue;
        EXPECT_EQ(dots->count, c.windows);
        EXPECT_EQ(dots->color, c.color);
        EXPECT_EQ(dots->dotSize, 4);
        EXPECT_EQ(dots->dotSpacing, 3);
        EXPECT_FALSE(dots->isOutlined);
        EXPECT_TRUE(dots->onCardBackground);
    }
}

TEST(DockIndicator, TheBarGrowsOutOfTheDotsWhileTheHoverSpringRuns) {
    const auto running = indicator(Style::windowIndicator, State::running, 3, false);
    const auto rest = running.layout(kColors, 0);
    const auto half = running.layout(kColors, 0.5);
    const auto full = running.layout(kColors, 1);
    EXPECT_DOUBLE_EQ(rest.barLength, 18);
    EXPECT_DOUBLE_EQ(half.barLength, (18 + 26.4) / 2);
    EXPECT_DOUBLE_EQ(full.barLength, 26.4);
    EXPECT_DOUBLE_EQ(half.barOpacity, 0.5);
    EXPECT_DOUBLE_EQ(half.dotsOpacity, 0.5);
    EXPECT_EQ(half.offset, QPointF(0, -0.25));
    EXPECT_EQ(half.dots.count, 3);
    // The ends are the plain layouts, whichever way isHovered points.
    EXPECT_EQ(full.offset, indicator(Style::windowIndicator, State::running, 3, true).layout(kColors).offset);
    // An idle hover handle fades in with the bar.
    EXPECT_DOUBLE_EQ(indicator(Style::hoverHandle, State::idle, 0, true).layout(kColors, 0.25).opacity, 0.25);
}

}  // namespace
}  // namespace varomint
