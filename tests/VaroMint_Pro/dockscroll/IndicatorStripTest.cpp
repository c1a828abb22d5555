#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <vector>

namespace varomint {
namespace {

TEST(IndicatorStripTest, TheSegmentSlidesAlongTheTrackByIndex) {
    IndicatorStrip strip{.count = 4};
    const std::vector<std::pair<int, double>> offsets = {{0, 3}, {2, 20}, {3, 28.5}, {9, 28.5}, {-1, 3}};
    for (const auto& [index, offset] : offsets) {
        strip.activeIndex = index;
        const auto l = strip.layOut(40);
        EXPECT_EQ(l.inset, 3);
        EXPECT_EQ(l.trackLength, 34);
        EXPECT_EQ(l.segmentLength, 8.5);
        EXPECT_DOUBLE_EQ(l.segmentOffset, offset) << index;
    }
    strip.count = 1;
    EXPECT_EQ(strip.layOut(40).segmentLength, 34) << "one item fills the track";
    strip.count = 4;
    const auto tiny = strip.layOut(5);
    EXPECT_EQ(tiny.inset, 0);
    EXPECT_EQ(tiny.trackLength, 5);
    EXPECT_EQ(tiny.segmentLength, 3) << "never shorter than its thickness";
}

TEST(IndicatorStripTest, TheDocksRoundedEndsShortenTheBar) {
    const IndicatorStrip strip{.count = 3};
    const QRectF dock(100, 0, 400, 60);
    const auto at = [&](double x) { return strip.availableLength(40, true, true, dock, {x, 30}, 10); };
    EXPECT_DOUBLE_EQ(at(104), 36) << "4 points from the end: 2 off each end";
    EXPECT_DOUBLE_EQ(at(115), 40);
    EXPECT_DOUBLE_EQ(at(100), 20) << "on the minimum edge: 2R";
    EXPECT_DOUBLE_EQ(at(500), 40) << "on the maximum edge: outside";
    EXPECT_DOUBLE_EQ(strip.availableLength(40, true, true, {}, {104, 30}, 10), 40);
    EXPECT_DOUBLE_EQ(strip.availableLength(40, true, false, dock, {104, 30}, 10), 40);
}

TEST(IndicatorStripTest, DrawsTheBrighterSegmentWhereTheIndexIs) {
    IndicatorStrip strip{.count = 4, .activeIndex = 3};
    QImage image(20, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    const auto l = strip.layOut(40);
    strip.paint(p, QRectF(0, 0, 20, 40), 40, l.segmentOffset, Qt::white, Qt::white);
    p.end();
    EXPECT_GT(image.pixelColor(10, 33).red(), 150) << "the segment near the end";
    EXPECT_LT(image.pixelColor(10, 8).red(), 60) << "only the faint track at the start";
    EXPECT_GT(image.pixelColor(10, 8).red(), 10);
}

}  // namespace
}  // namespace varomint

namespace varomint {
namespace {

// A paged tile on a bottom dock with its strip beside it, for each of three pages, written to
// VAROMINT_TEST_PICTURES when set.
TEST(IndicatorStripTest, RendersBesideAPagedTile) {
    QImage image(QSize(3 * 90, 80) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(QColor(40, 40, 44));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < 3; ++page) {
        const QRectF tile(16 + 90 * page, 16, 48, 48);
        QPainterPath path;
        path.addRoundedRect(tile, 11, 11);
        p.fillPath(path, QColor(88, 86, 214));
        const IndicatorStrip strip{.count = 3, .activeIndex = page};
        const QRectF room(tile.right() + 4, tile.top(), 8, tile.height());
        strip.paint(p, room, 48, strip.layOut(48).segmentOffset, Qt::white, Qt::white);
    }
    p.end();
    EXPECT_GT(image.pixelColor(int((16 + 48 + 8) * 2), int((16 + 6) * 2)).red(), 150) << "page 0 at the top";
    const QString folder = varomint::test::pictureFolder();
    if (!folder.isEmpty()) image.save(folder + "/paged-tile-indicator.png");
}

TEST(IndicatorStripTest, WhileTheDockMagnifiesTheBarKeepsTheIconLength) {
    using M = IndicatorStrip::Measuring;
    DockMagnificationState state;
    EXPECT_EQ(IndicatorStrip::magnificationAware(nullptr, 48), (M{std::nullopt, true}));
    EXPECT_EQ(IndicatorStrip::magnificationAware(&state, 48), (M{std::nullopt, true}));
    state.setMagnifying(true);
    const M magnifying = IndicatorStrip::magnificationAware(&state, 48);
    EXPECT_EQ(magnifying, (M{48.0, false}));
    state.setPaused(true);
    EXPECT_EQ(IndicatorStrip::magnificationAware(&state, 48), (M{std::nullopt, true}));

    // A strip 4 points from the rounded end of a radius-10 dock: measured it loses 4 points,
    // at the fixed length nothing, whatever room it was offered.
    const IndicatorStrip strip{.count = 3};
    const QRectF dock(0, 0, 400, 60);
    EXPECT_DOUBLE_EQ(strip.availableLength(M{}, 60, true, dock, {4, 30}, 10), 56);
    EXPECT_DOUBLE_EQ(strip.availableLength(magnifying, 90, true, dock, {4, 30}, 10), 48);
    EXPECT_DOUBLE_EQ(strip.availableLength(M{1.0, false}, 90, true, dock, {4, 30}, 10), 3);
}

}  // namespace
}  // namespace varomint
