#include "PanelTestSupport.h"

#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

// A dock window 400 points high at (100, 0) on the main screen.
class DockFrameRegistryTest : public ::testing::Test, public PanelFixture {
protected:
    DockFrameRegistryTest() : registry(coordinator) {
        sim.platform().ownWindows().setFrame(&dock, {100, 0, 1200, 400});
        sim.platform().ownWindows().orderFront(&dock);
        registry.setWindow(&dock, screen);
    }

    // A view of `parent` at `geometry`.
    static QWidget* placed(QWidget* parent, const QRect& geometry) {
        auto* view = new QWidget(parent);
        view->setGeometry(geometry);
        return view;
    }

    QWidget dock;
    DockFrameRegistry registry;
};

TEST_F(DockFrameRegistryTest, FramesAreFlippedAgainstTheWindowAndMovedToTheScreen) {
    registry.setFrame(QStringLiteral("tile"), {10, 5, 20, 30});
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(10, 5, 20, 30));
    EXPECT_EQ(registry.screenFrame(QStringLiteral("tile")), QRectF(110, 365, 20, 30));
    EXPECT_FALSE(registry.screenFrame(QStringLiteral("other")));
    DockFrameRegistry windowless(coordinator);
    windowless.setFrame(QStringLiteral("tile"), {10, 5, 20, 30});
    EXPECT_FALSE(windowless.screenFrame(QStringLiteral("tile")));
}

TEST_F(DockFrameRegistryTest, TheAnchoredItemsNewFrameMovesThePanel) {
    registry.setFrame(QStringLiteral("tile"), {600, 360, 40, 40});
    auto request = showAt(QStringLiteral("tile"), *registry.screenFrame(QStringLiteral("tile")));
    coordinator.show(request, content());
    settle();
    const QRectF before = coordinator.frame();
    registry.setFrame(QStringLiteral("other"), {0, 0, 40, 40});  // not the anchor
    EXPECT_EQ(coordinator.frame(), before);
    registry.setFrame(QStringLiteral("tile"), {800, 360, 40, 40});
    EXPECT_EQ(coordinator.currentBaseAnchorRect(), QRectF(900, 0, 40, 40));
    sim.exec().advance(400ms);
    EXPECT_EQ(coordinator.frame().x(), before.x() + 200);
}

TEST_F(DockFrameRegistryTest, AnotherDisplaysDockOrNothingShownLeavesThePanel) {
    registry.setFrame(QStringLiteral("tile"), {600, 360, 40, 40});
    coordinator.show(showAt(QStringLiteral("tile"), *registry.screenFrame(QStringLiteral("tile"))), content());
    settle();
    const QRectF before = coordinator.frame();
    DockFrameRegistry second(coordinator);
    second.setWindow(&dock, sim.screens().screens().at(1));
    second.setFrame(QStringLiteral("tile"), {800, 360, 40, 40});
    sim.exec().advance(400ms);
    EXPECT_EQ(coordinator.frame(), before);

    coordinator.hide(false);
    registry.setFrame(QStringLiteral("tile"), {900, 360, 40, 40});
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(900, 360, 40, 40));
    EXPECT_FALSE(coordinator.currentAnchorRect());
}

TEST_F(DockFrameRegistryTest, PruningRemovesOnlyTheStaleIdsOfAFamily) {
    const QString p = QStringLiteral("profileEditPinnedItem-");
    for (const char* id : {"a", "b", "c", "d"}) registry.setFrame(p + QLatin1String(id), {0, 0, 1, 1});
    registry.setFrame(QStringLiteral("dockFrame"), {0, 0, 1200, 80});
    registry.removeFrames(p, {p + QStringLiteral("a"), p + QStringLiteral("c")});
    EXPECT_TRUE(registry.frame(p + QStringLiteral("a")));
    EXPECT_FALSE(registry.frame(p + QStringLiteral("b")));
    EXPECT_TRUE(registry.frame(p + QStringLiteral("c")));
    EXPECT_FALSE(registry.frame(p + QStringLiteral("d")));
    EXPECT_TRUE(registry.frame(QStringLiteral("dockFrame")));
}

TEST_F(DockFrameRegistryTest, ProbesFollowTheirViewAndItsId) {
    auto* probe = new AnchorProbeView(&registry, QStringLiteral("one"), &dock);
    probe->setGeometry(20, 300, 50, 60);
    EXPECT_EQ(registry.probeScreenFrame(QStringLiteral("one")), QRectF(120, 40, 50, 60));
    probe->setAnchorId(QStringLiteral("two"), &registry);
    EXPECT_FALSE(registry.hasProbe(QStringLiteral("one")));
    EXPECT_TRUE(registry.hasProbe(QStringLiteral("two")));
    // Another view takes the id over; dismantling the first leaves the new entry.
    auto* other = new AnchorProbeView(&registry, QStringLiteral("two"), &dock);
    delete probe;
    EXPECT_TRUE(registry.hasProbe(QStringLiteral("two")));
    delete other;
    EXPECT_FALSE(registry.hasProbe(QStringLiteral("two")));
    // A probe in no window has no screen frame.
    AnchorProbeView loose(&registry, QStringLiteral("loose"), nullptr);
    EXPECT_FALSE(registry.probeScreenFrame(QStringLiteral("loose")));
}

TEST_F(DockFrameRegistryTest, FrameCaptureReportsAViewsFrameInItsWindow) {
    auto* tile = new QWidget(&dock);
    tile->setGeometry(30, 320, 48, 48);
    tile->show();
    new FrameCapture(tile, QStringLiteral("tile"), &registry);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(30, 320, 48, 48));
    tile->move(40, 320);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(40, 320, 48, 48));
}

TEST_F(DockFrameRegistryTest, FrameCaptureFollowsTheMovesOfItsAncestorsInTheWindow) {
    auto* row = placed(&dock, {100, 300, 600, 80});
    auto* group = placed(row, {20, 10, 200, 60});
    auto* tile = placed(group, {5, 6, 48, 48});
    row->show();
    new FrameCapture(tile, QStringLiteral("tile"), &registry);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(125, 316, 48, 48));
    row->move(150, 300);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(175, 316, 48, 48));
    group->move(40, 12);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(195, 318, 48, 48));

    // Moved to another parent, the tile follows the new chain and no longer the old one.
    auto* other = placed(&dock, {0, 200, 300, 80});
    other->show();
    tile->setParent(other);
    tile->show();
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(5, 206, 48, 48));
    row->move(0, 0);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(5, 206, 48, 48));
    other->move(10, 200);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(15, 206, 48, 48));
    // An ancestor that goes first is simply no longer followed.
    delete row;
    other->move(20, 200);
    EXPECT_EQ(registry.frame(QStringLiteral("tile")), QRectF(25, 206, 48, 48));
}

// Captures below a common ancestor each report once per move of any ancestor, and follow the new
// chain when an ancestor between them and the window takes another parent.
TEST_F(DockFrameRegistryTest, CapturesSharingAncestorsFollowANewParentInTheirChain) {
    auto* row = placed(&dock, {100, 300, 600, 80});
    auto* group = placed(row, {20, 10, 200, 60});
    auto* a = placed(group, {5, 6, 48, 48});
    auto* b = placed(group, {60, 6, 48, 48});
    row->show();
    QList<QRectF> aFrames, bFrames;
    auto* aCapture = new FrameCapture(a, [&](const QRectF& f) { aFrames.append(f); });
    new FrameCapture(b, [&](const QRectF& f) { bFrames.append(f); });
    ASSERT_EQ(aFrames, QList<QRectF>{QRectF(125, 316, 48, 48)});
    ASSERT_EQ(bFrames, QList<QRectF>{QRectF(180, 316, 48, 48)});

    row->move(150, 300);
    EXPECT_EQ(aFrames.mid(1), QList<QRectF>{QRectF(175, 316, 48, 48)});
    EXPECT_EQ(bFrames.mid(1), QList<QRectF>{QRectF(230, 316, 48, 48)});

    auto* holder = placed(&dock, {0, 200, 300, 80});
    auto* inner = placed(holder, {10, 0, 280, 80});
    holder->show();
    group->setParent(inner);
    group->show();
    EXPECT_EQ(aFrames.last(), QRectF(35, 216, 48, 48));
    EXPECT_EQ(bFrames.last(), QRectF(90, 216, 48, 48));
    aFrames.clear();
    bFrames.clear();
    row->move(0, 0);
    EXPECT_TRUE(aFrames.isEmpty() && bFrames.isEmpty()) << "the old chain is no longer followed";
    holder->move(100, 200);
    EXPECT_EQ(aFrames, QList<QRectF>{QRectF(135, 216, 48, 48)});
    EXPECT_EQ(bFrames, QList<QRectF>{QRectF(190, 216, 48, 48)});

    // A capture that goes leaves the others following.
    delete aCapture;
    holder->move(110, 200);
    EXPECT_EQ(aFrames.size(), 1);
    EXPECT_EQ(bFrames.last(), QRectF(200, 216, 48, 48));
}

}  // namespace
