#include "ScannerFixture.h"

#include "Platform/sim/SimThumbnailer.h"
#include "VaroMint_Pro/filetray/FileThumbnailCache.h"

#include <QFileInfo>
#include <QTimeZone>

namespace varomint {
namespace {

using filetrayscan_test::ScannerFixture;

QImage picture(int side, QRgb colour = qRgb(200, 60, 60)) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class FileThumbnailCacheTest : public ScannerFixture {
protected:
    QString file(const QString& name) const { return folder() + u'/' + name; }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(file(name)); }

    // Loads and runs the main queue; what the completion got, and how often it ran.
    struct Answer {
        int calls = 0;
        std::optional<QImage> image;
    };
    Answer load(const QUrl& u, double size = 64) {
        auto answer = std::make_shared<Answer>();
        cache.loadThumbnail(u, size, [answer](std::optional<QImage> image) {
            ++answer->calls;
            answer->image = std::move(image);
        });
        EXPECT_EQ(answer->calls, 0) << "answered before returning";
        sim.exec().runUntilIdle();
        return *answer;
    }

    FileThumbnailCache cache{sim.platform()};
};

TEST_F(FileThumbnailCacheTest, KeysNameThePathAndTheModificationTimeSinceTheReferenceDate) {
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    struct Case {
        std::optional<QDateTime> modified;
        const char* key;
    };
    const Case cases[] = {
        {reference.addSecs(100), "/a/b.png|100.000"},
        {reference.addMSecs(100'001), "/a/b.png|100.001"},
        {reference.addSecs(-60), "/a/b.png|-60.000"},
        {std::nullopt, "/a/b.png|0.000"},
        {QDateTime(), "/a/b.png|0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileThumbnailCache::cacheKey("/a/b.png", c.modified), QString(c.key));

    makeFile("shot.png", 0);
    const QDateTime modified = QFileInfo(file("shot.png")).lastModified().toUTC();
    EXPECT_EQ(cache.cacheKey(url("shot.png")), FileThumbnailCache::cacheKey(file("shot.png"), modified));
    EXPECT_EQ(cache.cacheKey(url("missing.png")), file("missing.png") + "|0.000");
}

TEST_F(FileThumbnailCacheTest, AWebLinkGetsNothingLaterAndNeverReachesTheThumbnailer) {
    const Answer answer = load(QUrl("https://example.com/page.png"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.image, std::nullopt);
    EXPECT_TRUE(sim.thumbnailer().requests().isEmpty());
}

TEST_F(FileThumbnailCacheTest, OneThumbnailServesEverySizeUntilTheFileChanges) {
    makeFile("photo.jpg", 10);
    sim.thumbnailer().setThumbnail(file("photo.jpg"), picture(128));
    const Answer first = load(url("photo.jpg"), 63.2);
    ASSERT_TRUE(first.image);
    EXPECT_EQ(first.image->size(), QSize(128, 128));
    ASSERT_EQ(sim.thumbnailer().requests().size(), 1);
    EXPECT_EQ(sim.thumbnailer().requests()[0].size, QSizeF(64, 64));
    EXPECT_GT(sim.thumbnailer().requests()[0].scale, 0);
    EXPECT_EQ(cache.cachedThumbnail(url("photo.jpg")), first.image);
    EXPECT_EQ(cache.totalCost(), 128 * 128 * 4);

    EXPECT_EQ(load(url("photo.jpg"), 300).image, first.image);
    EXPECT_EQ(sim.thumbnailer().requests().size(), 1);

    // New content, new time: generated anew.
    makeFile("photo.jpg", 0);
    EXPECT_EQ(cache.cachedThumbnail(url("photo.jpg")), std::nullopt);
    sim.thumbnailer().setThumbnail(file("photo.jpg"), picture(96, qRgb(0, 0, 255)));
    EXPECT_EQ(load(url("photo.jpg")).image->size(), QSize(96, 96));
    EXPECT_EQ(sim.thumbnailer().requests().size(), 2);
}

TEST_F(FileThumbnailCacheTest, AFailureIsNotKeptSoTheNextRequestTriesAgain) {
    makeFile("odd.bin", 1);
    const Answer failed = load(url("odd.bin"));
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.image, std::nullopt);
    EXPECT_EQ(cache.count(), 0);

    sim.thumbnailer().setThumbnail(file("odd.bin"), picture(32));
    EXPECT_TRUE(load(url("odd.bin")).image);
    EXPECT_EQ(sim.thumbnailer().requests().size(), 2);
}

TEST_F(FileThumbnailCacheTest, TheLeastRecentlyUsedGoOverTheCountOrTheCostLimit) {
    for (int i = 0; i <= FileThumbnailCache::kCountLimit; ++i) cache.insert(QString::number(i), picture(4));
    EXPECT_EQ(cache.count(), 256);
    EXPECT_EQ(cache.thumbnail("0"), std::nullopt);
    EXPECT_TRUE(cache.thumbnail("1"));
    EXPECT_EQ(cache.totalCost(), 256 * 4 * 4 * 4);

    // 1024 × 1024 pixels cost 4 MiB, so eight fill the 32 MiB and push every small one out.
    for (int i = 0; i < 8; ++i) cache.insert(QStringLiteral("big%1").arg(i), picture(1024));
    EXPECT_EQ(cache.count(), 8);
    EXPECT_EQ(cache.totalCost(), 33'554'432);
    // The first one used again outlives the second when a ninth comes.
    EXPECT_TRUE(cache.thumbnail("big0"));
    cache.insert("big8", picture(1024));
    EXPECT_EQ(cache.count(), 8);
    EXPECT_TRUE(cache.thumbnail("big0"));
    EXPECT_EQ(cache.thumbnail("big1"), std::nullopt);

    // Stored again under its key, an image replaces the old one and its cost.
    cache.insert("big0", picture(16));
    EXPECT_EQ(cache.totalCost(), 7 * 4 * 1024 * 1024 + 16 * 16 * 4);
    EXPECT_EQ(cache.thumbnail("big0")->size(), QSize(16, 16));
}

}  // namespace
}  // namespace varomint
