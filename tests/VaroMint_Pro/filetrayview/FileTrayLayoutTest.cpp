#include "VaroMint_Pro/filetray/FileTrayLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace filetrayview_test {
namespace {

using varomint::DockPosition;
using varomint::FileTrayLayout;

FileTrayLayout tray(qsizetype count, qint64 visible, DockPosition position = DockPosition::bottom) {
    return {.count = count, .visibleSlotCount = visible, .slotExtent = 50, .iconSize = 40, .dockPosition = position};
}

QList<QUuid> ids(qsizetype n) {
    QList<QUuid> out;
    for (qsizetype i = 0; i < n; ++i) out << QUuid::createUuid();
    return out;
}

TEST(FileTrayLayoutTest, CountsOfTilesPlaceholdersOverflowAndFade) {
    struct Case {
        const char* name;
        qsizetype count;
        qint64 visible;
        qsizetype tiles;
        qint64 placeholders;
        qint64 overflow;
        QString badge;
        double fade;
    };
    const QList<Case> cases{
        {"empty tray", 0, 10, 0, 10, 0, QString(), 0},
        {"some items", 3, 10, 3, 7, 0, QString(), 0},
        {"exactly full", 10, 10, 10, 0, 0, QString(), 0},
        {"one beyond", 11, 10, 11, 0, 1, QStringLiteral("+1"), 48},
        {"fifteen in ten", 15, 10, 12, 0, 5, QStringLiteral("+5"), 48},
        {"many in few", 500, 4, 12, 0, 496, QStringLiteral("+496"), 48},
        {"no slots", 2, 0, 2, 0, 2, QStringLiteral("+2"), 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileTrayLayout l = tray(c.count, c.visible);
        EXPECT_EQ(l.renderedCount(), c.tiles);
        EXPECT_EQ(l.placeholderCount(), c.placeholders);
        EXPECT_EQ(l.overflow(), c.overflow);
        EXPECT_EQ(l.overflowBadgeText(), c.badge);
        EXPECT_DOUBLE_EQ(l.trailingFadeDistance(), c.fade);
    }
}

TEST(FileTrayLayoutTest, SlotsRunAlongTheDockAxisInsideThePadding) {
    const FileTrayLayout bottom = tray(3, 5, DockPosition::bottom);
    EXPECT_EQ(bottom.slotRect(0), QRectF(4, 4, 50, 40));
    EXPECT_EQ(bottom.slotRect(2), QRectF(4 + 2 * 52, 4, 50, 40));
    EXPECT_EQ(bottom.size(), QSizeF(5 * 50 + 4 * 2 + 8, 48));
    const FileTrayLayout left = tray(3, 5, DockPosition::left);
    EXPECT_EQ(left.slotRect(2), QRectF(4, 4 + 2 * 52, 40, 50));
    EXPECT_EQ(left.size(), QSizeF(48, 5 * 50 + 4 * 2 + 8));
    EXPECT_TRUE(tray(0, 1, DockPosition::right).isVertical());
    EXPECT_FALSE(tray(0, 1, DockPosition::top).isVertical());
}

TEST(FileTrayLayoutTest, TheMarqueeIsSpannedByItsTwoCornersInEitherOrder) {
    EXPECT_EQ(FileTrayLayout::marqueeRect(QPointF(30, 5), QPointF(10, 25)), QRectF(10, 5, 20, 20));
    EXPECT_EQ(FileTrayLayout::marqueeRect(QPointF(10, 25), QPointF(30, 5)), QRectF(10, 5, 20, 20));
    EXPECT_FALSE(FileTrayLayout::marqueeRect(QPointF(1, 1), std::nullopt));
    EXPECT_FALSE(FileTrayLayout::marqueeRect(std::nullopt, QPointF(1, 1)));
}

TEST(FileTrayLayoutTest, TheMarqueeSelectsTheItemsWhoseSlotsItMeets) {
    const QList<QUuid> all = ids(20);
    // Slot i spans [4 + 52 i, 54 + 52 i] along the axis.
    struct Case {
        const char* name;
        DockPosition position;
        QRectF marquee;
        QSet<QUuid> expected;
    };
    const auto along = [](DockPosition p, double from, double to) {
        const bool vertical = p == DockPosition::left || p == DockPosition::right;
        return vertical ? QRectF(10, from, 5, to - from) : QRectF(from, 10, to - from, 5);
    };
    const QList<Case> cases{
        {"slots 2 and 3", DockPosition::bottom, along(DockPosition::bottom, 120, 170), {all[2], all[3]}},
        {"slots 2 and 3 on a left dock", DockPosition::left, along(DockPosition::left, 120, 170), {all[2], all[3]}},
        {"the gap between two slots", DockPosition::bottom, along(DockPosition::bottom, 54.5, 55.5), {}},
        {"only the padding across", DockPosition::bottom, QRectF(10, 0, 200, 3.5), {}},
        {"a line inside one slot", DockPosition::top, QRectF(60, 10, 0, 20), {all[1]}},
        // Items past the twelve tiles built still count.
        {"beyond the rendered tiles", DockPosition::bottom, along(DockPosition::bottom, 4 + 52 * 14, 4 + 52 * 15),
         {all[14]}},
        {"past the last item", DockPosition::bottom, along(DockPosition::bottom, 4 + 52 * 25, 4 + 52 * 30), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tray(all.size(), 10, c.position).idsInMarquee(c.marquee, all), c.expected);
    }
}

// Lengths that are no numbers, or a marquee far beyond any index, select nothing rather than
// converting an index that does not exist.
TEST(FileTrayLayoutTest, UnusableLengthsSelectNothing) {
    const QList<QUuid> all = ids(5);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const double extent : {nan, inf, -10.0}) {
        FileTrayLayout l = tray(all.size(), 5);
        l.slotExtent = extent;
        EXPECT_TRUE(l.idsInMarquee(QRectF(0, 0, 100, 50), all).isEmpty()) << extent;
    }
    EXPECT_TRUE(tray(all.size(), 5).idsInMarquee(QRectF(1e300, 0, 1e300, 50), all).isEmpty());
    EXPECT_EQ(tray(all.size(), 5).idsInMarquee(QRectF(-1e300, 0, 2e300, 50), all).size(), 5);
}

// The index window the marquee scans agrees with testing every slot.
TEST(FileTrayLayoutTest, TheScannedRunOfSlotsMissesNone) {
    const QList<QUuid> all = ids(40);
    const FileTrayLayout l = tray(all.size(), 10);
    for (double from = -20; from < 2200; from += 7.5)
        for (double width : {0.0, 1.0, 30.0, 120.0}) {
            const QRectF marquee(from, 0, width, 50);
            QSet<QUuid> expected;
            for (qsizetype i = 0; i < all.size(); ++i) {
                const QRectF slot = l.slotRect(i);
                if (marquee.left() < slot.right() && slot.left() < marquee.right()) expected << all[i];
            }
            ASSERT_EQ(l.idsInMarquee(marquee, all), expected) << from << " " << width;
        }
}

}  // namespace
}  // namespace filetrayview_test
