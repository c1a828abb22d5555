#include "FooterStripTestTile.h"

#include "VaroMint_Pro/filetray/footer/FooterZoneClippedScrollableStrip.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneFeatherMaskModifier.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollEdgeTrackingModifier.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollableStrip.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace footerstrip_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockPosition;
using varomint::FooterZoneClippedScrollableStrip;
using varomint::FooterZoneFeatherMaskModifier;
using varomint::FooterZoneScrollConfiguration;
using varomint::FooterZoneScrollEdges;
using varomint::FooterZoneScrollableStrip;
using Tracker = varomint::FooterZoneScrollEdgeTrackingModifier;
using Bucket = Tracker::EdgeBucket;

// The open apps page's configuration.
FooterZoneScrollConfiguration runningAppsConfiguration(DockPosition position, double slack = 0) {
    return {.dockPosition = position,
            .iconSize = 48,
            .itemSpacing = 2,
            .contentPadding = 4,
            .featherScale = 1.2,
            .showsBackground = false,
            .fixesCrossAxis = true,
            .leadingSlackFraction = slack,
            .visibleSlotCount = std::nullopt,
            .slotExtentOverride = std::nullopt};
}

// Sized and shown: a widget measures itself when it is laid out.
void place(QWidget& widget, QSize size) {
    widget.resize(size);
    widget.show();
}
void place(QWidget& widget, int width, int height) { place(widget, QSize(width, height)); }

double mainOf(QSize size, DockPosition position) { return varomint::isVertical(position) ? size.height() : size.width(); }
double crossOf(QSize size, DockPosition position) { return varomint::isVertical(position) ? size.width() : size.height(); }
QSize alongAndAcross(DockPosition position, int along, int across) {
    return varomint::isVertical(position) ? QSize(across, along) : QSize(along, across);
}

class FooterZoneStripTest : public ::testing::Test {
protected:
    void advance(platform::Duration d) { sim.exec().advance(d); }
    platform::test::SimScope sim;
};

constexpr DockPosition kPositions[] = {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right};

TEST_F(FooterZoneStripTest, TilesRunAlongTheDockTwoPointsApartPaddedByFourAndTheStripIsAnIconAndEightAcross) {
    for (const DockPosition position : kPositions) {
        SCOPED_TRACE(varomint::toRaw(position).toString().toStdString());
        FooterZoneScrollableStrip strip(runningAppsConfiguration(position));
        strip.setTiles(solidTiles(3));
        place(strip, alongAndAcross(position, 400, 56));
        // 4 + 48 + 2 + 48 + 2 + 48 + 4
        EXPECT_DOUBLE_EQ(strip.contentLength(), 156);
        EXPECT_EQ(crossOf(strip.sizeHint(), position), 56);
        EXPECT_EQ(crossOf(strip.maximumSize(), position), 56);
        // Tile origins along the main axis, in the row.
        const QList<double> expected{4, 54, 104};
        for (int i = 0; i < 3; ++i) {
            const QRect tile = strip.tileRect(i);
            EXPECT_EQ(varomint::isVertical(position) ? tile.y() : tile.x(), expected[i]);
            EXPECT_EQ(varomint::isVertical(position) ? tile.x() : tile.y(), 4);  // centred across
        }
        // It takes all the length offered along the dock.
        const QSizePolicy policy = strip.sizePolicy();
        EXPECT_EQ(varomint::isVertical(position) ? policy.verticalPolicy() : policy.horizontalPolicy(),
                  QSizePolicy::Expanding);
    }
}

TEST_F(FooterZoneStripTest, ContentOverflowsOnlyWhenLongerByMoreThanHalfAPoint) {
    struct Case {
        double content, viewport;
        bool overflows;
    };
    const Case cases[] = {{100.5, 100, false}, {100.6, 100, true}, {100, 100, false}, {90, 100, false}, {300, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(FooterZoneScrollableStrip::isOverflowing(c.content, c.viewport), c.overflows);
    }
}

TEST_F(FooterZoneStripTest, ContentThatFitsIsShiftedByItsShareOfTheSpareLengthAndOverflowingContentIsNot) {
    struct Case {
        double fraction, content, viewport, slack;
    };
    const Case cases[] = {{0.5, 100, 200, 50}, {1, 100, 200, 100}, {0, 100, 200, 0}, {-1, 100, 200, 0},
                          {0.5, 300, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_DOUBLE_EQ(FooterZoneScrollableStrip::leadingSlack(c.fraction, c.content, c.viewport), c.slack);
    }
    // On the widget: two tiles (106 long) in 306 points, centred, are drawn 100 further along.
    for (const DockPosition position : kPositions) {
        SCOPED_TRACE(varomint::toRaw(position).toString().toStdString());
        FooterZoneScrollableStrip strip(runningAppsConfiguration(position, 0.5));
        strip.setTiles(solidTiles(2));
        place(strip, alongAndAcross(position, 306, 56));
        EXPECT_DOUBLE_EQ(strip.leadingSlack(), 100);
        const QRectF row = strip.rowRect();
        EXPECT_DOUBLE_EQ(varomint::isVertical(position) ? row.y() : row.x(), 100);
        // The shift moves the drawing only; the measured content keeps its length.
        EXPECT_DOUBLE_EQ(mainOf(strip.contentSize().toSize(), position), 106);
    }
}

TEST_F(FooterZoneStripTest, AnOverflowingStripShowsOnlyTheTrailingFeatherUntilItIsScrolled) {
    FooterZoneScrollableStrip strip(runningAppsConfiguration(DockPosition::bottom));
    // Before any size: nothing overflows, no feather.
    strip.setTiles(solidTiles(10));  // 4 + 10 * 48 + 9 * 2 + 4 = 506
    EXPECT_FALSE(strip.requestedFeather().mask());

    place(strip, 300, 56);
    ASSERT_TRUE(strip.isOverflowing());
    EXPECT_FALSE(strip.canScrollLeading());
    EXPECT_TRUE(strip.canScrollTrailing());
    const FooterZoneFeatherMaskModifier requested = strip.requestedFeather();
    EXPECT_DOUBLE_EQ(requested.leadingRemaining, 0);
    EXPECT_DOUBLE_EQ(requested.trailingRemaining, 48 * 1.2);
    // The first report: leading at its edge, trailing far away.
    ASSERT_TRUE(strip.scrollEdges());
    EXPECT_EQ(*strip.scrollEdges(), (FooterZoneScrollEdges{.canScrollLeading = false, .canScrollTrailing = true}));

    // The shown feather follows on its spring.
    advance(1s);
    EXPECT_DOUBLE_EQ(strip.shownFeather().trailingRemaining, 48 * 1.2);

    // Scrolled 9 points: still within the hold zone at the leading end.
    strip.setScrollOffset(9);
    EXPECT_FALSE(strip.canScrollLeading());
    strip.setScrollOffset(10);
    EXPECT_TRUE(strip.canScrollLeading());
    // Back to 4: held; at 3 the leading feather goes.
    strip.setScrollOffset(4);
    EXPECT_TRUE(strip.canScrollLeading());
    strip.setScrollOffset(3);
    EXPECT_FALSE(strip.canScrollLeading());

    // At the trailing end, the trailing feather goes.
    strip.setScrollOffset(strip.maximumScrollOffset());
    EXPECT_DOUBLE_EQ(strip.maximumScrollOffset(), 206);
    EXPECT_TRUE(strip.canScrollLeading());
    EXPECT_FALSE(strip.canScrollTrailing());
    advance(1s);
    EXPECT_DOUBLE_EQ(strip.shownFeather().trailingRemaining, 0);
    EXPECT_DOUBLE_EQ(strip.shownFeather().leadingRemaining, 48 * 1.2);

    // Content that fits again: no feather, whatever was reported.
    place(strip, 600, 56);
    EXPECT_FALSE(strip.isOverflowing());
    EXPECT_FALSE(strip.canScrollLeading());
    EXPECT_FALSE(strip.canScrollTrailing());
    EXPECT_DOUBLE_EQ(strip.scrollOffset(), 0);
}

TEST_F(FooterZoneStripTest, TheWheelScrollsAnOverflowingStripAlongTheDockAndLeavesOneThatFitsToItsParent) {
    struct Case {
        DockPosition position;
        QPoint angle;  // the wheel's turn
        double offset;
    };
    // A notch (120) is 60 points; a vertical wheel also scrolls a horizontal strip.
    const Case cases[] = {{DockPosition::bottom, {0, -120}, 60},
                          {DockPosition::bottom, {-120, 0}, 60},
                          {DockPosition::left, {0, -120}, 60},
                          {DockPosition::bottom, {0, 120}, 0}};
    for (const Case& c : cases) {
        FooterZoneScrollableStrip strip(runningAppsConfiguration(c.position));
        strip.setTiles(solidTiles(10));
        place(strip, alongAndAcross(c.position, 300, 56));
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), c.angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&strip, &wheel);
        EXPECT_TRUE(wheel.isAccepted());
        EXPECT_DOUBLE_EQ(strip.scrollOffset(), c.offset);
    }
    FooterZoneScrollableStrip fits(runningAppsConfiguration(DockPosition::bottom));
    fits.setTiles(solidTiles(2));
    place(fits, 300, 56);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&fits, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_DOUBLE_EQ(fits.scrollOffset(), 0);
}

TEST(FooterZoneScrollEdgeTracking, DistancesFallIntoBucketsAtThreeAndTen) {
    struct Case {
        double distance;
        Bucket bucket;
    };
    const Case cases[] = {{-5, Bucket::atEdge}, {0, Bucket::atEdge},    {3, Bucket::atEdge},   {3.01, Bucket::holdZone},
                          {9.99, Bucket::holdZone}, {10, Bucket::scrolled}, {400, Bucket::scrolled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(Tracker::bucket(c.distance), c.bucket);
    }
    // Trailing distance: content − (container + leading distance); the inset counts as scrolled.
    const Tracker::EdgeBuckets pair =
        Tracker::buckets({.contentOffset = 2, .leadingInset = 3, .contentLength = 110, .containerLength = 100});
    EXPECT_EQ(pair.leading, Bucket::holdZone);
    EXPECT_EQ(pair.trailing, Bucket::holdZone);
}

TEST(FooterZoneScrollEdgeTracking, FlagsChangeOnlyWhenABucketDoesAndTheHoldZoneKeepsThem) {
    QList<FooterZoneScrollEdges> reports;
    Tracker tracker(runningAppsConfiguration(DockPosition::bottom), [&](FooterZoneScrollEdges e) { reports.append(e); });
    const auto at = [](double offset) {
        return Tracker::ScrollGeometry{.contentOffset = offset, .leadingInset = 0, .contentLength = 500,
                                       .containerLength = 300};
    };
    tracker.geometryChanged(at(0));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last(), (FooterZoneScrollEdges{.canScrollLeading = false, .canScrollTrailing = true}));
    // Every point within a bucket: no report.
    for (double offset : {1.0, 2.0, 3.0}) tracker.geometryChanged(at(offset));
    tracker.geometryChanged(at(5));  // hold zone: the flag stays
    EXPECT_EQ(reports.size(), 1);
    tracker.geometryChanged(at(12));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.last(), (FooterZoneScrollEdges{.canScrollLeading = true, .canScrollTrailing = true}));
    // Coming to rest at 5 on the way back: the leading flag stays as it was.
    tracker.scrollPhaseBecameIdle(at(5));
    EXPECT_EQ(reports.size(), 2);
    EXPECT_TRUE(tracker.edges().canScrollLeading);
    tracker.geometryChanged(at(200));
    EXPECT_EQ(reports.last(), (FooterZoneScrollEdges{.canScrollLeading = true, .canScrollTrailing = false}));
}

TEST(FooterZoneFeatherMask, LengthsAreLimitedToTheFeatherAndHalfAPointOrLessDrawsNoMask) {
    FooterZoneScrollConfiguration configuration = runningAppsConfiguration(DockPosition::left);
    struct Case {
        double iconSize, featherScale, leading, trailing;
        bool masked;
        double clampedLeading, clampedTrailing;
    };
    const Case cases[] = {
        {48, 1.2, 0, 57.6, true, 0, 57.6},  {48, 1.2, 100, -4, true, 57.6, 0}, {48, 1.2, 0.5, 0.5, false, 0.5, 0.5},
        {48, 1.2, 0.6, 0, true, 0.6, 0},    {0.4, 1, 0.4, 0.4, false, 0.4, 0.4}, {48, 0, 10, 10, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leading);
        configuration.iconSize = c.iconSize;
        configuration.featherScale = c.featherScale;
        const FooterZoneFeatherMaskModifier modifier{configuration, c.leading, c.trailing};
        EXPECT_DOUBLE_EQ(modifier.clampedLeading(), c.clampedLeading);
        EXPECT_DOUBLE_EQ(modifier.clampedTrailing(), c.clampedTrailing);
        EXPECT_EQ(modifier.mask().has_value(), c.masked);
    }
    // The mask fades only the end that asks, fully, along the dock's axis.
    const FooterZoneFeatherMaskModifier trailingOnly{runningAppsConfiguration(DockPosition::left), 0, 57.6};
    const auto mask = trailingOnly.mask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->position, DockPosition::left);
    EXPECT_DOUBLE_EQ(mask->fadeDistance, 57.6);
    EXPECT_DOUBLE_EQ(mask->leadingFadeDistance.value_or(-1), 0.0);
    EXPECT_DOUBLE_EQ(mask->trailingFadeDistance.value_or(-1), 57.6);
    EXPECT_DOUBLE_EQ(mask->leadingFadeOpacity, 0);
    EXPECT_DOUBLE_EQ(mask->trailingFadeOpacity, 1);
    EXPECT_DOUBLE_EQ(mask->edgeResponse, 1);
}

TEST_F(FooterZoneStripTest, AClippedStripIsAsLongAsItsSlotsAndScrollsOnlyWithMoreTilesThanSlots) {
    struct Case {
        std::optional<int> slotCount;
        std::optional<double> slotExtent;
        int items;
        std::optional<double> visibleExtent;
        double contentLength;
        bool overflows;
    };
    const Case cases[] = {
        {1, std::nullopt, 1, 56, 56, false},
        {5, std::nullopt, 3, 5 * 48 + 4 * 2 + 8, 3 * 48 + 2 * 2 + 8, false},
        {5, std::nullopt, 6, 256, 6 * 48 + 5 * 2 + 8, true},
        {12, std::nullopt, 12, 12 * 48 + 11 * 2 + 8, 12 * 48 + 11 * 2 + 8, false},
        {3, 60.0, 4, 3 * 60 + 2 * 2 + 8, 4 * 60 + 3 * 2 + 8, true},
        {std::nullopt, std::nullopt, 30, std::nullopt, 30 * 48 + 29 * 2 + 8, false},
        {0, std::nullopt, 30, std::nullopt, 30 * 48 + 29 * 2 + 8, false},
        {-2, std::nullopt, 30, std::nullopt, 30 * 48 + 29 * 2 + 8, false},
        {4, std::nullopt, 0, 4 * 48 + 3 * 2 + 8, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotCount.value_or(-99));
        SCOPED_TRACE(c.items);
        FooterZoneScrollConfiguration configuration = runningAppsConfiguration(DockPosition::bottom);
        configuration.visibleSlotCount = c.slotCount;
        configuration.slotExtentOverride = c.slotExtent;
        EXPECT_EQ(configuration.visibleExtent(), c.visibleExtent);
        EXPECT_DOUBLE_EQ(configuration.clippedContentLength(c.items), c.contentLength);
        EXPECT_EQ(FooterZoneClippedScrollableStrip::isOverflowing(configuration, c.items), c.overflows);
    }
}

TEST_F(FooterZoneStripTest, AClippedStripTakesOneSlotPerTileAndItsLengthFromItsSlots) {
    for (const DockPosition position : kPositions) {
        SCOPED_TRACE(varomint::toRaw(position).toString().toStdString());
        FooterZoneScrollConfiguration configuration = runningAppsConfiguration(position);
        configuration.visibleSlotCount = 3;
        configuration.slotExtentOverride = 60;
        FooterZoneClippedScrollableStrip strip(configuration);
        strip.setTiles(solidTiles(4));  // tiles 48 long in slots 60 long
        EXPECT_EQ(strip.itemCount(), 4);
        EXPECT_EQ(mainOf(strip.sizeHint(), position), 3 * 60 + 2 * 2 + 8);
        EXPECT_EQ(mainOf(strip.maximumSize(), position), 3 * 60 + 2 * 2 + 8);
        place(strip, alongAndAcross(position, 192, 56));
        EXPECT_TRUE(strip.isOverflowing());
        EXPECT_TRUE(strip.canScrollTrailing());
        const QRect second = strip.tileRect(1);
        EXPECT_EQ(varomint::isVertical(position) ? second.y() : second.x(), 4 + 60 + 2);

        // Without a slot count: all the length there is, never scrolling.
        configuration.visibleSlotCount.reset();
        strip.setConfiguration(configuration);
        EXPECT_FALSE(strip.isOverflowing());
        EXPECT_EQ(mainOf(strip.maximumSize(), position), QWIDGETSIZE_MAX);
        const QSizePolicy policy = strip.sizePolicy();
        EXPECT_EQ(varomint::isVertical(position) ? policy.verticalPolicy() : policy.horizontalPolicy(),
                  QSizePolicy::Expanding);
    }
}

TEST_F(FooterZoneStripTest, WithoutAFixedCrossAxisTheStripFollowsItsTilesAndTheCardComesOnlyWhenAsked) {
    FooterZoneScrollConfiguration configuration = runningAppsConfiguration(DockPosition::bottom);
    configuration.fixesCrossAxis = false;
    FooterZoneScrollableStrip strip(configuration);
    strip.setTiles(solidTiles(2, 70));
    EXPECT_EQ(strip.sizeHint().height(), 70 + 8);
    EXPECT_EQ(strip.maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(strip.background(), nullptr);

    configuration.showsBackground = true;
    strip.setConfiguration(configuration);
    ASSERT_NE(strip.background(), nullptr);
    EXPECT_EQ(strip.background()->state(), varomint::DockCardState::auxiliary);
    configuration.showsBackground = false;
    strip.setConfiguration(configuration);
    EXPECT_EQ(strip.background(), nullptr);
}

}  // namespace
}  // namespace footerstrip_test
