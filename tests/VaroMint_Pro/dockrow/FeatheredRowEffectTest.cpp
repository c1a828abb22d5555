#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/view/row/FeatheredRowEffect.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "support/KeptPicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <chrono>
#include <functional>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// A magnifying bottom row of 500 x 60 (icon 48, scale 2, gap 4): at rest its mask is
// (0, -48, 500, 108), spread 20 at the leading end it starts at -20.
OverflowFeatherMask magnifying(double leadingSpread) {
    OverflowFeatherMask m;
    m.magnification.isEnabled = true;
    m.magnification.magnificationScale = 2;
    m.fixedContentGap = 4;
    m.lateralLeading = leadingSpread;
    return m;
}

class FeatheredRowEffectTest : public ::testing::Test {
protected:
    void advance(std::chrono::milliseconds by) {
        sim.exec().advance(by);
        sim.processQtEvents();
    }
    double left() const { return effect->maskRect().value().left(); }

    platform::test::SimScope sim;
    QWidget row;
    int settled = 0;
    FeatheredRowEffect* effect = new FeatheredRowEffect(&row, [this] { ++settled; });
    const QSizeF size{500, 60};
};

// The mask's rectangle moves on the spring of what changed in the same update: new scroll
// edges on the short one, a new ease to rest on the rest spring; a spread alone is there at once.
TEST_F(FeatheredRowEffectTest, TheMaskRectangleMovesOnTheSpringOfWhatChanged) {
    struct Case {
        const char* name;
        std::function<void(OverflowFeatherMask&, int&)> change;  // from a spread of 20, session 1
        std::optional<SpringCurve> spring;
        double target;  // the mask's leading end once there
    };
    const Case cases[] = {
        {"ease to rest", [](OverflowFeatherMask& m, int& session) {
             m.lateralLeading = 0;
             ++session;
         },
         SpringCurve(0.28, 1), 0},
        {"new scroll edges",
         [](OverflowFeatherMask& m, int&) {
             m.lateralLeading = 0;
             m.scrollEdges = {.canScrollLeading = true, .leadingRemaining = 100};
         },
         SpringCurve(0.15, 1), -9.6},
        {"spread alone", [](OverflowFeatherMask& m, int&) { m.lateralLeading = 5; }, std::nullopt, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int session = 1;
        OverflowFeatherMask mask = magnifying(20);
        effect->setMask(mask, size, session);
        advance(1s);
        ASSERT_DOUBLE_EQ(left(), -20);
        settled = 0;

        c.change(mask, session);
        effect->setMask(mask, size, session);
        if (!c.spring) {
            EXPECT_DOUBLE_EQ(left(), c.target);
            EXPECT_FALSE(effect->isEnabled()) << "nothing fades or moves";
            EXPECT_EQ(settled, 0);
            continue;
        }
        // On its way the rectangle stands where the spring has brought it, the room kept
        // reaches back to where it started, and the effect masks while it moves.
        advance(100ms);
        // (within the frames the animation takes to start)
        const double progress = (left() + 20) / (c.target + 20);
        EXPECT_LE(progress, c.spring->value(0.1) + 1e-9);
        EXPECT_GE(progress, c.spring->value(0.1 - 2.0 / 60));
        EXPECT_GT(left(), -20);
        EXPECT_LT(left(), c.target);
        EXPECT_DOUBLE_EQ(effect->reach()->left(), std::min(left(), c.target));
        EXPECT_TRUE(effect->isEnabled());
        EXPECT_EQ(settled, 0);
        // At rest it is there, the room kept is its own again, and the row was told once.
        advance(1s);
        EXPECT_DOUBLE_EQ(left(), c.target);
        EXPECT_EQ(*effect->reach(), *effect->maskRect());
        EXPECT_EQ(settled, 1);
        EXPECT_EQ(effect->isEnabled(), c.target != 0) << "only a fading end keeps the effect";
    }
}

// The magnification's first count is no new ease: a row that learns it while magnifying
// follows the spread at once.
TEST_F(FeatheredRowEffectTest, TheFirstEaseCountKnownMovesNothing) {
    effect->setMask(magnifying(0), size, std::nullopt);
    effect->setMask(magnifying(20), size, 7);
    EXPECT_DOUBLE_EQ(left(), -20);
    EXPECT_FALSE(effect->isMoving());
}

// Drawn, a tile reaching past the row's leading end is cut where the mask stands: at the spread
// before the ease, between it and the row's end on the way, at the end once at rest.
TEST(FeatheredRowEffectDrawing, ATileMagnifiedPastTheEndIsCutWhereTheEasingMaskStands) {
    platform::test::SimScope sim;
    QWidget host;
    host.resize(640, 200);
    host.setAutoFillBackground(true);
    QPalette ground = host.palette();
    ground.setColor(QPalette::Window, QColor(226, 226, 230));
    host.setPalette(ground);
    // The row's widget spans the mask's reach around a 500 x 60 row at (60, 100) of the host.
    auto* rowWidget = new QWidget(&host);
    int settled = 0;
    auto* effect = new FeatheredRowEffect(rowWidget, [&] { ++settled; });
    rowWidget->setGraphicsEffect(effect);
    const QPointF rowAt(60, 100);
    const QSizeF size(500, 60);
    const auto place = [&] {
        const QRectF reach = effect->reach()->translated(rowAt);
        rowWidget->setGeometry(reach.toAlignedRect());
        effect->placeRow(rowAt - QPointF(rowWidget->pos()));
    };
    // A magnified tile reaching 24 points past the leading end.
    auto* tile = new QWidget(rowWidget);
    tile->setAutoFillBackground(true);
    QPalette blue = tile->palette();
    blue.setColor(QPalette::Window, QColor(40, 110, 220));
    tile->setPalette(blue);
    const auto placeTile = [&] { tile->setGeometry(QRect((rowAt - QPointF(24, -6)).toPoint() - rowWidget->pos(), QSize(96, 48))); };

    OverflowFeatherMask mask = magnifying(20);
    effect->setMask(mask, size, 1);
    place();
    placeTile();
    const QString folder = varomint::test::pictureFolder();
    // Whether the tile shows `before` points before the row's leading end.
    const auto shows = [&](const QImage& image, double before) {
        const QColor c = image.pixelColor(QPointF(rowAt.x() - before, rowAt.y() + 30).toPoint());
        return c.blue() > 180 && c.red() < 100;
    };
    const auto shot = [&](const char* name) {
        sim.processQtEvents();
        const QImage image = host.grab().toImage();
        if (!folder.isEmpty()) image.save(QStringLiteral("%1/row-mask-ease-%2.png").arg(folder, QString::fromLatin1(name)));
        return image;
    };
    const QImage spread = shot("spread");
    EXPECT_TRUE(shows(spread, 16));
    EXPECT_FALSE(shows(spread, 22)) << "cut at the spread";

    mask.lateralLeading = 0;
    effect->setMask(mask, size, 2);
    place();
    placeTile();
    sim.exec().advance(100ms);
    const double edge = -effect->maskRect()->left();
    ASSERT_GT(edge, 3);
    ASSERT_LT(edge, 17);
    const QImage midway = shot("midway");
    EXPECT_TRUE(shows(midway, edge - 2)) << "kept inside the easing mask";
    EXPECT_FALSE(shows(midway, edge + 2)) << "cut beyond it";

    sim.exec().advance(1s);
    EXPECT_EQ(settled, 1);
    place();
    placeTile();
    const QImage rest = shot("rest");
    EXPECT_TRUE(shows(rest, -2)) << "inside the row";
    EXPECT_FALSE(shows(rest, 2)) << "cut at the row's end";
}

}  // namespace
