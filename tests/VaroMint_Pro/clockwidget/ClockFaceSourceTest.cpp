#include "ClockWidgetFixture.h"

#include "VaroMint_Pro/systemwidgets/clock/ClockFaceSource.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {

using namespace clockwidgettest;
using varomint::ClockFaceSource;

constexpr int kScale = 2;

// One frame of `face` drawn at two pixels per point, the way the scene host draws it for a
// screen of scale 2.
QImage frame(const ClockFaceSource& face, double progress, QSize size = {100, 100}) {
    QImage image(size * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    face.drawFrame(painter, size.width(), size.height(), 100, progress);
    painter.end();
    return image;
}

bool isWhite(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; }
bool isRed(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
bool isBlack(QRgb p) { return qAlpha(p) == 255 && qRed(p) < 20 && qGreen(p) < 20 && qBlue(p) < 20; }

// The pixel at the point (x, y) of a frame drawn at kScale.
QRgb at(const QImage& image, double x, double y) { return image.pixel(int(x * kScale), int(y * kScale)); }

// Whether a pixel within a point of (x, y) matches: an antialiased line covers whole pixels only
// along its middle.
bool near(const QImage& image, double x, double y, bool (*match)(QRgb)) {
    for (int dy = -kScale; dy <= kScale; ++dy)
        for (int dx = -kScale; dx <= kScale; ++dx)
            if (match(image.pixel(int(x * kScale) + dx, int(y * kScale) + dy))) return true;
    return false;
}

TEST(ClockFaceSource, PlaysOneFramePerSecondOfItsMinuteFromItsSecondOn) {
    const ClockFaceSource face(10, 9, 42);
    EXPECT_EQ(face.fps(), 1);
    EXPECT_EQ(face.loopDuration(), 60.0);
    EXPECT_EQ(face.maxPixelDimension(), 160.0);
    EXPECT_EQ(face.phase(), 42.0);
    EXPECT_EQ(varomint::loopedSceneFrameCount(face), 60);
}

// The ticks of one minute keep the frames rendered for it; a new minute or hour renders anew.
TEST(ClockFaceSource, FacesOfOneHourAndMinuteAreEqualWhateverTheirSecond) {
    const ClockFaceSource face(10, 9, 0);
    EXPECT_TRUE(face.equals(ClockFaceSource(10, 9, 59)));
    EXPECT_FALSE(face.equals(ClockFaceSource(10, 10, 0)));
    EXPECT_FALSE(face.equals(ClockFaceSource(11, 9, 0)));
}

TEST(ClockFaceSource, AFramesProgressIsTheSecondsPastTheMinuteRoundedHalfAway) {
    const std::pair<double, int> cases[] = {
        {0, 0},           {1.0 / 60, 1},   {0.5 / 60, 1},  {0.49 / 60, 0},
        {59.0 / 60, 59},  {59.5 / 60, 0},  {1.0, 0},      {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [progress, seconds] : cases) EXPECT_EQ(ClockFaceSource::secondsAt(progress), seconds) << progress;
}

// At 3:00 the hour hand points right and the minute hand up, the second hand up too at first and
// right a quarter of the loop later; the dial is black on a clear ground, the dot red.
TEST(ClockFaceSource, TheHandsPointWhereTheTimeOfTheFrameSays) {
    const ClockFaceSource face(15, 0, 0);
    const QImage start = frame(face, 0);
    // Centre (50, 50), radius 44: the hour hand 22 long, the minute hand 30.8, the second 35.2.
    EXPECT_TRUE(near(start, 65, 50, isWhite));
    // The second hand covers the minute hand at first.
    EXPECT_TRUE(near(start, 50, 25, isRed));
    EXPECT_TRUE(near(start, 50, 17, isRed));
    EXPECT_TRUE(near(start, 50, 50, isRed));
    EXPECT_TRUE(isBlack(at(start, 50, 70)));
    EXPECT_TRUE(isBlack(at(start, 83, 50)));
    EXPECT_EQ(qAlpha(at(start, 2, 2)), 0);

    const QImage quarter = frame(face, 0.25);
    EXPECT_TRUE(near(quarter, 83, 50, isRed));
    EXPECT_TRUE(isBlack(at(quarter, 50, 17)));
    EXPECT_TRUE(near(quarter, 50, 25, isWhite));

    // A quarter past nine: the hour hand a quarter of the way from 9 towards 10, left and a
    // little up; the minute hand right.
    const QImage nine = frame(ClockFaceSource(21, 15, 0), 0);
    const double angle = (9 + 0.25) * M_PI / 6 - M_PI / 2;
    EXPECT_TRUE(near(nine, int(50 + 18 * std::cos(angle)), int(50 + 18 * std::sin(angle)), isWhite));
    EXPECT_TRUE(near(nine, 75, 50, isWhite));
    EXPECT_TRUE(isBlack(at(nine, 25, 50 + 5)));
}

TEST(ClockFaceSource, MajorTicksAreBrighterThanMinorOnesAtTheRim) {
    const QImage image = frame(ClockFaceSource(15, 0, 0), 0.5);
    // The 6 o'clock tick is major; the one a second before it is minor.
    const QRgb major = at(image, 50, 50 + 42);
    const double minorAngle = 29 * M_PI / 30 - M_PI / 2;
    const QRgb minor = at(image, int(std::lround(50 + 42.5 * std::cos(minorAngle))),
                                   int(std::lround(50 + 42.5 * std::sin(minorAngle))));
    EXPECT_GT(qGray(major), 110);
    EXPECT_GT(qGray(minor), 20);
    EXPECT_GT(qGray(major), qGray(minor) + 40);
    // Inside the ticks the dial is black again.
    EXPECT_TRUE(isBlack(at(image, 50 + 30, 50 + 30)));
}

TEST(ClockFaceSource, AWideAreaCentresTheDialInItsHeight) {
    const QImage image = frame(ClockFaceSource(15, 0, 0), 0, {160, 80});
    EXPECT_TRUE(near(image, 80, 40, isRed));
    EXPECT_EQ(qAlpha(at(image, 20, 40)), 0);
    EXPECT_TRUE(isBlack(at(image, 80, 70)));
}

// The host renders sixty frames, frame i the face i seconds past the minute.
TEST(ClockFaceSource, TheRenderedLoopShowsEverySecondOfTheMinute) {
    const ClockFaceSource face(15, 0, 20);
    // At the screen's scale of 2, within the cap of 160 pixels a side.
    const QList<QImage> frames = varomint::renderLoopedFrames(face, 80, 80, kScale);
    ASSERT_EQ(frames.size(), 60);
    ASSERT_EQ(frames.at(0).size(), QSize(160, 160));
    // Centre (40, 40), radius 35.2: the second hand is 28.2 long.
    EXPECT_TRUE(near(frames.at(15), 66, 40, isRed));
    EXPECT_FALSE(near(frames.at(14), 66, 40, isRed));
    EXPECT_TRUE(near(frames.at(30), 40, 66, isRed));
    EXPECT_TRUE(near(frames.at(45), 14, 40, isRed));
}

}  // namespace
