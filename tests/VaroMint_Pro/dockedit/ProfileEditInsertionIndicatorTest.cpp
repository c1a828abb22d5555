// The insertion indicator's pieces: bar, card and badge sizes and where they sit.

#include "VaroMint_Pro/dock/view/edit/ProfileEditInsertionIndicator.h"
#include "support/KeptPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

namespace {

using namespace varomint;
using Indicator = ProfileEditInsertionIndicator;

TEST(ProfileEditInsertionIndicatorTest, CardSizeFollowsTheIconWithinItsLimits) {
    const struct {
        double iconSize, card;
    } cases[] = {{20, 18}, {48, 0.42 * 48}, {61.9, 0.42 * 61.9}, {80, 26}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Indicator::cardSize(c.iconSize), c.card) << c.iconSize;
}

TEST(ProfileEditInsertionIndicatorTest, BarRunsAcrossTheDockAndTheCardHangsOffItsBottomTrailingCorner) {
    for (const DockPosition position : {DockPosition::bottom, DockPosition::left}) {
        SCOPED_TRACE(int(position));
        const Indicator::Geometry g = Indicator::geometryFor(50, position, 0);
        const QSizeF bar = isVertical(position) ? QSizeF(46, 5) : QSizeF(5, 46);
        EXPECT_EQ(g.bar.size(), bar);
        EXPECT_DOUBLE_EQ(g.card.width(), 21);
        EXPECT_EQ(g.card.center(), g.bar.bottomRight());
        EXPECT_DOUBLE_EQ(g.icon.width(), 0.78 * 21);
        EXPECT_EQ(g.icon.center(), g.card.center());
        EXPECT_FALSE(g.badge);
        EXPECT_TRUE(QRectF(QPointF(), g.size).contains(g.bar.united(g.card)));
    }
}

TEST(ProfileEditInsertionIndicatorTest, BadgeShowsFurtherItemsBelowRightOfTheCardCentre) {
    EXPECT_FALSE(Indicator::geometryFor(48, DockPosition::bottom, 0).badge);
    const Indicator::Geometry g = Indicator::geometryFor(48, DockPosition::bottom, 3);
    ASSERT_TRUE(g.badge);
    EXPECT_EQ(Indicator::badgeText(3), "+3");
    EXPECT_EQ(g.badge->center(), g.card.center() + QPointF(7, 6));
    EXPECT_TRUE(QRectF(QPointF(), g.size).contains(*g.badge));
}

TEST(ProfileEditInsertionIndicatorTest, PaintsTheBarInTheAccentColourAndTakesNoPointer) {
    Indicator indicator(DockItem::Folder{"/tmp", "tmp", std::nullopt}, 2, {}, 48, DockPosition::bottom);
    EXPECT_TRUE(indicator.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(indicator.focusPolicy(), Qt::NoFocus);
    const QImage image = indicator.grab().toImage();
    const QPoint barMiddle = indicator.pieces().bar.center().toPoint() - QPoint(0, 10);
    EXPECT_GT(image.pixelColor(barMiddle).alpha(), 200);
    if (const QString out = varomint::test::pictureFolder(); !out.isEmpty())
        image.scaled(image.size() * 4).save(out + "/insertion-indicator.png");
}

}  // namespace
