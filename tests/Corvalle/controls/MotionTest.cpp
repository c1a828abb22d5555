#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsSpring.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

TEST(SpringTest, SmallStepsFollowTheSamePathAsOneLongStep) {
    for (const SettingsSpring spring : {kHoverSpring, kFoldSpring, SettingsSpring{0.2, 1.0}, SettingsSpring{0.2, 1.6},
                                        SettingsSpring::physical(10, 100, 50)}) {
        double x1 = 1, v1 = 0.5;
        spring.advance(x1, v1, 0.3);
        double x2 = 1, v2 = 0.5;
        for (int i = 0; i < 30; ++i) spring.advance(x2, v2, 0.01);
        EXPECT_NEAR(x1, x2, 1e-9) << spring.response << " " << spring.dampingFraction;
        EXPECT_NEAR(v1, v2, 1e-7) << spring.response << " " << spring.dampingFraction;
    }
}

TEST(SpringTest, TheControlsSpringBarelyOvershootsAndRestsWithinTwoResponses) {
    double x = -1, v = 0, lowest = 0;
    for (int i = 0; i < 100; ++i) {
        kHoverSpring.advance(x, v, 0.003);
        lowest = std::max(lowest, x);  // overshoot is a positive offset from a start below
    }
    EXPECT_GT(lowest, 0);
    EXPECT_LT(lowest, 0.01);
    EXPECT_LT(std::abs(x), 1e-3);
    // The physical form gives the response and damping of the same spring.
    const SettingsSpring p = SettingsSpring::physical(1, 4 * M_PI * M_PI / (0.15 * 0.15), 2 * 0.85 * 2 * M_PI / 0.15);
    EXPECT_NEAR(p.response, 0.15, 1e-9);
    EXPECT_NEAR(p.dampingFraction, 0.85, 1e-9);
}

class MotionTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    int changes = 0;
    SettingsMotion motion{0, [this] { ++changes; }};
};

TEST_F(MotionTest, MovesInFramesOnVirtualTimeAndRestsOnTheTarget) {
    motion.animateTo(1, kHoverSpring);
    EXPECT_EQ(motion.value(), 0);
    sim.exec().advance(3 * SettingsMotion::kFrameInterval);
    EXPECT_GT(motion.value(), 0.2);
    EXPECT_LT(motion.value(), 0.95);
    EXPECT_EQ(changes, 3);
    sim.exec().advance(1s);
    EXPECT_FALSE(motion.isMoving());
    EXPECT_EQ(motion.value(), 1);
    const int settled = changes;
    sim.exec().advance(1s);
    EXPECT_EQ(changes, settled);  // no frames at rest
}

TEST_F(MotionTest, ANewTargetMidwayTurnsBackWithoutAJump) {
    motion.animateTo(1, kHoverSpring);
    sim.exec().advance(50ms);
    const double before = motion.value();
    motion.animateTo(0, kHoverSpring);
    sim.exec().advance(SettingsMotion::kFrameInterval);
    // Still moving up for a moment, then back: the velocity carried over.
    EXPECT_GT(motion.value(), before);
    EXPECT_LT(motion.value() - before, 0.2);
    sim.exec().advance(1s);
    EXPECT_EQ(motion.value(), 0);
}

TEST_F(MotionTest, ACutoffLandsOnTheTargetAndAJumpStopsAtOnce) {
    motion.animateTo(10, SettingsSpring::physical(10, 100, 50), 1s);
    sim.exec().advance(983ms);
    EXPECT_TRUE(motion.isMoving());
    EXPECT_LT(motion.value(), 9.9);  // this slow spring is far from rest when cut off
    sim.exec().advance(34ms);
    EXPECT_FALSE(motion.isMoving());
    EXPECT_EQ(motion.value(), 10);

    motion.animateTo(0, kHoverSpring);
    sim.exec().advance(20ms);
    motion.jumpTo(3);
    EXPECT_FALSE(motion.isMoving());
    EXPECT_EQ(motion.value(), 3);
}

TEST_F(MotionTest, AnEaseOutStartsFastEndsSlowAndLandsOnTime) {
    EXPECT_NEAR(easeOut(0.5), 0.69, 0.02);
    EXPECT_LT(easeOut(0.9) - easeOut(0.8), easeOut(0.2) - easeOut(0.1));
    motion.easeTo(1, 200ms);
    sim.exec().advance(100ms);
    EXPECT_GT(motion.value(), 0.5);  // the last frame, at 83 ms
    EXPECT_LT(motion.value(), 0.7);
    sim.exec().advance(101ms);
    EXPECT_FALSE(motion.isMoving());
    EXPECT_EQ(motion.value(), 1);
}

TEST(ActionButtonSpinnerTest, TurnsOnceEvery900MsOnVirtualTimeWhileLoadingAndRestsAfter) {
    platform::test::SimScope sim;
    SettingsPrimaryButton button("Save", std::nullopt, true, false, false, SettingsPrimaryButton::ButtonStyle::filled, {});
    sim.exec().advance(450ms);
    EXPECT_NEAR(button.spinnerAngle(), 180, 25);
    sim.exec().advance(600ms);  // past one turn: round again
    EXPECT_NEAR(button.spinnerAngle(), 60, 25);
    button.setLoading(false);
    EXPECT_EQ(button.spinnerAngle(), 0);
    sim.exec().advance(300ms);
    EXPECT_EQ(button.spinnerAngle(), 0);
}

// The darkest label pixel of a light-scheme button: a faded label is lighter.
int darkestLabel(QWidget& button) {
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// Faded whether the view disables the button, its own flag does or it is loading.
TEST(ActionButtonLookTest, AButtonThatCannotBePressedIsDrawnFaded) {
    platform::test::SimScope sim;
    SettingsSecondaryButton button("Back", std::nullopt, false, false, {});
    button.setPalette(QPalette(Qt::black, Qt::white));
    const int enabled = darkestLabel(button);
    button.setEnabled(false);
    EXPECT_GT(darkestLabel(button), enabled + 60) << "a button the view disables";
    button.setEnabled(true);
    button.setDisabled(true);
    EXPECT_GT(darkestLabel(button), enabled + 60) << "a button that disables itself";
    button.setDisabled(false);
    EXPECT_EQ(darkestLabel(button), enabled);
}

}  // namespace
}  // namespace corvalle
