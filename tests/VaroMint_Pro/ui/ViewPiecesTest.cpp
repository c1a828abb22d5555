#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "VaroMint_Pro/ui/NamePill.h"
#include "VaroMint_Pro/ui/Crossfade.h"
#include "VaroMint_Pro/ui/LoopedScene.h"
#include "VaroMint_Pro/ui/MarqueeScroller.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using varomint::MarqueeScroller;

namespace {

MarqueeScroller::Config config(double textWidth = 100, double delay = 2) {
    return {QStringLiteral("A long title"), textWidth, 60, delay, 15, 8, 4};
}

}  // namespace

class MarqueeTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
    MarqueeScroller marquee{sim.platform()};
};

TEST_F(MarqueeTest, APassMovesOneTextWidthAndTheGapThenWaitsTheDelayAgain) {
    EXPECT_EQ(MarqueeScroller::passDistance(config()), 108);
    EXPECT_EQ(MarqueeScroller::passDuration(config()), 7200ms);

    marquee.update(config());
    marquee.layout(16);
    sim.exec().advance(1999ms);
    EXPECT_FALSE(marquee.isPassing());
    EXPECT_EQ(marquee.offset(), 0);
    sim.exec().advance(1ms + 3600ms);  // half way through the first pass
    EXPECT_TRUE(marquee.isPassing());
    EXPECT_DOUBLE_EQ(marquee.offset(), -54);
    sim.exec().advance(3600ms);  // 9.2 s: back at rest, waiting again
    EXPECT_FALSE(marquee.isPassing());
    EXPECT_EQ(marquee.offset(), 0);
    sim.exec().advance(2000ms);
    EXPECT_TRUE(marquee.isPassing());
}

TEST_F(MarqueeTest, ANewTextAbandonsThePassTheSameOneChangesNothing) {
    marquee.update(config());
    marquee.layout(16);
    sim.exec().advance(3s);
    ASSERT_TRUE(marquee.isPassing());

    marquee.update(config());  // handed over again
    marquee.layout(16);
    EXPECT_TRUE(marquee.isPassing());

    auto changed = config();
    changed.text = QStringLiteral("Another long title");
    marquee.update(changed);
    marquee.layout(16);
    EXPECT_FALSE(marquee.isPassing());
    EXPECT_EQ(marquee.offset(), 0);
    sim.exec().advance(1999ms);
    EXPECT_FALSE(marquee.isPassing());
    sim.exec().advance(1ms);
    EXPECT_TRUE(marquee.isPassing());
}

TEST_F(MarqueeTest, OcclusionRestsTheTextAndLeavingTheWindowLetsThePassEnd) {
    marquee.update(config());
    marquee.layout(16);
    sim.exec().advance(4s);
    marquee.setWindowVisible(false);
    EXPECT_EQ(marquee.offset(), 0);
    sim.exec().advance(20s);
    EXPECT_FALSE(marquee.isPassing());
    marquee.setWindowVisible(true);
    sim.exec().advance(2s);
    EXPECT_TRUE(marquee.isPassing());

    marquee.leaveWindow();
    sim.exec().advance(8s);
    EXPECT_EQ(marquee.offset(), -108);  // ended where the pass ends, no jump back
    sim.exec().advance(20s);
    EXPECT_FALSE(marquee.isPassing());
    marquee.layout(16);  // the same configuration and height: not restarted
    sim.exec().advance(20s);
    EXPECT_FALSE(marquee.isPassing());
}

TEST(Marquee, TheSoftEdgesAreFractionsOfTheMaximumWidth) {
    auto c = config();
    c.maxWidth = 200;
    EXPECT_EQ(MarqueeScroller::maskStops(c), (std::pair<double, double>{0.02, 0.98}));
    auto nan = config();
    nan.speed = std::nan("");
    EXPECT_NE(nan, nan);
}

class CrossfadeTest : public ::testing::Test {
protected:
    static QImage image(QColor colour) {
        QImage i(4, 4, QImage::Format_ARGB32);
        i.fill(colour);
        return i;
    }
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::Crossfade fade{sim.platform(), 0.3};
    QImage red = image(Qt::red), blue = image(Qt::blue), green = image(Qt::green);
};

TEST_F(CrossfadeTest, TheFirstImageShowsAtOnceAndAChangeFadesInOverTheOld) {
    fade.appear(red);
    EXPECT_EQ(fade.opacity(), 1);
    EXPECT_FALSE(fade.previous());

    fade.setImage(blue);
    fade.setIdentity(1);
    EXPECT_EQ(fade.top()->cacheKey(), blue.cacheKey());
    EXPECT_EQ(fade.previous()->cacheKey(), red.cacheKey());
    EXPECT_EQ(fade.opacity(), 0);
    sim.exec().advance(150ms);
    EXPECT_NEAR(fade.opacity(), 0.5, 1e-9);
    sim.exec().advance(199ms);
    EXPECT_EQ(fade.opacity(), 1);
    EXPECT_TRUE(fade.previous());  // until 0.35 s
    sim.exec().advance(1ms);
    EXPECT_FALSE(fade.previous());
}

TEST_F(CrossfadeTest, OnlyTheLatestChangesCleanUpRemovesTheImageUnderneath) {
    fade.appear(red);
    fade.setImage(blue);
    fade.setIdentity(1);
    sim.exec().advance(100ms);
    fade.setImage(green);
    fade.setIdentity(2);
    EXPECT_EQ(fade.previous()->cacheKey(), blue.cacheKey());  // the one fading in goes underneath
    sim.exec().advance(250ms);  // the first change's clean-up is due and does nothing
    EXPECT_TRUE(fade.previous());
    sim.exec().advance(100ms);
    EXPECT_FALSE(fade.previous());
}

TEST_F(CrossfadeTest, SettlingCasesAndTheSpeedSetting) {
    fade.appear(red);
    fade.setIdentity(1);  // the very image displayed: no fade
    EXPECT_EQ(fade.opacity(), 1);
    EXPECT_FALSE(fade.previous());

    fade.setImage(std::nullopt);
    fade.setIdentity(2);  // nothing to show: empty at once
    EXPECT_FALSE(fade.top());

    varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::globalAnimationSpeed(), 2.0);
    fade.appear(red);
    fade.setImage(blue);
    fade.setIdentity(3);
    sim.exec().advance(150ms);  // twice as fast: done
    EXPECT_EQ(fade.opacity(), 1);
    sim.exec().advance(199ms);
    EXPECT_TRUE(fade.previous());  // still removed only 0.35 s after the change
    sim.exec().advance(1ms);
    EXPECT_FALSE(fade.previous());

    varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::globalAnimationSpeed(), 4.0);
    fade.setImage(green);
    fade.setIdentity(4);
    EXPECT_EQ(fade.opacity(), 1);
    EXPECT_TRUE(fade.previous());
    sim.exec().advance(350ms);
    EXPECT_FALSE(fade.previous());

    fade.setImage(red);  // a new image without a new identity is not shown
    EXPECT_EQ(fade.top()->cacheKey(), green.cacheKey());
}

namespace {

struct TestScene : varomint::LoopedSceneSource {
    int framesPerSecond = 8;
    double duration = 2;
    double cap = 160;
    double startPhase = 0;
    mutable QList<double> times;

    int fps() const override { return framesPerSecond; }
    double loopDuration() const override { return duration; }
    double maxPixelDimension() const override { return cap; }
    double phase() const override { return startPhase; }
    void drawFrame(QPainter& painter, double w, double h, double time, double) const override {
        times.append(time);
        painter.fillRect(QRectF(0, 0, w, h), Qt::blue);
    }
    bool equals(const LoopedSceneSource& other) const override {
        const auto* o = dynamic_cast<const TestScene*>(&other);
        return o && o->framesPerSecond == framesPerSecond && o->duration == duration;
    }
};

}  // namespace

TEST(LoopedScene, FramesCountScaleAndTimes) {
    TestScene scene;
    const auto frames = varomint::renderLoopedFrames(scene, 100, 50, 2);
    ASSERT_EQ(frames.size(), 16);
    EXPECT_EQ(frames[0].size(), QSize(160, 80));  // scale 1.6 under the 160-pixel cap
    EXPECT_EQ(scene.times[3], 100 + 3.0 / 8);
    EXPECT_EQ(varomint::renderLoopedFrames(scene, 60, 40, 2)[0].size(), QSize(120, 80));
    EXPECT_TRUE(varomint::renderLoopedFrames(scene, 0, 40, 2).isEmpty());

    const struct {
        int fps;
        double duration;
        int frames;
    } counts[] = {{8, 7.4, 60}, {1, 0, 1}, {0, 3, 3}, {-4, 3, 3}};
    for (const auto& c : counts) {
        TestScene s;
        s.framesPerSecond = c.fps;
        s.duration = c.duration;
        EXPECT_EQ(varomint::loopedSceneFrameCount(s), c.frames) << c.fps << " " << c.duration;
    }

    int asked = 0;
    EXPECT_TRUE(varomint::renderLoopedFrames(scene, 10, 10, 1, [&asked] { return ++asked > 3; }).isEmpty());
}

TEST(LoopedScene, PlaybackStartsAtThePhaseWithinTheLoop) {
    EXPECT_EQ(varomint::loopedFrameIndex(60, 1, 75, 0), 15);
    EXPECT_EQ(varomint::loopedFrameIndex(60, 1, -1, 0), 59);
    EXPECT_EQ(varomint::loopedFrameIndex(60, 1, 0, 61.5), 1);
    EXPECT_EQ(varomint::loopedFrameIndex(60, 0, 3, 0), 3);  // fps raised to 1
    EXPECT_EQ(varomint::loopedFrameIndex(1, 1, 5, 7), 0);
}

// A played frame redraws only what it changes from the frame before it, the loop's last before
// its first: the changes must take in every pixel that differs.
TEST(LoopedScene, EachFrameNamesWhereItDiffersFromTheOneBefore) {
    const auto frame = [](QSize size, std::initializer_list<QPoint> marks) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        for (const QPoint at : marks) image.setPixel(at, qRgb(255, 255, 255));
        return image;
    };
    const QSize s(20, 10);
    const struct {
        const char* what;
        QList<QImage> frames;
        QList<QRect> changes;
    } cases[] = {
        {"a still loop", {frame(s, {}), frame(s, {})}, {QRect(), QRect()}},
        {"one pixel, and back at the loop's end",
         {frame(s, {}), frame(s, {{3, 4}})},
         {QRect(3, 4, 1, 1), QRect(3, 4, 1, 1)}},
        {"pixels apart take in the span between them",
         {frame(s, {{1, 8}}), frame(s, {{1, 8}, {17, 2}}), frame(s, {{0, 0}, {1, 8}, {17, 2}})},
         {QRect(0, 0, 18, 3), QRect(17, 2, 1, 1), QRect(0, 0, 1, 1)}},
        {"the last column and row", {frame(s, {}), frame(s, {{19, 9}})}, {QRect(19, 9, 1, 1), QRect(19, 9, 1, 1)}},
        {"another size is all of it", {frame(s, {}), frame(QSize(8, 8), {})}, {QRect(0, 0, 20, 10), QRect(0, 0, 8, 8)}},
        {"one frame alone", {frame(s, {{2, 2}})}, {QRect()}},
    };
    for (const auto& c : cases) EXPECT_EQ(varomint::loopedFrameChanges(c.frames), c.changes) << c.what;
}

// Playback wakes only for a frame that changes a pixel, and then draws again all that the
// frames since the one shown changed.
TEST(LoopedScene, PlaybackSleepsThroughFramesThatChangeNothing) {
    const QRect sun(2, 2, 6, 6), rain(10, 0, 2, 9);
    const QList<QRect> loop{sun, {}, {}, rain, {}};
    const struct {
        const char* what;
        QList<QRect> changes;
        int frame;
        int steps;
    } waits[] = {
        {"over two still frames", loop, 0, 3},
        {"round the loop's end", loop, 3, 2},
        {"the very next", loop, 4, 1},
        {"a frame out of range counts round the loop", loop, -2, 2},
        {"only the frame itself changes", {{}, sun, {}}, 1, 3},
        {"a loop of one frame", {sun}, 0, 1},
        {"a still loop", {{}, {}, {}}, 1, 0},
        {"no frames", {}, 0, 0},
    };
    for (const auto& w : waits) EXPECT_EQ(varomint::loopedFramesUntilChange(w.changes, w.frame), w.steps) << w.what;

    const struct {
        const char* what;
        int from, to;
        QRect changed;
    } spans[] = {
        {"the same frame", 2, 2, {}},
        {"over still frames to a change", 0, 3, rain},
        {"round the loop's end", 3, 1, sun},
        {"the loop's last to its first", 4, 0, sun},
        {"nearly all the loop", 1, 0, sun | rain},
        {"still frames alone", 1, 2, {}},
        {"frames out of range", 5, 8, rain},
    };
    for (const auto& s : spans) EXPECT_EQ(varomint::loopedChangesBetween(loop, s.from, s.to), s.changed) << s.what;
    EXPECT_EQ(varomint::loopedChangesBetween({}, 0, 3), QRect());
}

TEST(CapsuleButton, TheCornerRadiusFollowsThePanelsLessFourAtLeastEight) {
    for (const auto& [panel, radius] : std::initializer_list<std::pair<double, double>>{{10, 8}, {20, 16}, {12, 8}, {0, 8}})
        EXPECT_EQ(varomint::capsuleCornerRadius(panel), radius) << panel;
}

TEST(DangerCapsuleButton, ALabelWinsOverASymbolAndAnEmptyOneStillClicks) {
    varomint::DangerCapsuleButton both(QStringLiteral("Quit"), QIcon());
    EXPECT_TRUE(both.showsLabel());
    EXPECT_FALSE(both.showsSymbol());
    varomint::DangerCapsuleButton empty(std::nullopt, std::nullopt);
    EXPECT_EQ(empty.sizeHint(), QSize(16, 6));
    int clicks = 0;
    QObject::connect(&empty, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    empty.click();
    EXPECT_EQ(clicks, 1);
}

namespace {

void sendHover(QWidget& widget, bool entering) {
    if (entering) {
        pointer::enter(widget, QPointF(5, 5));
    } else {
        pointer::leave(widget);
    }
}

}  // namespace

class CapsuleButtonTest : public ::testing::Test {
protected:
    CapsuleButtonTest() {
        varomint::Defaults::standard().set(varomint::SettingsKeys::panelCornerRadius(), 20.0);
        host.resize(400, 200);
        button.setGeometry(100, 100, 60, varomint::CapsuleButton::kHeight);
        host.show();
        QObject::connect(&button, &QAbstractButton::clicked, [this] { ++clicks; });
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    QWidget host;
    varomint::CapsuleButton button{QStringLiteral("power"), QStringLiteral("Shut Down the Computer"), &host};
    int clicks = 0;
};

TEST_F(CapsuleButtonTest, OnlyTheRoundedTileTakesClicks) {
    EXPECT_EQ(button.cornerRadius(), 16);
    for (const QPointF corner : {QPointF(1, 1), QPointF(58.5, 1), QPointF(1, 34.5), QPointF(58.5, 34.5)}) {
        pointer::press(button, corner);
        pointer::release(button, corner);
    }
    EXPECT_EQ(clicks, 0) << "a click outside the rounded corners";
    pointer::press(button, {30, 18});
    pointer::release(button, {30, 18});
    pointer::press(button, {16, 2});  // on the straight top edge
    pointer::release(button, {16, 2});
    EXPECT_EQ(clicks, 2);
}

TEST_F(CapsuleButtonTest, APressShrinksTheTileOnASpringUntilReleased) {
    pointer::press(button, {30, 18});
    EXPECT_EQ(button.tileScale(), 1.0);  // not at once
    advance(40ms);
    EXPECT_LT(button.tileScale(), 1.0);
    EXPECT_GT(button.tileScale(), varomint::CapsuleButton::kPressScale - 0.02);
    advance(1s);
    EXPECT_NEAR(button.tileScale(), varomint::CapsuleButton::kPressScale, 1e-3);
    pointer::release(button, {30, 18});
    advance(1s);
    EXPECT_NEAR(button.tileScale(), 1.0, 1e-3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CapsuleButtonTest, HoverLiftsTheNamePillAboveAndItFadesInAndOut) {
    EXPECT_EQ(button.namePill(), nullptr);
    sendHover(button, true);
    ASSERT_NE(button.namePill(), nullptr);
    varomint::NamePill* pill = button.namePill();
    EXPECT_TRUE(pill->isVisible());
    EXPECT_LT(pill->opacity(), 0.5);  // it fades in
    EXPECT_LT(button.hoverProgress(), 0.5);
    advance(1s);
    EXPECT_NEAR(pill->opacity(), 1.0, 1e-3);
    EXPECT_NEAR(pill->scale(), 1.0, 1e-3);
    EXPECT_NEAR(button.hoverProgress(), 1.0, 1e-3);
    EXPECT_EQ(pill->name(), QStringLiteral("Shut Down the Computer"));
    // Its natural size, centred 34 points up, wider than the button; clicks pass through.
    EXPECT_EQ(pill->geometry().top(), 100 - varomint::CapsuleButton::kPillLift);
    EXPECT_GT(pill->width(), button.width());
    EXPECT_NEAR(pill->geometry().center().x(), button.geometry().center().x(), 1);
    EXPECT_TRUE(pill->testAttribute(Qt::WA_TransparentForMouseEvents));

    sendHover(button, false);
    advance(20ms);
    EXPECT_TRUE(pill->isVisible()) << "it fades out first";
    EXPECT_LT(pill->opacity(), 1.0);
    advance(1s);
    EXPECT_FALSE(pill->isVisible());
    EXPECT_NEAR(button.hoverProgress(), 0.0, 1e-3);
}

TEST(DangerCapsuleButton, ItsHoverEasesOutOverFifteenHundredthsOfASecond) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::DangerCapsuleButton button(QStringLiteral("Quit"), std::nullopt);
    sendHover(button, true);
    EXPECT_TRUE(button.isHovered());
    EXPECT_LT(button.hoverProgress(), 1.0);
    sim.exec().advance(200ms);
    EXPECT_EQ(button.hoverProgress(), 1.0);
    sendHover(button, false);
    sim.exec().advance(200ms);
    EXPECT_EQ(button.hoverProgress(), 0.0);
}
