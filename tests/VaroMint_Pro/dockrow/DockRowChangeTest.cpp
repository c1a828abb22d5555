#include "RowModels.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/view/row/RemovedTileGhost.h"
#include "VaroMint_Pro/dock/view/row/TileTransitionLook.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "support/KeptPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>

using namespace dockrow_test;
using namespace varomint;
using namespace std::chrono_literals;

namespace {

// Plain coloured tiles; what the row asks of entering ones is recorded.
class PlainTiles : public DockRowTileFactory {
public:
    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) override {
        auto* tile = new QWidget(parent);
        tile->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, slot.kind == DockRowSlot::Kind::runningApp ? QColor(255, 149, 0)
                                                                                       : QColor(10, 132, 255));
        tile->setPalette(palette);
        tile->setFixedSize(int(plan.iconSize), int(plan.iconSize));
        return tile;
    }
    bool updateTile(QWidget*, const DockRowSlot&, const DockRowPlan&) override { return true; }
    // Drawn through the tile's look, as the dock's tiles are.
    void setEnteringOpacity(QWidget* tile, double opacity) override {
        fades[tile] = opacity;
        DockTileLookEffect::of(*tile).setLayer(DockTileLookEffect::Layer::rowTransition, {.opacity = opacity});
    }

    QHash<QWidget*, double> fades;
};

DockAppState running(const char* id) {
    return DockAppState{.id = QString::fromLatin1(id), .bundleIdentifier = QStringLiteral("com.example.") + id};
}

// The slot id of a running application in the plan.
QString runningSlot(const DockRowPlan& plan, const QString& appId) {
    for (const DockRowSlot& slot : plan.center)
        if (slot.kind == DockRowSlot::Kind::runningApp && slot.model &&
            std::get<DockAppState>(slot.model->value()).id == appId)
            return slot.id;
    return {};
}

QRect inRow(const QWidget* tile, const DockRowView& row) { return {tile->mapTo(&row, QPoint(0, 0)), tile->size()}; }

class DockRowChangeTest : public ::testing::Test {
protected:
    static DockSettings settings() {
        DockSettings s;
        s.appearance.iconSize = 48;
        s.iconSpacing = 4;
        s.widgetGap = 8;
        s.iconRowOuterPadding = 4;
        s.showDockSeparators = false;
        s.showSettingsIcon = false;
        s.showProfileButton = false;
        s.showWidgets = true;
        return s;
    }
    void advance(std::chrono::milliseconds by) {
        sim.exec().advance(by);
        sim.processQtEvents();
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    PlainTiles tiles;
};

TEST(TileTransitionLook, ALeavingTileShrinksTowardTheDockEdgeWhileANewOneOnlyFades) {
    const QRectF tile(0, 0, 48, 48);
    const struct {
        DockPosition edge;
        QRectF halfway;
    } cases[] = {
        {DockPosition::bottom, {9, 18, 30, 30}},
        {DockPosition::top, {9, 0, 30, 30}},
        {DockPosition::left, {0, 9, 30, 30}},
        {DockPosition::right, {18, 9, 30, 30}},
    };
    for (const auto& c : cases) {
        const TileTransitionLook half = TileTransitionLook::removal(c.edge, 0.5);
        EXPECT_DOUBLE_EQ(half.opacity, 0.5);
        EXPECT_DOUBLE_EQ(half.scale, 0.625);
        EXPECT_EQ(half.drawnFrame(tile), c.halfway) << int(c.edge);
        const TileTransitionLook gone = TileTransitionLook::removal(c.edge, 1);
        EXPECT_DOUBLE_EQ(gone.opacity, 0);
        EXPECT_DOUBLE_EQ(gone.drawnFrame(tile).width(), 12);  // a quarter
        EXPECT_EQ(TileTransitionLook::removal(c.edge, 0).drawnFrame(tile), tile);
    }
    const TileTransitionLook entering = TileTransitionLook::insertion(0.25);
    EXPECT_DOUBLE_EQ(entering.opacity, 0.25);
    EXPECT_EQ(entering.drawnFrame(tile), tile);  // never scaled
}

// An application that quits fades out where it stood, shrinking toward the edge; one that starts
// fades in at its place; the tiles between move over on the same spring.
TEST_F(DockRowChangeTest, RunningTilesEnterAndLeaveOnTheSpringOfTheChange) {
    DockRowView row(tiles, {});
    DockRowContent c{.edge = DockPosition::bottom, .iconSize = 48};
    c.pinned = {app("pinned")};
    c.unpinned = {running("r1"), running("r2"), running("r3")};
    row.setPlan(DockRowPlan::assemble(settings(), c));
    row.resize(row.sizeHint());
    QWidget* r2 = row.tile(runningSlot(row.plan(), "r2"));
    QWidget* r3 = row.tile(runningSlot(row.plan(), "r3"));
    ASSERT_TRUE(r2 && r3);
    const QRect r2Before = r2->geometry();
    const QRect r3Before = inRow(r3, row);

    c.unpinned = {running("r1"), running("r3"), running("r4")};
    row.setPlan(DockRowPlan::assemble(settings(), c), std::nullopt, SpringCurve(0.3, 1));
    ASSERT_TRUE(row.change().isRunning());
    const QList<RemovedTileGhost*> ghosts = row.change().ghosts();
    ASSERT_EQ(ghosts.size(), 1);
    EXPECT_EQ(ghosts.front()->geometry(), r2Before);
    EXPECT_DOUBLE_EQ(ghosts.front()->look().opacity, 1);
    EXPECT_EQ(row.tile(runningSlot(row.plan(), "r3")), r3);  // the same tile moves
    EXPECT_EQ(inRow(r3, row), r3Before);                     // from where it stood
    QWidget* r4 = row.tile(runningSlot(row.plan(), "r4"));
    ASSERT_TRUE(r4);
    EXPECT_DOUBLE_EQ(tiles.fades.value(r4, -1), 0);
    EXPECT_FALSE(tiles.fades.contains(row.tile(c.pinned[0].id())));

    advance(50ms);  // part of the way
    const double left = inRow(r3, row).left();
    const double target = row.geometry().center[2].left() + std::ceil(row.overflowMargins().left());
    EXPECT_LT(left, r3Before.left());
    EXPECT_GT(left, target);
    EXPECT_GT(ghosts.front()->look().opacity, 0);
    EXPECT_LT(ghosts.front()->look().opacity, 1);
    EXPECT_LT(ghosts.front()->look().scale, 1);
    EXPECT_GT(ghosts.front()->look().scale, TileTransitionLook::kRemovedScale);
    EXPECT_GT(tiles.fades.value(r4), 0);
    EXPECT_LT(tiles.fades.value(r4), 1);
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) {
        QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(226, 226, 230));
        QPainter painter(&image);
        row.render(&painter, {}, {}, QWidget::DrawChildren);
        painter.end();
        image.save(dir + QStringLiteral("/row-running-change-midway.png"));
    }

    advance(2s);  // at rest
    EXPECT_FALSE(row.change().isRunning());
    EXPECT_TRUE(row.change().ghosts().isEmpty());
    EXPECT_EQ(inRow(r3, row).left(), target);
    EXPECT_DOUBLE_EQ(tiles.fades.value(r4), 1);
    EXPECT_TRUE(row.findChildren<RemovedTileGhost*>().isEmpty());
}

// A row changed without animation shows the new plan at once: a change on its way ends at rest;
// the same tiles given again leave it going.
TEST_F(DockRowChangeTest, AChangeWithoutAnimationEndsOneOnItsWay) {
    DockRowView row(tiles, {});
    DockRowContent c{.edge = DockPosition::left, .iconSize = 48};
    c.unpinned = {running("r1"), running("r2")};
    row.setPlan(DockRowPlan::assemble(settings(), c));
    c.unpinned = {running("r2")};
    row.setPlan(DockRowPlan::assemble(settings(), c), std::nullopt, SpringCurve(0.3, 1));
    ASSERT_EQ(row.change().ghosts().size(), 1);
    row.setPlan(DockRowPlan::assemble(settings(), c));  // the same tiles: the change goes on
    EXPECT_TRUE(row.change().isRunning());
    EXPECT_EQ(row.change().ghosts().size(), 1);
    c.unpinned = {running("r2"), running("r5")};
    row.setPlan(DockRowPlan::assemble(settings(), c));
    EXPECT_FALSE(row.change().isRunning());
    EXPECT_TRUE(row.findChildren<RemovedTileGhost*>().isEmpty());
    QWidget* r2 = row.tile(runningSlot(row.plan(), "r2"));
    EXPECT_EQ(inRow(r2, row).top(), int(row.geometry().center[0].top() + std::ceil(row.overflowMargins().top())));
    EXPECT_FALSE(tiles.fades.contains(row.tile(runningSlot(row.plan(), "r5"))));  // no fade without a change
}

// A widget stack shown or hidden moves the whole row on a 0.3 s spring, at once with animations off.
TEST_F(DockRowChangeTest, AChangeOfTheShownWidgetStacksMovesTheRowOnItsSpring) {
    for (const double speed : {1.0, 4.0}) {
        Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), speed);
        DockRowView row(tiles, {});
        DockRowContent c{.edge = DockPosition::bottom, .iconSize = 48};
        c.pinned = {app("a"), app("b")};
        row.setPlan(DockRowPlan::assemble(settings(), c));
        QWidget* b = row.tile(c.pinned[1].id());
        const int before = inRow(b, row).left();
        c.pinned = {stack("clock"), app("a"), app("b")};
        const DockRowPlan plan = DockRowPlan::assemble(settings(), c);
        ASSERT_EQ(plan.widgetLayoutKeys.size(), 1);
        row.setPlan(plan);
        const int target = int(row.geometry().center[2].left() + std::ceil(row.overflowMargins().left()));
        ASSERT_GT(target, before);
        if (speed >= 3.99) {
            EXPECT_FALSE(row.change().isRunning()) << "no animation";
            EXPECT_EQ(inRow(b, row).left(), target);
            continue;
        }
        EXPECT_EQ(inRow(b, row).left(), before);
        advance(50ms);
        EXPECT_GT(inRow(b, row).left(), before);
        EXPECT_LT(inRow(b, row).left(), target);
        advance(2s);
        EXPECT_EQ(inRow(b, row).left(), target);
        // The same stacks again: nothing moves.
        row.setPlan(DockRowPlan::assemble(settings(), c));
        EXPECT_FALSE(row.change().isRunning());
    }
}

}  // namespace
