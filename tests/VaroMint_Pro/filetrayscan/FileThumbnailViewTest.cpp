#include "ScannerFixture.h"

#include "Platform/sim/SimThumbnailer.h"
#include "VaroMint_Pro/filetray/FileThumbnailCache.h"
#include "VaroMint_Pro/filetray/footer/FileThumbnailView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/KeptPicture.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <memory>

namespace varomint {
namespace {

using namespace std::chrono_literals;
using filetrayscan_test::ScannerFixture;
using Delay = FileThumbnailView::Delay;
using DelayKind = FileThumbnailView::DelayKind;

QImage picture(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(FileThumbnailViewDelay, SecondsBecomeWholeMillisecondsOrNoWaitOrNever) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        Delay delay;
    };
    const Case cases[] = {
        {0.35, {DelayKind::wait, 350ms}},
        {0.0004, {DelayKind::wait, 0ms}},
        {2.9999, {DelayKind::wait, 2999ms}},
        {9.0e9, {DelayKind::wait, std::chrono::milliseconds(9'000'000'000'000)}},
        {0, {}},
        {-1, {}},
        {std::nan(""), {}},
        {-inf, {}},
        {inf, {DelayKind::never, {}}},
        {1.0e13, {DelayKind::never, {}}},
        {std::numeric_limits<double>::max(), {DelayKind::never, {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileThumbnailView::loadDelay(c.seconds), c.delay) << c.seconds;
}

class FileThumbnailViewTest : public ScannerFixture {
protected:
    FileThumbnailViewTest() {
        makeFile("photo.png", 1);
        sim.thumbnailer().setThumbnail(file(), picture(128, qRgb(30, 160, 90)));
    }
    QString file() const { return folder() + "/photo.png"; }
    QUrl url() const { return QUrl::fromLocalFile(file()); }
    std::unique_ptr<FileThumbnailView> view(bool shows = true, double delay = FileThumbnailView::kTileLoadDelay) {
        auto v = std::make_unique<FileThumbnailView>(url(), icon, 64, shows, delay, &thumbnails);
        v->resize(64, 64);
        return v;
    }
    qsizetype requests() { return sim.thumbnailer().requests().size(); }

    const QImage icon = picture(128, qRgb(120, 120, 120));
    FileThumbnailCache thumbnails{sim.platform()};
};

TEST_F(FileThumbnailViewTest, AfterItsWaitTheViewAsksOnceAndFadesTheThumbnailIn) {
    auto v = view();
    v->show();
    EXPECT_TRUE(v->isLoading());
    sim.exec().advance(349ms);
    EXPECT_EQ(requests(), 0);
    sim.exec().advance(1ms);
    sim.exec().runUntilIdle();
    EXPECT_EQ(requests(), 1);
    ASSERT_TRUE(v->thumbnail());
    EXPECT_LT(v->thumbnailOpacity(), 1.0);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(v->thumbnailOpacity(), 1.0);
    EXPECT_FALSE(v->isLoading());

    // Shown again, a view with its thumbnail asks for nothing.
    v->hide();
    v->show();
    sim.exec().advance(1s);
    EXPECT_EQ(requests(), 1);
}

TEST_F(FileThumbnailViewTest, ACachedThumbnailShowsAtOnceAndThumbnailsOffNeverLoad) {
    thumbnails.insert(thumbnails.cacheKey(url()), picture(50, qRgb(0, 0, 200)));
    struct Case {
        bool shows;
        bool thumbnail;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.shows);
        auto v = view(c.shows);
        EXPECT_EQ(v->thumbnail().has_value(), c.thumbnail);
        v->show();
        EXPECT_FALSE(v->isLoading());
        EXPECT_DOUBLE_EQ(v->thumbnailOpacity(), 1.0);
        sim.exec().advance(1s);
        EXPECT_EQ(requests(), 0);
    }
}

TEST_F(FileThumbnailViewTest, AViewGoneOrHiddenDuringItsWaitAsksForNothing) {
    auto gone = view();
    gone->show();
    sim.exec().advance(200ms);
    gone.reset();
    auto hidden = view();
    hidden->show();
    sim.exec().advance(200ms);
    hidden->hide();
    sim.exec().advance(1s);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(hidden->thumbnail(), std::nullopt);
}

TEST_F(FileThumbnailViewTest, AFailedThumbnailLeavesTheIconAndTheNextViewTriesAgain) {
    sim.thumbnailer().setFailure(file(), platform::Error{"QLThumbnailErrorDomain", 0, "no thumbnail"});
    auto first = view(true, 0);
    first->show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(first->thumbnail(), std::nullopt);

    sim.thumbnailer().setThumbnail(file(), picture(64, qRgb(250, 200, 0)));
    auto second = view(true, 0);
    second->show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(requests(), 2);
    EXPECT_TRUE(second->thumbnail());
}

TEST_F(FileThumbnailViewTest, AtTheHighestAnimationSpeedTheThumbnailReplacesTheIconAtOnce) {
    Defaults(sim.platform().defaults().standard()).set(SettingsKeys::globalAnimationSpeed(), 4.0);
    auto v = view(true, 0);
    v->show();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(v->thumbnail());
    EXPECT_DOUBLE_EQ(v->thumbnailOpacity(), 1.0);
}

TEST_F(FileThumbnailViewTest, AnotherFileDropsTheOldFilesThumbnail) {
    auto v = view(true, 0);
    v->show();
    sim.exec().advance(1s);
    ASSERT_TRUE(v->thumbnail());
    makeFile("plain.txt", 1);
    v->setUrl(QUrl::fromLocalFile(folder() + "/plain.txt"));
    EXPECT_EQ(v->thumbnail(), std::nullopt);
    sim.exec().advance(1s);
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(v->thumbnail(), std::nullopt);
}

TEST_F(FileThumbnailViewTest, WithoutACacheTheViewShowsItsIconAndAsksForNothing) {
    auto v = std::make_unique<FileThumbnailView>(url(), icon, 64, true, 0, nullptr);
    v->resize(64, 64);
    v->show();
    sim.exec().advance(1s);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(v->thumbnail(), std::nullopt);
    EXPECT_FALSE(v->isLoading());
    EXPECT_EQ(v->grab().toImage().pixelColor(32, 32), QColor(120, 120, 120));
}

TEST_F(FileThumbnailViewTest, DrawsTheIconThenTheThumbnailFitIntoItsFrame) {
    auto v = std::make_unique<FileThumbnailView>(url(), icon, 64, true, 0, &thumbnails);
    v->resize(80, 40);
    const auto centre = [&] { return v->grab().toImage().pixelColor(40, 20); };
    EXPECT_EQ(centre(), QColor(120, 120, 120));
    v->show();
    sim.exec().advance(1s);
    const QImage shot = v->grab().toImage();
    EXPECT_EQ(shot.pixelColor(40, 20), QColor(30, 160, 90));
    // A square picture in a wide frame leaves the sides clear.
    EXPECT_EQ(shot.pixelColor(5, 20).alpha(), 0);
    if (const QString out = varomint::test::pictureFolder(); !out.isEmpty()) shot.save(out + "/thumbnail-view.png");
}

TEST_F(FileThumbnailViewTest, HalfwayThroughItsFadeBothPicturesShow) {
    auto v = std::make_unique<FileThumbnailView>(url(), icon, 64, true, 0, &thumbnails);
    v->resize(64, 64);
    v->show();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(v->thumbnail());
    sim.exec().advance(60ms);
    const double opacity = v->thumbnailOpacity();
    ASSERT_GT(opacity, 0.1);
    ASSERT_LT(opacity, 0.95);
    const QColor mixed = v->grab().toImage().pixelColor(32, 32);
    // Grey (120, 120, 120) under green (30, 160, 90): between the two in every channel.
    EXPECT_LT(mixed.red(), 120);
    EXPECT_GT(mixed.red(), 30);
    EXPECT_GT(mixed.green(), 120);
    EXPECT_LT(mixed.green(), 160);
    if (const QString out = varomint::test::pictureFolder(); !out.isEmpty())
        v->grab().toImage().save(out + "/thumbnail-view-fading.png");
}

}  // namespace
}  // namespace varomint
