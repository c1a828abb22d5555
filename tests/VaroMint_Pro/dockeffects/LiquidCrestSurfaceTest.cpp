#include "VaroMint_Pro/dock/motion/effects/LiquidCrestSurface.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace varomint {
namespace {

constexpr DockMagnificationConfig kConfig{.iconSize = 48, .magnificationScale = 2, .isEnabled = true};

TEST(LiquidCrestSurfaceTest, TheSurfaceOverhangsByTheIconsGrowthAndTheSwell) {
    const auto m = LiquidCrestSurface::metrics(kConfig, DockPosition::bottom, {600, 70});
    EXPECT_EQ(m.maxSwell, 24);
    EXPECT_EQ(m.crossHeadroom, 30);
    EXPECT_EQ(m.lateralPad, 48 + 24);
    EXPECT_EQ(m.crestHalfWidth, 130);
    EXPECT_EQ(m.rippleWavelength, 0);
    EXPECT_EQ(m.surfaceSize, QSizeF(600 + 144, 100));

    DockMagnificationConfig wave = kConfig;
    wave.style = MagnificationStyle::wave;
    wave.iconSize = 80;
    const auto w = LiquidCrestSurface::metrics(wave, DockPosition::left, {90, 500});
    EXPECT_EQ(w.maxSwell, 34);
    EXPECT_DOUBLE_EQ(w.lateralPad, 80 + 28 + 24);
    EXPECT_DOUBLE_EQ(w.crestHalfWidth, 184 * 1.2);
    EXPECT_DOUBLE_EQ(w.rippleWavelength, 90 * 2.2);
    EXPECT_EQ(w.surfaceSize, QSizeF(90 + 40, 500 + 2 * w.lateralPad));
    EXPECT_EQ(LiquidCrestSurface::metrics({.iconSize = 48, .magnificationScale = 2}, DockPosition::bottom, {600, 70})
                  .lateralPad,
              24)
        << "no overflow without magnification";
}

struct CrestStepTest : ::testing::Test {
    DockMagnificationState state;
    CrestMotionModel motion;
    const LiquidCrestSurface::Metrics m = LiquidCrestSurface::metrics(kConfig, DockPosition::bottom, {600, 70});
    // The viewport starts 100 points into the surface's space, the surface at 28.
    const QRectF viewport{100, 0, 600, 70};
    const QRectF surface{28, 0, 744, 100};

    LiquidCrestSurface::Step step() {
        return LiquidCrestSurface::step(motion, state, kConfig, DockPosition::bottom, m, viewport, surface);
    }
};

TEST_F(CrestStepTest, TheFirstActiveStepLandsOnThePointerThenBothGlideByTheirFractions) {
    state.setContentPosition(200);
    state.setNearest(2, 0);  // fully magnified
    auto s = step();
    EXPECT_DOUBLE_EQ(s.center, 272);
    EXPECT_DOUBLE_EQ(s.engagement, 0.18);
    state.setContentPosition(300);
    s = step();
    EXPECT_DOUBLE_EQ(s.center, 272 + 0.35 * 100);
    EXPECT_DOUBLE_EQ(s.engagement, 0.18 + 0.82 * 0.18);

    // Leaving drops the height at once and parks the centre on its last target.
    state.setContentPosition(std::nullopt);
    s = step();
    EXPECT_EQ(s, (LiquidCrestSurface::Step{372, 0}));
    EXPECT_EQ(motion, (CrestMotionModel{372, 372, 0, false}));
    EXPECT_EQ(step().center, 372);
}

TEST_F(CrestStepTest, ThePausedOrFarPointerIsHeldInsideTheBar) {
    state.setContentPosition(-500);
    EXPECT_DOUBLE_EQ(step().center, m.lateralPad + 10);
    state.setContentPosition(5000);
    motion = {};
    EXPECT_DOUBLE_EQ(step().center, 744 - m.lateralPad - 10);
    state.setPaused(true);
    EXPECT_EQ(step().engagement, 0);
    EXPECT_FALSE(motion.wasActive);
}

TEST_F(CrestStepTest, AMagnifiedIconBeyondTheViewportLeadsTheCrest) {
    state.setContentPosition(300);
    state.setNearest(1.5, 0);
    // Past the viewport's end by more than half an icon: the crest follows it to the bar's end.
    state.setNearestSlot(QStringLiteral("a"), 630);
    EXPECT_DOUBLE_EQ(step().center, 744 - 72 - 10);
    motion = {};
    state.setNearestSlot(QStringLiteral("a"), 610);  // within half an icon: the pointer leads
    EXPECT_DOUBLE_EQ(step().center, 372);
    motion = {};
    state.setNearest(1.01, 0);  // not engaged
    state.setNearestSlot(QStringLiteral("a"), 650);
    EXPECT_DOUBLE_EQ(step().center, 372);
}

// Renders the bar at rest and with a glowing crest, light and dark, to VAROMINT_TEST_PICTURES; the
// crest lifts the bar's edge above its rest line, and without glass nothing is drawn.
TEST_F(CrestStepTest, RendersTheCrestAndItsGlowInBothSchemes) {
    const QString folder = varomint::test::pictureFolder();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        DockBackgroundLook look{.cornerRadius = 18, .scheme = scheme};
        look.model.borderOpacity = 0.5;
        look.model.borderWidth = 1;
        look.glass.glass = LiquidGlass::Glass{};
        look.glass.focusBorder = LiquidGlass::Glass{};
        const QColor ground = scheme == ColorScheme::dark ? QColor(70, 90, 140) : QColor(150, 170, 210);
        for (const bool engaged : {false, true}) {
            motion = {};
            state.setContentPosition(engaged ? std::optional<double>(250) : std::nullopt);
            state.setNearest(engaged ? 2 : 1, 0);
            LiquidCrestSurface::Step s{};
            for (int i = 0; i < 30; ++i) s = step();
            const QRectF rect(QPointF(), m.surfaceSize);
            QImage image(m.surfaceSize.toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(ground);
            {
                QPainter p(&image);
                LiquidCrestSurface::paint(p, rect, LiquidCrestSurface::shape(s, state, 18, DockPosition::bottom, m),
                                          s.engagement, look, QColor(255, 120, 40));
            }
            if (!folder.isEmpty())
                image.save(QStringLiteral("%1/crest-%2-%3.png")
                               .arg(folder, scheme == ColorScheme::dark ? "dark" : "light", engaged ? "engaged" : "rest"));
            // Above the rest edge, over the crest's centre, something is drawn only while engaged.
            bool above = false;
            for (int y = 0; y < int(m.crossHeadroom) - 4; ++y) above = above || image.pixelColor(322, y) != ground;
            EXPECT_EQ(above, engaged);
            EXPECT_NE(image.pixelColor(372, 80), ground) << "the bar itself";
        }
        look.glass.glass.reset();
        QImage blank(m.surfaceSize.toSize(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(ground);
        QPainter p(&blank);
        LiquidCrestSurface::paint(p, QRectF(QPointF(), m.surfaceSize), LiquidCrestSurface::shape({300, 1}, state, 18, DockPosition::bottom, m), 1, look, Qt::red);
        p.end();
        EXPECT_EQ(blank.pixelColor(300, 80), ground);
    }
}

}  // namespace
}  // namespace varomint
