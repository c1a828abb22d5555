#include "Corvalle/controls/FluidBlob.h"
#include "Corvalle/controls/SettingsFluidGradient.h"
#include "Corvalle/controls/SettingsGradientClip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

// Draws the midpoint of every range asked for, and counts the draws.
struct Midpoints {
    int draws = 0;
    FluidRandom random() {
        return [this](double low, double high) {
            ++draws;
            return (low + high) / 2;
        };
    }
};

TEST(FluidBlobs, RadiiFollowTheViewsShapeAndAFlatViewCountsAsSquare) {
    Midpoints mid;
    EXPECT_EQ(fluidBlobSize({200, 100}, mid.random()), QSizeF(0.45, 0.45 * 1.0 * 2));
    EXPECT_EQ(fluidBlobSize({100, 200}, mid.random()), QSizeF(0.45, 0.45));  // taller than wide: no stretch
    EXPECT_EQ(fluidBlobSize({100, 0}, mid.random()), QSizeF(0.45, 0.45));
    EXPECT_EQ(fluidBlobSize({0, 0}, mid.random()), QSizeF(0.45, 0.45));
}

TEST(FluidBlobs, RecolouringKeepsPlacesDropsTheSurplusAndPlacesNewOnes) {
    Midpoints mid;
    QList<FluidBlob> blobs;
    recolorFluidBlobs(blobs, {Qt::red, Qt::green}, {100, 100}, mid.random());
    ASSERT_EQ(blobs.size(), 2);
    blobs[0].start = {0.1, 0.2};
    recolorFluidBlobs(blobs, {Qt::blue, Qt::red, Qt::yellow}, {100, 100}, mid.random());
    ASSERT_EQ(blobs.size(), 3);
    EXPECT_EQ(blobs[0].color, QColor(Qt::blue));
    EXPECT_EQ(blobs[0].start, QPointF(0.1, 0.2));  // recoloured in place
    recolorFluidBlobs(blobs, {Qt::white}, {100, 100}, mid.random());
    ASSERT_EQ(blobs.size(), 1);
    EXPECT_EQ(blobs[0].start, QPointF(0.1, 0.2));
    recolorFluidBlobs(blobs, {}, {100, 100}, mid.random());
    EXPECT_TRUE(blobs.isEmpty());
}

TEST(FluidGradientTest, MovesOnlyWithSpeedInTheActiveWindowAndSameColoursChangeNothing) {
    platform::test::SimScope sim;
    Midpoints mid;
    SettingsFluidGradient still({Qt::red}, {Qt::blue}, 0, 1, nullptr, mid.random());
    still.resize(100, 100);
    still.show();
    still.activateWindow();
    sim.processQtEvents();
    EXPECT_FALSE(still.isMoving());  // speed 0: placed once, never moved

    SettingsFluidGradient hidden({Qt::red}, {Qt::blue}, 2, 1, nullptr, mid.random());
    EXPECT_FALSE(hidden.isMoving());  // not in a visible window
    const QList<FluidBlob> placed = hidden.baseBlobs();
    const int draws = mid.draws;
    hidden.setColors({Qt::red}, {Qt::blue});
    EXPECT_EQ(mid.draws, draws);
    EXPECT_EQ(hidden.baseBlobs(), placed);
    sim.exec().advance(2s);
    EXPECT_EQ(hidden.baseBlobs(), placed);
}

TEST(FluidGradientTest, EachTickSpringsTheBlobsOnTheirWayAndLandsThemWhenTheSpringIsCutOff) {
    using namespace std::chrono_literals;
    platform::test::SimScope sim;
    Midpoints mid;
    SettingsFluidGradient moving({Qt::red}, {Qt::blue}, 2, 1, nullptr, mid.random());
    moving.resize(100, 100);
    moving.show();
    moving.activateWindow();
    sim.processQtEvents();
    ASSERT_TRUE(moving.isMoving());
    EXPECT_EQ(moving.progress(), 1);
    sim.exec().advance(490ms);
    EXPECT_EQ(moving.progress(), 1);
    for (int i = 0; i < 10 && moving.progress() == 1; ++i) sim.exec().advance(5ms);  // the first move, one interval in
    ASSERT_LT(moving.progress(), 1);
    sim.exec().advance(50ms);
    const double early = moving.progress();
    sim.exec().advance(100ms);
    const double later = moving.progress();
    EXPECT_GT(early, 0);
    EXPECT_GT(later, early);
    EXPECT_LT(later, 0.9);  // a slow spring, far from its target
    QEvent resign(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&moving, &resign);  // no new moves; the running one finishes
    sim.exec().advance(400ms);
    EXPECT_FALSE(moving.isMoving());
    EXPECT_EQ(moving.progress(), 1);  // cut off at half a second, on the new places
}

TEST(FluidGradientTest, AClipWithoutColoursDrawsOnlyItsContentAndShufflesKeepEveryColour) {
    platform::test::SimScope sim;
    SettingsGradientClip plain(new QLabel(QStringLiteral("Pro")), {}, 1, 0.5, 1);
    EXPECT_EQ(plain.gradient(), nullptr);
    const QList<QColor> colors = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    Midpoints mid;
    QList<QColor> shuffled = shuffledColors(colors, mid.random());
    EXPECT_EQ(shuffled.size(), colors.size());
    for (const QColor& c : colors) EXPECT_TRUE(shuffled.contains(c));
    SettingsGradientClip clip(new QLabel(QStringLiteral("Pro")), colors, 1, 0.5, 0.8, nullptr, mid.random());
    ASSERT_NE(clip.gradient(), nullptr);
    EXPECT_EQ(clip.gradient()->baseBlobs().size(), 4);
    EXPECT_EQ(clip.gradient()->highlightBlobs().size(), 4);
}

}  // namespace
}  // namespace corvalle
