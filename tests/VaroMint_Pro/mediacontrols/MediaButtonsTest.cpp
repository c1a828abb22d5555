#include "MediaControlsTestSupport.h"

#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaControlButton.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/ui/MediaButtonStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "support/PointerEvents.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace mediacontrolstest;
using varomint::AnimatedSkipButton;
using varomint::MediaButtonStyle;
using varomint::MediaControlButton;
using varomint::SkipDirection;
using varomint::SystemTextStyle;
using varomint::WidgetIconButton;

namespace {

// How much two images of one size differ in coverage, as a share of what the first draws.
double coverageDifference(const QImage& a, const QImage& b) {
    double difference = 0;
    double drawn = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            difference += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
            drawn += qAlpha(a.pixel(x, y));
        }
    }
    return drawn > 0 ? difference / drawn : 0;
}

class MediaButtonsTest : public ::testing::Test {
protected:
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim;
};

TEST_F(MediaButtonsTest, TheSymbolButtonsSizesAreSquaresWithTheirTextStyle) {
    const struct {
        WidgetIconButton::Size size;
        int side;
        SystemTextStyle style;
    } cases[] = {{WidgetIconButton::Size::small, 30, SystemTextStyle::subheadline},
                 {WidgetIconButton::Size::medium, 40, SystemTextStyle::title3},
                 {WidgetIconButton::Size::large, 44, SystemTextStyle::title2}};
    for (const auto& c : cases) {
        WidgetIconButton button(QStringLiteral("minus"), c.size, false, false);
        EXPECT_EQ(button.size(), QSize(c.side, c.side));
        EXPECT_EQ(button.minimumSize(), button.maximumSize()) << "fixed";
        EXPECT_EQ(WidgetIconButton::symbolStyle(c.size), c.style);
        EXPECT_DOUBLE_EQ(button.style().hoverSize(), c.side);
        EXPECT_FALSE(button.style().showsBackground()) << "the button fills its own square";
    }
}

TEST_F(MediaButtonsTest, TheSymbolButtonsSquareLightsUnderThePointerAndStaysTintedWhileActive) {
    const struct {
        bool active;
        bool hovered;
        double opacity;
    } cases[] = {{false, false, 0}, {false, true, 0.1}, {true, false, 0.15}, {true, true, 0.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " hovered " << c.hovered);
        WidgetIconButton button(QStringLiteral("pin"), WidgetIconButton::Size::medium, c.active, false);
        if (c.hovered) pointer::enter(button);
        advance(1s);
        EXPECT_NEAR(button.backgroundOpacity(), c.opacity, 1e-3);
        // The square's corner area, away from the symbol, carries the fill.
        EXPECT_EQ(qAlpha(render(button).pixel(6, 20)) > 0, c.opacity > 0);
    }
}

TEST_F(MediaButtonsTest, ADisabledSymbolButtonTakesNoClickAndIsDrawnFaded) {
    int clicks = 0;
    const auto clickAndRender = [&](bool disabled) {
        WidgetIconButton button(QStringLiteral("pin"), WidgetIconButton::Size::large, true, disabled);
        QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
        pointer::click(button);
        return render(button);
    };
    const QImage enabled = clickAndRender(false);
    EXPECT_EQ(clicks, 1);
    const QImage disabled = clickAndRender(true);
    EXPECT_EQ(clicks, 1) << "no click while disabled";
    EXPECT_NEAR(qAlpha(disabled.pixel(6, 22)), qAlpha(enabled.pixel(6, 22)) * WidgetIconButton::kDisabledOpacity, 3);
    EXPECT_NEAR(strongestAlpha(disabled), strongestAlpha(enabled) * WidgetIconButton::kDisabledOpacity, 8);
}

TEST_F(MediaButtonsTest, TransportButtonsHaveTheirFramesAndTakeClicksOnlyThere) {
    const struct {
        bool primary;
        bool background;
        QSizeF label;
        QSize widget;
        SystemTextStyle style;
    } cases[] = {{true, false, {32, 28}, {32, 28}, SystemTextStyle::title1},
                 {false, false, {24, 28}, {24, 28}, SystemTextStyle::title2},
                 // The widget grows to the hover square around the label.
                 {true, true, {32, 28}, {36, 36}, SystemTextStyle::title1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "primary " << c.primary << " background " << c.background);
        MediaControlButton button(QStringLiteral("play.fill"), c.primary, false, c.background);
        EXPECT_EQ(button.labelRect().size(), c.label);
        EXPECT_EQ(button.size(), c.widget);
        EXPECT_EQ(MediaControlButton::symbolStyle(c.primary), c.style);
        int clicks = 0;
        QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
        pointer::click(button);
        pointer::click(button, QPointF(button.width() / 2.0, 0.5));
        EXPECT_EQ(clicks, c.widget.height() > 28 ? 1 : 2) << "outside the label is no click";
    }
}

TEST_F(MediaButtonsTest, FlippingTheTriggerBouncesTheSymbolOnce) {
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        setAnimationSpeed(speed);
        MediaControlButton button(QStringLiteral("pause.fill"), true, false, true);
        button.setTrigger(false);
        EXPECT_EQ(button.bounceCount(), 0) << "an unchanged trigger";
        button.setTrigger(true);
        EXPECT_EQ(button.bounceCount(), 1);
        EXPECT_EQ(button.isBouncing(), speed == 1);
        advance(80ms);
        if (speed == 1) EXPECT_LT(button.symbolScale(), 0.95) << "the dip";
        else EXPECT_EQ(button.symbolScale(), 1) << "no animation";
        advance(1s);
        EXPECT_FALSE(button.isBouncing());
        EXPECT_EQ(button.symbolScale(), 1);
        button.setTrigger(false);
        EXPECT_EQ(button.bounceCount(), 2) << "every change bounces";
    }
}

// The shared press look springs as built, even where the global speed turns animations off.
TEST_F(MediaButtonsTest, TheMediaPressLookIgnoresTheAnimationSpeed) {
    setAnimationSpeed(4);
    MediaControlButton button(QStringLiteral("play.fill"), true, false, true);
    pointer::press(button, QRectF(button.rect()).center());
    EXPECT_EQ(button.style().scale(), 1);
    advance(40ms);
    EXPECT_LT(button.style().scale(), 1);
    EXPECT_GT(button.style().scale(), MediaButtonStyle::kPressScale);
    advance(1s);
    EXPECT_NEAR(button.style().scale(), MediaButtonStyle::kPressScale, 1e-3);
    pointer::release(button, QRectF(button.rect()).center());
}

TEST_F(MediaButtonsTest, MediaButtonSymbolsAreAccentedDimmedOrPlain) {
    const QColor primary(20, 20, 20);
    EXPECT_EQ(MediaButtonStyle::symbolColor(false, true, primary), primary);
    EXPECT_NEAR(MediaButtonStyle::symbolColor(false, false, primary).alphaF(), 0.7, 0.01);
    EXPECT_NE(MediaButtonStyle::symbolColor(true, false, primary).rgb(), primary.rgb());
    EXPECT_EQ(MediaButtonStyle::symbolColor(true, false, primary).alpha(), 255) << "accent at full strength";
}

// The press sequence: 16 ms, then the next phase and the dip to 0.85, 100 ms later back to 1.
TEST_F(MediaButtonsTest, ASkipPressRunsItsActionAtOnceAndThenItsSequence) {
    AnimatedSkipButton button(SkipDirection::forward, false);
    int clicks = 0;
    int phaseAtClick = -1;
    QObject::connect(&button, &QAbstractButton::clicked, [&] {
        ++clicks;
        phaseAtClick = button.phase();
    });
    const QUuid first = button.animationID();
    pointer::click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(phaseAtClick, 0) << "the action does not wait for the animation";
    EXPECT_NE(button.animationID(), first) << "fresh arrows at every press";
    EXPECT_TRUE(button.isSequenceRunning());
    advance(15ms);
    EXPECT_EQ(button.phase(), 0);
    advance(2ms);
    EXPECT_EQ(button.phase(), 1);
    EXPECT_LT(button.transitionProgress(), 1) << "the new arrows slide in";
    advance(90ms);
    EXPECT_LT(button.scale(), 0.95);
    advance(1s);
    EXPECT_FALSE(button.isSequenceRunning());
    EXPECT_NEAR(button.scale(), 1, 1e-3);
    EXPECT_NEAR(button.transitionProgress(), 1, 1e-3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MediaButtonsTest, ASecondSkipPressCancelsTheRunningSequenceAndStartsOver) {
    const struct {
        const char* name;
        platform::Duration beforeSecondPress;
        int phases;  // after both sequences have ended
    } cases[] = {{"before the phase rose", 5ms, 1}, {"while dipping", 60ms, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedSkipButton button(SkipDirection::backward, true);
        int clicks = 0;
        QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
        pointer::click(button);
        advance(c.beforeSecondPress);
        const QUuid id = button.animationID();
        pointer::click(button);
        EXPECT_EQ(clicks, 2) << "the action runs once per press";
        EXPECT_NE(button.animationID(), id);
        EXPECT_EQ(button.scale(), 1) << "back to full size without animation";
        EXPECT_EQ(button.transitionProgress(), 1);
        advance(1s);
        EXPECT_EQ(button.phase(), c.phases);
        EXPECT_FALSE(button.isSequenceRunning());
        EXPECT_NEAR(button.scale(), 1, 1e-3);
    }
}

TEST_F(MediaButtonsTest, AtTheFastestSpeedTheSkipSequenceStepsWithoutAnimation) {
    setAnimationSpeed(4);
    AnimatedSkipButton button(SkipDirection::forward, false);
    pointer::click(button);
    advance(16ms);
    EXPECT_EQ(button.phase(), 1);
    EXPECT_EQ(button.transitionProgress(), 1);
    EXPECT_EQ(button.scale(), AnimatedSkipButton::kPressedScale);
    advance(100ms);
    EXPECT_EQ(button.scale(), 1);
    EXPECT_FALSE(button.isSequenceRunning());
}

TEST_F(MediaButtonsTest, ADisabledSkipButtonTakesNoPress) {
    AnimatedSkipButton button(SkipDirection::forward, false);
    button.setEnabled(false);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    pointer::click(button);
    advance(1s);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.phase(), 0);
}

TEST_F(MediaButtonsTest, TheBackwardSkipButtonIsTheForwardOneMirrored) {
    const struct {
        bool background;
        QSize size;
    } cases[] = {{false, {20, 28}}, {true, {36, 36}}};
    for (const auto& c : cases) {
        AnimatedSkipButton forward(SkipDirection::forward, c.background);
        AnimatedSkipButton backward(SkipDirection::backward, c.background);
        EXPECT_EQ(forward.size(), c.size);
        const QImage right = render(forward);
        EXPECT_GT(strongestAlpha(right), 0);
        EXPECT_GT(coverageDifference(right, right.mirrored(true, false)), 0.5) << "the arrows point one way";
        EXPECT_LT(coverageDifference(render(backward), right.mirrored(true, false)), 0.3) << "up to sub-pixel smoothing";
    }
}

}  // namespace
