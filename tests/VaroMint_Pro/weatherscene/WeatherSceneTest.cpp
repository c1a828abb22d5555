#include "VaroMint_Pro/weather/scene/WeatherScene.h"
#include "VaroMint_Pro/weather/scene/WeatherSource.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/KeptPicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <map>
#include <set>

namespace {

using namespace varomint;
using platform::WeatherCondition;
using C = WeatherCategory;

WeatherParticles seeded(quint32 seed = 7) {
    QRandomGenerator random(seed);
    return WeatherParticles::generate(random);
}

constexpr int kScale = 2;

// One frame at twice its size in points, as the host renders it for a screen of scale 2.
QImage frame(C category, const WeatherParticles& particles, double t, double p = 0, QSize points = {80, 60}) {
    QImage image(points * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    drawWeatherFrame(painter, category, particles, points.width(), points.height(), t, p);
    painter.end();
    return image;
}

// The category's sky alone, drawn as a frame draws it.
QImage sky(C category, QSize points = {80, 60}) {
    QImage image(points * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    const SkyPalette palette = weatherPalette(category);
    QLinearGradient g(0, 0, 0, points.height());
    g.setColorAt(0, palette.top);
    g.setColorAt(1, palette.bottom);
    painter.fillRect(QRectF(QPointF(), QSizeF(points)), g);
    painter.end();
    return image;
}

void save(const QImage& picture, const QString& name) {
    const QString dir = varomint::test::pictureFolder();
    if (dir.isEmpty()) return;
    picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace

TEST(WeatherCategory, EveryConditionSortsIntoItsSkyByDayAndByNight) {
    using W = WeatherCondition;
    const std::map<W, std::pair<C, C>> table{
        {W::clear, {C::clearDay, C::clearNight}},
        {W::mostlyClear, {C::clearDay, C::clearNight}},
        {W::partlyCloudy, {C::partlyCloudyDay, C::partlyCloudyNight}},
        {W::mostlyCloudy, {C::partlyCloudyDay, C::partlyCloudyNight}},
        {W::cloudy, {C::cloudy, C::cloudy}},
        {W::foggy, {C::foggy, C::foggy}},
        {W::haze, {C::foggy, C::foggy}},
        {W::smoky, {C::foggy, C::foggy}},
        {W::drizzle, {C::drizzle, C::drizzle}},
        {W::freezingDrizzle, {C::drizzle, C::drizzle}},
        {W::sunShowers, {C::drizzle, C::drizzle}},
        {W::rain, {C::rain, C::rain}},
        {W::heavyRain, {C::heavyRain, C::heavyRain}},
        {W::freezingRain, {C::heavyRain, C::heavyRain}},
        {W::snow, {C::snow, C::snow}},
        {W::heavySnow, {C::snow, C::snow}},
        {W::flurries, {C::snow, C::snow}},
        {W::sunFlurries, {C::snow, C::snow}},
        {W::blowingSnow, {C::snow, C::snow}},
        {W::blizzard, {C::snow, C::snow}},
        {W::sleet, {C::snow, C::snow}},
        {W::wintryMix, {C::snow, C::snow}},
        {W::hail, {C::snow, C::snow}},
        {W::thunderstorms, {C::storm, C::storm}},
        {W::isolatedThunderstorms, {C::storm, C::storm}},
        {W::scatteredThunderstorms, {C::storm, C::storm}},
        {W::strongStorms, {C::storm, C::storm}},
        {W::tropicalStorm, {C::storm, C::storm}},
        {W::hurricane, {C::storm, C::storm}},
        {W::breezy, {C::clearDay, C::clearNight}},
        {W::windy, {C::clearDay, C::clearNight}},
        {W::hot, {C::clearDay, C::clearNight}},
        {W::frigid, {C::clearDay, C::clearNight}},
        {W::blowingDust, {C::clearDay, C::clearNight}},
    };
    for (const W condition : platform::allWeatherConditions()) {
        const auto entry = table.find(condition);
        ASSERT_NE(entry, table.end()) << platform::weatherConditionRawValue(condition).toStdString();
        EXPECT_EQ(WeatherScene::category(condition, true), entry->second.first)
            << platform::weatherConditionRawValue(condition).toStdString();
        EXPECT_EQ(WeatherScene::category(condition, false), entry->second.second)
            << platform::weatherConditionRawValue(condition).toStdString();
    }
}

TEST(WeatherSource, PrecipitationLoopsFasterAndShorterAndSourcesCompareByCategory) {
    const struct {
        C category;
        int fps;
        double duration;
        int frames;
    } cases[] = {
        {C::clearDay, 8, 6, 48},  {C::clearNight, 8, 6, 48}, {C::partlyCloudyDay, 8, 6, 48},
        {C::partlyCloudyNight, 8, 6, 48}, {C::cloudy, 8, 6, 48}, {C::foggy, 8, 6, 48},
        {C::drizzle, 20, 5, 100}, {C::rain, 20, 5, 100}, {C::heavyRain, 20, 5, 100},
        {C::snow, 20, 5, 100},    {C::storm, 20, 5, 100},
    };
    ASSERT_EQ(std::size(cases), kWeatherCategoryCount);
    for (const auto& c : cases) {
        const WeatherSource source(c.category, seeded());
        SCOPED_TRACE(weatherCategoryName(c.category));
        EXPECT_EQ(source.fps(), c.fps);
        EXPECT_EQ(source.loopDuration(), c.duration);
        EXPECT_EQ(loopedSceneFrameCount(source), c.frames);
        EXPECT_EQ(source.maxPixelDimension(), 160);
        EXPECT_EQ(source.phase(), 0);
    }
    EXPECT_TRUE(WeatherSource(C::rain, seeded(1)).equals(WeatherSource(C::rain, seeded(2))));
    EXPECT_FALSE(WeatherSource(C::rain, seeded(1)).equals(WeatherSource(C::heavyRain, seeded(1))));
}

TEST(WeatherParticles, CountsRangesAndFreshDraws) {
    const auto inside = [](double v, double low, double high) { return v >= low && v <= high; };
    for (const quint32 seed : {1u, 2u, 3u, 4u}) {
        const WeatherParticles p = seeded(seed);
        ASSERT_EQ(p.rain.size(), 40u);
        ASSERT_EQ(p.snow.size(), 35u);
        ASSERT_EQ(p.stars.size(), 25u);
        ASSERT_EQ(p.clouds.size(), 10u);
        ASSERT_EQ(p.fogLayers.size(), 8u);
        for (const auto& s : p.rain) EXPECT_TRUE(inside(s.x, 0, 1) && inside(s.speed, 0.5, 1.4) && inside(s.phase, 0, 1));
        for (const auto& s : p.snow)
            EXPECT_TRUE(inside(s.x, 0, 1) && inside(s.speed, 0.15, 0.4) && inside(s.phase, 0, 1) &&
                        inside(s.drift, -1, 1) && inside(s.scale, 0.2, 1));
        for (const auto& s : p.stars)
            EXPECT_TRUE(inside(s.x, 0.02, 0.98) && inside(s.y, 0.05, 0.8) && inside(s.brightness, 0.25, 1) &&
                        inside(s.twinkleSpeed, 0.4, 2) && inside(s.phase, 0, 1));
        for (const auto& s : p.clouds)
            EXPECT_TRUE(inside(s.x, 0, 1) && inside(s.y, 0.12, 0.55) && inside(s.scale, 0.4, 1) && inside(s.phase, 0, 1));
        for (const auto& s : p.fogLayers)
            EXPECT_TRUE(inside(s.x, 0.1, 0.9) && inside(s.y, 0.1, 0.9) && inside(s.scale, 0.5, 1.2) &&
                        inside(s.speed, 0.1, 0.3) && inside(s.phase, 0, 1));
        // The draws spread over the range rather than sitting at one end.
        std::set<int> tenths;
        for (const auto& s : p.rain) tenths.insert(int(s.x * 10));
        EXPECT_GE(tenths.size(), 6u);
    }
    // Rain is drawn first, its fields in order: the first draw is the first drop's x.
    QRandomGenerator a(9), b(9);
    const double first = double(a.generate64() >> 11) / double((quint64(1) << 53) - 1);
    EXPECT_DOUBLE_EQ(WeatherParticles::generate(b).rain[0].x, first);

    const WeatherParticles one = WeatherParticles::generate(), two = WeatherParticles::generate();
    EXPECT_NE(one.stars[0].x, two.stars[0].x);
    EXPECT_NE(one.clouds[0].x, two.clouds[0].x);
}

// For every sky, which seeds it draws: the first n of an array, none of the rest.
TEST(WeatherFrame, EachSkyDrawsItsElementsFromTheFirstSeedsOnly) {
    enum Array { rain, snow, stars, clouds, fog };
    const struct {
        C category;
        std::map<Array, std::size_t> drawn;  // arrays not named are not drawn at all
    } cases[] = {
        {C::clearDay, {}},
        {C::clearNight, {{stars, 25}}},
        {C::partlyCloudyDay, {{clouds, 4}}},
        {C::partlyCloudyNight, {{stars, 25}, {clouds, 4}}},
        {C::cloudy, {{clouds, 6}}},
        {C::foggy, {{fog, 8}}},
        {C::drizzle, {{fog, 8}, {rain, 12}}},
        {C::rain, {{fog, 8}, {rain, 25}}},
        {C::heavyRain, {{fog, 8}, {rain, 40}}},
        {C::snow, {{snow, 35}}},
        {C::storm, {{fog, 8}, {rain, 35}}},
    };
    const WeatherParticles all = seeded(3);
    const auto truncated = [&all](Array array, std::size_t n) {
        WeatherParticles p = all;
        switch (array) {
        case rain: p.rain.resize(n); break;
        case snow: p.snow.resize(n); break;
        case stars: p.stars.resize(n); break;
        case clouds: p.clouds.resize(n); break;
        case fog: p.fogLayers.resize(n); break;
        }
        return p;
    };
    constexpr double t = 101;  // no lightning: 101 lies 1.2 s into a flash period of about 5.9 s
    for (const auto& c : cases) {
        SCOPED_TRACE(weatherCategoryName(c.category));
        const QImage full = frame(c.category, all, t, 0.3);
        for (const Array array : {rain, snow, stars, clouds, fog}) {
            SCOPED_TRACE(int(array));
            const auto it = c.drawn.find(array);
            const std::size_t n = it == c.drawn.end() ? 0 : it->second;
            EXPECT_EQ(full, frame(c.category, truncated(array, n), t, 0.3));
            if (n > 0) {
                EXPECT_NE(full, frame(c.category, truncated(array, n - 1), t, 0.3));
            }
        }
    }
}

TEST(WeatherFrame, WithoutParticlesOnlyTheSunAddsToTheSky) {
    const WeatherParticles none;
    for (const C category : allWeatherCategories()) {
        SCOPED_TRACE(weatherCategoryName(category));
        const bool sun = category == C::clearDay || category == C::partlyCloudyDay;
        const QImage picture = frame(category, none, 101, 0.25);
        EXPECT_EQ(picture != sky(category), sun);
        // The sun's core is white over the sky at its centre, (0.75 w, 0.2 h).
        const QColor centre = picture.pixelColor(QPoint(60, 12) * kScale);
        const QColor behind = sky(category).pixelColor(QPoint(60, 12) * kScale);
        EXPECT_EQ(centre.red() > behind.red() + 60, sun) << centre.red() << " " << behind.red();
    }
}

namespace {

QColor over(QColor below, QColor colour, double alpha) {
    const auto mix = [alpha](double b, double c) { return c * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(float(mix(below.redF(), colour.redF())), float(mix(below.greenF(), colour.greenF())),
                            float(mix(below.blueF(), colour.blueF())));
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

}  // namespace

// Early in the loop the flash period is about 4 s, so t itself is the time into the first flash.
TEST(WeatherFrame, LightningVeilAndBoltFollowTheTimeIntoTheFlash) {
    const struct {
        double c;
        double veil;
        double core;  // 0: no bolt
    } cases[] = {{0.02, 0.2, 0.9}, {0.05, 0.2, 0.4}, {0.08, 0.08, 0.4}, {0.15, 0.03, 0}, {0.3, 0, 0}, {3.9, 0, 0}};
    const WeatherParticles none;
    const QSize size(100, 100);
    const QImage dark = frame(C::storm, none, 0.3, 0, size);
    // The first flash's bolt starts at a quarter of the width and leans left by a fifth in its
    // first segment: its midpoint lies at (15, 10); the right edge stays clear of it.
    const QPoint onBolt = QPoint(15, 10) * kScale, clear = QPoint(90, 50) * kScale;
    const QColor boltHalo = QColor::fromRgbF(0.7f, 0.8f, 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c);
        const QImage lit = frame(C::storm, none, c.c, 0, size);
        const QColor veiled = over(dark.pixelColor(clear), Qt::white, c.veil);
        EXPECT_TRUE(near(lit.pixelColor(clear), veiled)) << lit.pixelColor(clear).name().toStdString();
        QColor bolt = over(dark.pixelColor(onBolt), Qt::white, c.veil);
        if (c.core > 0) bolt = over(over(bolt, Qt::white, c.core), boltHalo, c.core / 2);
        EXPECT_TRUE(near(lit.pixelColor(onBolt), bolt)) << lit.pixelColor(onBolt).name().toStdString() << " "
                                                        << bolt.name().toStdString();
    }
    // A later flash strikes elsewhere: at t = 8.1 the second flash (period 4 + 2 sin 2.43 ≈ 5.3)
    // is long over, at a time the first bolt's place stays dark.
    EXPECT_TRUE(near(frame(C::storm, none, 8.1, 0, size).pixelColor(onBolt), dark.pixelColor(onBolt)));
}

TEST(WeatherFrame, SkiesWithoutFallingThingsMeetThemselvesAtTheLoopsEnd) {
    const WeatherParticles particles = seeded(5);
    for (const C category : {C::clearDay, C::clearNight, C::partlyCloudyDay, C::partlyCloudyNight, C::cloudy}) {
        SCOPED_TRACE(weatherCategoryName(category));
        EXPECT_EQ(frame(category, particles, 100, 0), frame(category, particles, 106, 1.0));
        EXPECT_NE(frame(category, particles, 100, 0), frame(category, particles, 101.5, 0.25));
    }
}

namespace {

// The mean difference per colour channel of two frames of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace

// Played in a loop, the last frame is followed by the first: that step must look like any other
// step, and the frame after the last (one loop on) must be the first again.
TEST(WeatherFrame, RainSnowAndMistRunOnFromTheLastFrameIntoTheFirst) {
    const WeatherParticles particles = seeded(11);
    for (const C category : {C::foggy, C::drizzle, C::rain, C::heavyRain, C::snow}) {
        SCOPED_TRACE(weatherCategoryName(category));
        const WeatherSource source(category, particles);
        const QList<QImage> frames = renderLoopedFrames(source, 80, 60, 2);
        ASSERT_EQ(frames.size(), loopedSceneFrameCount(source));
        double largestStep = 0;
        for (qsizetype i = 0; i + 1 < frames.size(); ++i)
            largestStep = std::max(largestStep, meanDifference(frames[i], frames[i + 1]));
        EXPECT_LE(meanDifference(frames.back(), frames.front()), largestStep * 1.25);
        const double loop = source.loopDuration();
        EXPECT_LT(meanDifference(frame(category, particles, 100, 0), frame(category, particles, 100 + loop, 1.0)), 0.05);
    }
}

TEST(WeatherFrame, SeedsFromOutsideTheirRangesNeverBreakAFrame) {
    WeatherParticles odd = seeded(2);
    const double nan = std::nan("");
    odd.rain[0] = {nan, -5, 1e300};
    odd.snow[0] = {0.5, 0, 0.5, 40, -3};
    odd.stars[0] = {0.5, 0.5, 20, nan, 0};
    odd.clouds[0] = {0.5, 0.5, -1, 0};
    odd.fogLayers[0] = {0.5, 0.5, 1e9, 1e9, 0};
    for (const C category : allWeatherCategories()) {
        SCOPED_TRACE(weatherCategoryName(category));
        const QImage picture = frame(category, odd, 102, 0.5);
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(0, picture.height() - 1).alpha(), 255);  // the sky is still drawn
    }
    // Sizes and times the host never passes draw nothing.
    for (const auto& [w, h, t] : std::initializer_list<std::tuple<double, double, double>>{
             {0, 10, 100}, {10, -1, 100}, {nan, 10, 100}, {10, 10, nan}, {10, 10, INFINITY}}) {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawWeatherFrame(painter, C::storm, odd, w, h, t, 0);
        painter.end();
        EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0) << w << " " << h << " " << t;
    }
}

class WeatherSceneView : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(WeatherSceneView, ShowsTheSkyGradientThenItsLoopWithParticlesDrawnOnce) {
    const struct {
        WeatherCondition condition;
        bool isDay;
        C category;
        qsizetype frames;
    } cases[] = {{WeatherCondition::rain, true, C::rain, 100},
                 {WeatherCondition::cloudy, false, C::cloudy, 48},
                 {WeatherCondition::mostlyClear, false, C::clearNight, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(weatherCategoryName(c.category));
        int draws = 0;
        WeatherScene scene(c.condition, c.isDay, nullptr, &sim.platform(), [&draws] {
            ++draws;
            return seeded(std::uint32_t(draws));
        });
        scene.resize(80, 60);
        EXPECT_EQ(scene.category(), c.category);
        EXPECT_FALSE(scene.particles());
        scene.show();
        // Before the frames arrive the plain gradient of the sky's two colours shows.
        const QImage placeholder = scene.grab().toImage();
        const SkyPalette palette = weatherPalette(c.category);
        EXPECT_TRUE(near(placeholder.pixelColor(placeholder.width() / 2, 0), palette.top));
        EXPECT_EQ(scene.frameCount(), 0);
        sim.exec().runUntilIdle();
        EXPECT_EQ(scene.frameCount(), c.frames);
        EXPECT_NE(scene.grab().toImage(), placeholder);

        const double firstStar = scene.particles()->stars[0].x;
        scene.hide();
        scene.show();
        scene.resize(90, 60);
        sim.exec().runUntilIdle();
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(scene.particles()->stars[0].x, firstStar);
    }
}

TEST_F(WeatherSceneView, AnEmptySceneRendersNoFramesAndKeepsItsPlaceholder) {
    WeatherScene scene(WeatherCondition::snow, true, nullptr, &sim.platform());
    scene.resize(0, 40);
    scene.show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(scene.frameCount(), 0);
    ASSERT_TRUE(scene.particles());  // drawn all the same, ready for a real size
    scene.resize(40, 40);
    sim.exec().runUntilIdle();
    EXPECT_EQ(scene.frameCount(), 100);
}

// Pictures of every sky for a person to look at: four moments of each loop, in a tile and in
// a panel, written when VAROMINT_TEST_PICTURES is set.
TEST_F(WeatherSceneView, PicturesOfEverySky) {
    if (varomint::test::pictureFolder().isEmpty()) GTEST_SKIP() << "no VAROMINT_TEST_PICTURES";
    const WeatherParticles particles = seeded(11);
    const QSize tile(80, 80);
    constexpr int kMoments = 4, kGap = 6;
    QImage sheet((tile.width() * kScale + kGap) * kMoments + kGap,
                 (tile.height() * kScale + kGap) * int(kWeatherCategoryCount) + kGap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    for (std::size_t row = 0; row < kWeatherCategoryCount; ++row) {
        const C category = allWeatherCategories()[row];
        const WeatherSource source(category, particles);
        const QList<QImage> frames = renderLoopedFrames(source, tile.width(), tile.height(), kScale);
        ASSERT_EQ(frames.size(), loopedSceneFrameCount(source));
        // Storms show their brightest frame, a flash, second.
        int brightest = 0;
        for (int i = 0; i < frames.size(); ++i)
            if (frames[i].pixelColor(150, 150).lightness() > frames[brightest].pixelColor(150, 150).lightness()) brightest = i;
        for (int i = 0; i < kMoments; ++i) {
            const int index = category == C::storm && i == 1 ? brightest : int(frames.size()) * i / kMoments;
            const QImage f = frames.at(index).scaled(tile * kScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(kGap + i * (tile.width() * kScale + kGap), kGap + int(row) * (tile.height() * kScale + kGap), f);
        }
    }
    painter.end();
    save(sheet, QStringLiteral("weather-skies"));

    const std::pair<WeatherCondition, bool> panels[] = {{WeatherCondition::clear, true}, {WeatherCondition::partlyCloudy, false},
                                                        {WeatherCondition::heavyRain, true}, {WeatherCondition::blizzard, true},
                                                        {WeatherCondition::foggy, true}, {WeatherCondition::thunderstorms, false}};
    for (const auto& [condition, isDay] : panels) {
        WeatherScene scene(condition, isDay, nullptr, &sim.platform(), [&particles] { return particles; });
        scene.resize(280, 380);
        scene.show();
        sim.exec().runUntilIdle();
        ASSERT_GT(scene.frameCount(), 0);
        save(scene.grab().toImage(),
             QStringLiteral("weather-panel-%1").arg(QString::fromLatin1(weatherCategoryName(scene.category()))));
    }
}
