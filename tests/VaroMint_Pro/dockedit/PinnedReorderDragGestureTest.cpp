// The reorder drag of a dock tile: armed by a hold and a move of more than 6 points, reported
// to the coordinator and the tile's callbacks, on virtual time.

#include "ProfileEditFixture.h"

#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragFilter.h"
#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragGesture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

using namespace dockedit_test;
using namespace std::chrono_literals;

class PinnedReorderDragGestureTest : public ProfileEditFixture {
protected:
    PinnedReorderDragGestureTest() { coordinator.setRegisteredIDs({"one", "two", "three"}); }

    std::unique_ptr<PinnedReorderDragGesture> gesture(bool sourceEnabled = true, bool ownUpdate = true) {
        PinnedReorderDragGesture::Callbacks callbacks{
            .onDragChanged = [this](QSizeF t) { calls << QStringLiteral("changed %1").arg(t.width()); },
            .onDragEnded =
                [this](QSizeF t) {
                    calls << QStringLiteral("ended %1 dragging=%2").arg(t.width()).arg(coordinator.draggingID().value_or("-"));
                },
            .onDragCancelled = [this] { calls << QStringLiteral("cancelled"); },
            .updateDrag = {}};
        if (ownUpdate) callbacks.updateDrag = [this](QSizeF t) { calls << QStringLiteral("update %1").arg(t.width()); };
        return std::make_unique<PinnedReorderDragGesture>(
            &coordinator,
            PinnedReorderDragGesture::Config{.id = "two", .sourceEnabled = sourceEnabled, .iconSize = 48, .spacing = 8,
                                             .dockPosition = DockPosition::bottom, .longPressDelay = 0.3},
            callbacks, [this] { ++full; });
    }
    // A press at (10, 10) followed by moves to the points given, `held` after the press.
    void hold(PinnedReorderDragGesture& g, std::chrono::milliseconds held) {
        g.changed({0, 0}, {10, 10});
        sim.exec().advance(held);
    }
    static void moveTo(PinnedReorderDragGesture& g, double x) { g.changed({x - 10, 0}, {x, 10}); }

    DockKeyboardNavCoordinator coordinator;
    QStringList calls;
};

TEST_F(PinnedReorderDragGestureTest, AClickOrAShortHoldNeverArms) {
    auto g = gesture();
    hold(*g, 290ms);
    moveTo(*g, 40);
    EXPECT_FALSE(g->isArmed());
    g->ended();
    EXPECT_EQ(calls, QStringList{"cancelled"});
    EXPECT_EQ(g->opacity(), 1.0);
    EXPECT_EQ(full, 0);
    // The hold timer went with the release: a later press starts its own.
    sim.exec().advance(1s);
    EXPECT_FALSE(g->canArm());
}

TEST_F(PinnedReorderDragGestureTest, AfterTheHoldAMoveOfMoreThanSixPointsArmsOnce) {
    auto g = gesture();
    hold(*g, 300ms);
    EXPECT_TRUE(g->canArm());
    moveTo(*g, 16);  // 6 points: not yet
    EXPECT_FALSE(g->isArmed());
    EXPECT_EQ(coordinator.draggingID(), std::nullopt);
    moveTo(*g, 16.5);
    EXPECT_TRUE(g->isArmed());
    EXPECT_EQ(full, 1);
    EXPECT_EQ(coordinator.draggingID(), QStringLiteral("two"));
    EXPECT_EQ(coordinator.proposedDropIndex(), 1);
    EXPECT_EQ(g->opacity(), PinnedReorderDragGesture::kDraggedOpacity);
    moveTo(*g, 40);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(calls, (QStringList{"update 6.5", "changed 6.5", "update 30", "changed 30"}));

    // The release hands the last translation on while the drag is still this tile's, then completes.
    g->ended();
    EXPECT_EQ(calls.last(), QStringLiteral("ended 30 dragging=two"));
    EXPECT_EQ(coordinator.draggingID(), std::nullopt);
    EXPECT_FALSE(g->isArmed());
}

TEST_F(PinnedReorderDragGestureTest, TheArmingDistanceIsMeasuredFromWhereThePointerRestedWhenTheHoldEnded) {
    auto g = gesture();
    g->changed({0, 0}, {10, 10});
    sim.exec().advance(100ms);
    moveTo(*g, 30);  // moved during the hold
    sim.exec().advance(250ms);
    moveTo(*g, 35);
    EXPECT_FALSE(g->isArmed());
    moveTo(*g, 36.5);
    EXPECT_TRUE(g->isArmed());
}

TEST_F(PinnedReorderDragGestureTest, WithoutItsOwnUpdateTheCoordinatorProposesWholeSteps) {
    auto g = gesture(true, false);
    hold(*g, 300ms);
    moveTo(*g, 20);
    EXPECT_EQ(coordinator.proposedDropIndex(), 1);
    moveTo(*g, 10 + 56 * 3);  // three steps right: one less than the offset
    EXPECT_EQ(coordinator.proposedDropIndex(), 2);
    moveTo(*g, 10 - 56);
    EXPECT_EQ(coordinator.proposedDropIndex(), 0);
    EXPECT_EQ(coordinator.dragTranslation(), QSizeF(-56, 0));
}

TEST_F(PinnedReorderDragGestureTest, ATileThatIsNoSourceDimsWhileDraggedButNeverStartsADrag) {
    auto g = gesture(false);
    hold(*g, 500ms);
    moveTo(*g, 60);
    g->ended();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(coordinator.draggingID(), std::nullopt);
    coordinator.beginDrag("two");
    EXPECT_EQ(g->opacity(), PinnedReorderDragGesture::kDraggedOpacity);
}

TEST_F(PinnedReorderDragGestureTest, ATileGoneDuringTheHoldLeavesNothingBehind) {
    auto g = gesture();
    hold(*g, 100ms);
    g.reset();
    sim.exec().advance(1s);  // the hold timer must not reach the gone gesture
    EXPECT_EQ(coordinator.draggingID(), std::nullopt);
}

// The whole road: a pinned tile widget pressed, held, dragged past its neighbour and released
// moves the item in the profile.
TEST_F(PinnedReorderDragGestureTest, HoldingAndDraggingAPinnedTileMovesItsItemInTheProfile) {
    const DockItem a = app("com.a"), b = app("com.b"), c = app("com.c");
    show({a, b, c});
    layOut();
    QWidget tile;
    tile.resize(48, 48);
    auto* filter = new PinnedReorderDragFilter(
        &tile, &editor->coordinator(),
        {.id = inputs.pinnedIcons[0].id(), .sourceEnabled = true, .iconSize = 48, .spacing = 8,
         .dockPosition = DockPosition::bottom, .longPressDelay = 0.3},
        {.onDragChanged = {},
         .onDragEnded = [this](QSizeF t) { editor->finishPinnedReorderDrag(0, t); },
         .onDragCancelled = [this] { editor->cancelPreview(); },
         .updateDrag = [this](QSizeF t) { editor->updateDrag(0, t); }},
        [this] { ++full; });
    const auto send = [&tile](QEvent::Type type, double x, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(x, 20), QPointF(x, 20), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&tile, &e);
    };
    send(QEvent::MouseButtonPress, 20, Qt::LeftButton);
    sim.exec().advance(350ms);
    send(QEvent::MouseMove, 80, Qt::LeftButton);  // 60 points right: past B's centre
    EXPECT_TRUE(filter->gesture().isArmed());
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::preview(2, {a}));
    EXPECT_EQ(editor->coordinator().proposedDropIndex(), 2);
    EXPECT_NE(tile.graphicsEffect(), nullptr);
    send(QEvent::MouseButtonRelease, 80, Qt::NoButton);
    EXPECT_EQ(pins(), ids({b, a, c}));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    EXPECT_EQ(full, 1);
}

TEST(DockKeyboardNavCoordinatorTest, ProposalsStayInsideTheRowWhateverTheTranslation) {
    DockKeyboardNavCoordinator coordinator;
    coordinator.setRegisteredIDs({"a", "b", "c", "d"});
    coordinator.beginDrag("b");
    EXPECT_EQ(coordinator.proposedDropIndex(), 1);
    const struct {
        double along;
        qsizetype proposed;
    } cases[] = {{0, 1}, {27.9, 1}, {28, 2}, {112, 2}, {168, 3}, {-28, 0}, {1e20, 3}, {-1e20, 0},
                 // Too far to count in steps, or undefined: the proposal stays.
                 {1e300, 0}, {std::numeric_limits<double>::infinity(), 0}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        coordinator.updateDragFromTranslation(DockPosition::left, QSizeF(0, c.along), 48, 8);
        EXPECT_EQ(coordinator.proposedDropIndex(), c.proposed) << c.along;
    }
    coordinator.updateDrag(2, false, {});
    EXPECT_EQ(coordinator.proposedDropIndex(), 2);
    coordinator.updateDragFromTranslation(DockPosition::left, QSizeF(0, -1e300), 48, 8);
    EXPECT_EQ(coordinator.proposedDropIndex(), 2);

    coordinator.updateDrag(99, false, {});
    EXPECT_EQ(coordinator.proposedDropIndex(), 4);
    coordinator.updateDrag(-5, false, {});
    EXPECT_EQ(coordinator.proposedDropIndex(), 0);

    // A completion that installs the next handler while it runs finishes as it began.
    QStringList done;
    coordinator.setOnDragComplete([&](const QString& id, qsizetype index) {
        coordinator.setOnDragComplete([&](const QString&, qsizetype) { done << QStringLiteral("next"); });
        done << id + QString::number(index);
    });
    coordinator.completeDrag();
    EXPECT_EQ(done, QStringList{"b0"});
    EXPECT_EQ(coordinator.draggingID(), std::nullopt);
    EXPECT_EQ(coordinator.proposedDropIndex(), std::nullopt);
}

TEST(DockKeyboardNavCoordinatorTest, WholeStepsAlongTheDockProposeSlotsAndOnlyANewProposalPlaysTheHaptic) {
    int haptics = 0;
    DockKeyboardNavCoordinator coordinator([&] { ++haptics; });
    coordinator.setRegisteredIDs({"a", "b", "c", "d", "e", "f"});
    coordinator.beginDrag("c");
    // Pitch 50 (icon 44, spacing 6), the dragged tile at position 2 of 6.
    const struct {
        double along;
        qsizetype proposed;
    } cases[] = {{24, 2}, {25, 3}, {75, 3}, {100, 3}, {150, 4}, {-60, 1}, {-400, 0}, {1000, 5}};
    for (const auto& c : cases) {
        coordinator.updateDragFromTranslation(DockPosition::bottom, QSizeF(c.along, 0), 44, 6);
        EXPECT_EQ(coordinator.proposedDropIndex(), c.proposed) << c.along;
        coordinator.updateDragFromTranslation(DockPosition::right, QSizeF(0, c.along), 44, 6);
        EXPECT_EQ(coordinator.proposedDropIndex(), c.proposed) << "vertical " << c.along;
    }
    EXPECT_EQ(haptics, 5);  // 24, 75 and 100 and each vertical repeat propose what was proposed
    coordinator.updateDragFromTranslation(DockPosition::bottom, QSizeF(0, 150), 44, 6);  // across a bottom dock
    EXPECT_EQ(coordinator.proposedDropIndex(), 2);

    coordinator.setPendingGroupDropTargetID(QStringLiteral("group"));
    coordinator.updateDrag(6, false, {});  // after the last tile
    EXPECT_EQ(coordinator.proposedDropIndex(), 6);
    EXPECT_EQ(coordinator.pendingGroupDropTargetID(), std::nullopt);
    coordinator.beginDrag(QStringLiteral("unknown"));  // the proposal stays
    EXPECT_EQ(coordinator.proposedDropIndex(), 6);

    int completions = 0;
    coordinator.setOnDragComplete([&](const QString&, qsizetype) { ++completions; });
    coordinator.endDrag();
    coordinator.beginDrag(QStringLiteral("unknown"));
    coordinator.completeDrag();  // nothing proposed: no completion, still reset
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(coordinator.draggingID(), std::nullopt);
}

}  // namespace
