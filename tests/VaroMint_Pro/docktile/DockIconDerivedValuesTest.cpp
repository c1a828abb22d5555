#include "VaroMint_Pro/dock/icons/DockIconDerivedValues.h"
#include "VaroMint_Pro/dock/icons/DockIconInputs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varomint {
namespace {

DockIconInputs labelled(double iconSize, double textSize, DockIconState state = DockIconState::idle) {
    DockIconInputs in;
    in.indicatorLabel = QStringLiteral("Notes");
    in.appearance.iconSize = iconSize;
    in.appearance.adornmentTextSize = textSize;
    in.state = state;
    return in;
}

TEST(DockIconDerivedValues, LabelBandFollowsTextSizeTileSizeAndState) {
    struct Case {
        double iconSize;
        double textSize;
        DockIconState state;
        double band;
    };
    const Case cases[] = {
        {48, 5, DockIconState::idle, 14},     {48, 12, DockIconState::idle, 15},
        {48, 30, DockIconState::idle, 21},    {48, 12, DockIconState::selected, 15},
        {40, 12, DockIconState::idle, 15},    {39.9, 12, DockIconState::idle, 0},
        {48, 12, DockIconState::running, 0},  {48, 12, DockIconState::focused, 0},
        {48, 12, DockIconState::launching, 0},
    };
    for (const auto& c : cases) {
        const auto v = DockIconDerivedValues::of(labelled(c.iconSize, c.textSize, c.state), false, false, 0);
        EXPECT_DOUBLE_EQ(v.labelBand, c.band) << c.iconSize << " " << c.textSize << " " << int(c.state);
        EXPECT_DOUBLE_EQ(v.iconArea, c.iconSize - c.band);
    }
    EXPECT_DOUBLE_EQ(DockIconDerivedValues::of(DockIconInputs{}, false, false, 0).labelBand, 0);
}

TEST(DockIconDerivedValues, LabelCollapsesUnderHoverOrNearnessOnlyWhenAskedTo) {
    auto in = labelled(48, 12);
    EXPECT_DOUBLE_EQ(DockIconDerivedValues::of(in, true, true, 0).labelBand, 15);
    in.collapseLabelWhenMagnified = true;
    EXPECT_DOUBLE_EQ(DockIconDerivedValues::of(in, false, false, 0).labelBand, 15);
    for (const auto& [hovered, nearest] : {std::pair{true, false}, std::pair{false, true}}) {
        const auto v = DockIconDerivedValues::of(in, hovered, nearest, 0);
        EXPECT_TRUE(v.labelCollapsed);
        EXPECT_DOUBLE_EQ(v.labelBand, 0);
        EXPECT_DOUBLE_EQ(v.iconArea, 48);
    }
}

TEST(DockIconDerivedValues, ScaleFaceRadiusAndPadding) {
    DockIconInputs in;
    in.appearance.iconSize = 50;
    in.appearance.magnificationScale = 2;
    in.iconInsetPadding = 6;
    in.insetIcon = true;
    auto v = DockIconDerivedValues::of(in, false, false, 3);
    EXPECT_DOUBLE_EQ(v.tileScale, 1);  // magnification off
    EXPECT_DOUBLE_EQ(v.iconFace, 42.5);
    EXPECT_DOUBLE_EQ(v.cornerRadius, 12);  // 0.18 x 50 + the extra
    EXPECT_DOUBLE_EQ(v.insetPadding, 6);
    EXPECT_NEAR(v.faceClipRadius(), 0.2237 * 42.5, 1e-9);

    in.appearance.enableMagnification = true;
    in.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
    v = DockIconDerivedValues::of(in, false, false, 0);
    EXPECT_DOUBLE_EQ(v.tileScale, 2);
    EXPECT_DOUBLE_EQ(v.insetPadding, 0);  // padding belongs to the card style
    EXPECT_NEAR(v.faceClipRadius(), 0.2237 * 2 * 42.5, 1e-9);
}

TEST(DockIconDerivedValues, CardStateOfEachIconState) {
    using I = DockIconState;
    using C = DockCardState;
    struct Case {
        I state;
        bool dimmed;
        C card;
    };
    const Case cases[] = {
        {I::idle, false, C::idle},           {I::idle, true, C::idle},
        {I::launching, false, C::launching}, {I::launching, true, C::launching},
        {I::running, false, C::running},     {I::running, true, C::openMinimized},
        {I::focused, false, C::focused},     {I::focused, true, C::focused},
        {I::selected, false, C::focused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DockIconDerivedValues::cardStateFor(c.state, c.dimmed), c.card) << int(c.state) << c.dimmed;
}

TEST(DockIconDerivedValues, DimmingNeedsAllMinimizedARunningStateAndTheSetting) {
    struct Case {
        DockIconState state;
        bool allMinimized;
        bool dimSetting;
        bool dimmed;
        DockCardState card;
    };
    const Case cases[] = {
        {DockIconState::running, true, true, true, DockCardState::openMinimized},
        {DockIconState::running, true, false, false, DockCardState::running},
        {DockIconState::running, false, true, false, DockCardState::running},
        {DockIconState::focused, true, true, true, DockCardState::focused},
        {DockIconState::launching, true, true, true, DockCardState::launching},
        {DockIconState::idle, true, true, false, DockCardState::idle},
        {DockIconState::selected, true, true, false, DockCardState::focused},
    };
    for (const auto& c : cases) {
        DockIconInputs in;
        in.state = c.state;
        in.allMinimized = c.allMinimized;
        in.dimMinimizedIcons = c.dimSetting;
        const auto v = DockIconDerivedValues::of(in, false, false, 0);
        EXPECT_EQ(v.dimmed, c.dimmed) << int(c.state);
        EXPECT_EQ(v.cardState, c.card) << int(c.state);
    }
}

TEST(DockIconDerivedValues, DimOpacityIsHeldToZeroThroughOne) {
    const std::pair<double, double> cases[] = {{1.7, 1}, {-0.3, 0}, {0, 0}, {0.4, 0.4}, {std::nan(""), 0}};
    for (const auto& [setting, opacity] : cases) {
        DockIconInputs in;
        in.minimizedIconDimOpacity = setting;
        EXPECT_DOUBLE_EQ(DockIconDerivedValues::of(in, false, false, 0).dimOpacity, opacity) << setting;
    }
}

TEST(DockIconDerivedValues, BadgeAndIdleKinds) {
    struct Case {
        bool show;
        std::optional<int> count;
        bool visible;
    };
    for (const auto& c : {Case{false, 3, true}, Case{true, std::nullopt, true}, Case{false, std::nullopt, false}}) {
        DockIconInputs in;
        in.showNotificationBadge = c.show;
        in.notificationCount = c.count;
        EXPECT_EQ(DockIconDerivedValues::of(in, false, false, 0).badgeVisible, c.visible);
    }
    DockIconInputs in;
    in.appearance.dockPosition = DockPosition::left;
    auto v = DockIconDerivedValues::of(in, false, false, 0);
    EXPECT_TRUE(v.noAppIdle);
    EXPECT_FALSE(v.runningIdle);
    EXPECT_TRUE(v.vertical);
    in.hasRunningApp = true;
    v = DockIconDerivedValues::of(in, false, false, 0);
    EXPECT_FALSE(v.noAppIdle);
    EXPECT_TRUE(v.runningIdle);
    in.state = DockIconState::running;
    EXPECT_FALSE(DockIconDerivedValues::of(in, false, false, 0).runningIdle);
}

}  // namespace
}  // namespace varomint
