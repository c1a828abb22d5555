#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/background/BackgroundImageCache.h"
#include "VaroMint_Pro/ui/background/BackgroundImageFile.h"
#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace varomint;

namespace {

QString writeImage(const QString& path, QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

class BackgroundImageCacheTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    int changes = 0;
    QString file = writeImage(sim.sandbox() + QStringLiteral("/dock.png"), {40, 20}, Qt::red);

    void drive() { sim.exec().runUntilIdle(); }
};

TEST_F(BackgroundImageCacheTest, DecodesOffTheCallAndPublishesOnce) {
    BackgroundImageCache cache([this] { ++changes; });
    cache.loadImage(file);
    EXPECT_EQ(cache.cachedPath(), file);
    EXPECT_FALSE(cache.cachedImage());  // nothing is read on the caller's turn
    drive();
    ASSERT_TRUE(cache.cachedImage());
    EXPECT_EQ(cache.cachedImage()->size(), QSize(40, 20));
    EXPECT_EQ(changes, 1);
}

TEST_F(BackgroundImageCacheTest, SamePathIsReadOnceNewPathOrNewCacheReadsAgain) {
    BackgroundImageCache cache([this] { ++changes; });
    cache.loadImage(file);
    drive();
    writeImage(file, {10, 10}, Qt::blue);  // changed on disk under the same path

    cache.loadImage(file);
    drive();
    EXPECT_EQ(cache.cachedImage()->size(), QSize(40, 20));

    cache.loadImage(std::nullopt);
    EXPECT_FALSE(cache.cachedImage());
    EXPECT_FALSE(cache.cachedPath());
    cache.loadImage(std::nullopt);  // none twice: nothing happens
    cache.loadImage(file);
    drive();
    ASSERT_TRUE(cache.cachedImage());
    EXPECT_EQ(cache.cachedImage()->size(), QSize(10, 10));

    writeImage(file, {30, 30}, Qt::green);
    BackgroundImageCache fresh([] {});
    fresh.loadImage(file);
    drive();
    EXPECT_EQ(fresh.cachedImage()->size(), QSize(30, 30));
}

TEST_F(BackgroundImageCacheTest, ALaterPathWinsOverAReadStillUnderWay) {
    const QString other = writeImage(sim.sandbox() + QStringLiteral("/other.png"), {8, 4}, Qt::blue);
    BackgroundImageCache cache([this] { ++changes; });
    cache.loadImage(file);
    cache.loadImage(other);
    drive();
    ASSERT_TRUE(cache.cachedImage());
    EXPECT_EQ(cache.cachedImage()->size(), QSize(8, 4));
    EXPECT_EQ(changes, 1);
}

TEST_F(BackgroundImageCacheTest, ACacheGoneBeforeTheReadEndsIsLeftAlone) {
    {
        BackgroundImageCache cache([this] { ++changes; });
        cache.loadImage(file);
    }
    drive();
    EXPECT_EQ(changes, 0);
}

// Paths that name no readable image, from a picker, a backup or a profile: the dock keeps its
// plain background and the debug log says why.
class BackgroundImagePathTest : public varomint::test::DebugLogFixture {};

TEST_F(BackgroundImagePathTest, OnlyARegularImageFileWithinTheCapIsRead) {
    setLogging(true);
    launch();
    const QString dir = sim.sandbox();
    const QString fifo = dir + QStringLiteral("/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString oversized = dir + QStringLiteral("/huge.png");
    {
        QFile f(oversized);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(background_image_file::kMaxFileBytes + 1));  // sparse
    }
    const QString text = dir + QStringLiteral("/notes.png");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an image");
    }
    const QString link = dir + QStringLiteral("/link.png");
    const QString image = writeImage(dir + QStringLiteral("/real.png"), {6, 3}, Qt::red);
    ASSERT_TRUE(QFile::link(image, link));

    struct Case {
        const char* what;
        QString path;
        bool loads;
    };
    const Case cases[] = {
        {"regular image", image, true},
        {"link to a regular image", link, true},
        {"FIFO", fifo, false},
        {"character device", QStringLiteral("/dev/zero"), false},
        {"missing file", dir + QStringLiteral("/gone.png"), false},
        {"over the size cap", oversized, false},
        {"directory", dir, false},
        {"not an image", text, false},
        {"empty text", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->flushAndSync();
        const qsizetype before = loggedLines().size();
        BackgroundImageCache cache([] {});
        cache.loadImage(c.path);
        sim.exec().runUntilIdle();
        EXPECT_EQ(cache.cachedImage().has_value(), c.loads);
        EXPECT_EQ(cache.cachedPath(), c.path);
        log->flushAndSync();
        const QStringList lines = loggedLines().mid(before);
        if (c.loads) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].contains(QStringLiteral("[BackgroundImage]"))) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].contains(QStringLiteral(" - ") + c.path + QLatin1Char(':'))) << lines[0].toStdString();
        }
    }
}

TEST(BackgroundImageOverlayTest, FillsTheFrameKeepingTheAspectAndScalesAboutTheCentre) {
    const QRectF frame(0, 0, 200, 50);
    struct Case {
        QSizeF image;
        double scale;
        QRectF expected;
    };
    const Case cases[] = {
        {{100, 100}, 1, {0, -75, 200, 200}},     // wider frame: fills the width, cut above and below
        {{400, 50}, 1, {-100, 0, 400, 50}},      // wider image: fills the height
        {{400, 100}, 0.5, {50, 12.5, 100, 25}},  // below 1: a transparent margin all round
        {{400, 100}, 2, {-100, -25, 400, 100}},  // above 1: beyond the frame, for the caller's clip
    };
    for (const Case& c : cases) EXPECT_EQ(BackgroundImageOverlay::imageRect(c.image, frame, c.scale), c.expected);
    EXPECT_TRUE(BackgroundImageOverlay::imageRect({0, 10}, frame, 1).isEmpty());
}

TEST(BackgroundImageOverlayTest, ReadsWhenFirstShownAndWhenThePathChanges) {
    platform::test::SimScope sim;
    const QString a = writeImage(sim.sandbox() + QStringLiteral("/a.png"), {4, 4}, Qt::red);
    const QString b = writeImage(sim.sandbox() + QStringLiteral("/b.png"), {8, 8}, Qt::red);
    BackgroundImageOverlay overlay(a, 0.5, 1);
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    sim.exec().runUntilIdle();
    EXPECT_FALSE(overlay.cache().cachedPath());  // not shown yet
    overlay.show();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(overlay.cache().cachedImage());
    EXPECT_EQ(overlay.cache().cachedImage()->size(), QSize(4, 4));
    overlay.setPath(b);
    sim.exec().runUntilIdle();
    EXPECT_EQ(overlay.cache().cachedImage()->size(), QSize(8, 8));
    overlay.setPath(std::nullopt);
    EXPECT_FALSE(overlay.cache().cachedImage());
}

}  // namespace
