// Dropping a pinned app tile onto an app group, with the lines the search and the commit log.

#include "ProfileEditFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dockedit_test;

// [A, G, B]: A's centre at 124, the group's at 180, B's at 236 (icons 48, spacing 8).
class ProfileEditGroupDropTest : public ProfileEditFixture {
protected:
    const DockItem a = app("com.a"), b = app("com.b"), g = group("g", {app("com.member")});

    void showRow(DockPosition position = DockPosition::bottom) {
        show({a, g, b});
        inputs.dockPosition = position;
        apply();
        layOut();
        editor->coordinator().beginDrag(inputs.pinnedIcons[0].id());
    }
    std::optional<QString> pending() { return editor->coordinator().pendingGroupDropTargetID(); }
    QStringList groupLines() { return logged(QStringLiteral("[ProfileEditGroupDrop]")); }
};

TEST_F(ProfileEditGroupDropTest, AnAppHeldOverAGroupIsGrippedThereAndTheReleaseMovesItIn) {
    showRow();
    // Dragged right by more than a quarter icon: the zone toward the neighbour takes it.
    editor->updateDrag(0, QSizeF(20, 0));
    EXPECT_EQ(pending(), QStringLiteral("appGroup:g"));
    EXPECT_EQ(medium, 1);
    EXPECT_EQ(editor->coordinator().proposedDropIndex(), std::nullopt);
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    // Inside the grown zone it stays, without more feedback; so it does a little way back.
    editor->updateDrag(0, QSizeF(60, 18));
    editor->updateDrag(0, QSizeF(-10, 0));
    EXPECT_EQ(pending(), QStringLiteral("appGroup:g"));
    EXPECT_EQ(medium, 1);
    // More than 0.45 icons away from the group, the grip is gone.
    editor->updateDrag(0, QSizeF(-25, 0));
    EXPECT_EQ(pending(), std::nullopt);

    editor->updateDrag(0, QSizeF(56, 0));
    EXPECT_EQ(editor->groupDropTarget(0, QSizeF(56, 0)), g);
    editor->finishPinnedReorderDrag(0, QSizeF(56, 0));
    editor->coordinator().completeDrag();
    EXPECT_EQ(pins(), (QStringList{"appGroup:g", "app:com.b"}));
    EXPECT_EQ(manager->profiles().front().configuration.pinnedItems.front().as<DockItem::AppGroup>()->items.size(), 2);
    EXPECT_EQ(light, 1);
    EXPECT_EQ(groupLines(), QStringList{"[ProfileEditGroupDrop] commit - sourceIndex=0 appKey=com.a targetGroup=appGroup:g"});
}

TEST_F(ProfileEditGroupDropTest, ZonesNeedTheirDirectionAndOnlyAppTilesAreSources) {
    showRow();
    // Dragged away from the group: no zone toward it exists.
    EXPECT_EQ(editor->groupDropTarget(0, QSizeF(-20, 0)), std::nullopt);
    // Over the group's centre, within 0.45 icons across it; farther across, not.
    EXPECT_EQ(editor->groupDropTarget(2, QSizeF(-56, 21)), g);
    EXPECT_EQ(editor->groupDropTarget(2, QSizeF(-56, 22)), std::nullopt);
    // A pending group more than 1.75 steps away keeps only its grown centre zone.
    show({a, b, folder("/f"), g});
    layOut();
    editor->coordinator().setPendingGroupDropTargetID(QStringLiteral("appGroup:g"));
    EXPECT_EQ(editor->groupDropTarget(0, QSizeF(120, 0)), std::nullopt);
    EXPECT_EQ(editor->groupDropTarget(0, QSizeF(168 - 21.6, 0)), g);

    // A folder is no source: no target, and its release says why.
    EXPECT_EQ(editor->groupDropTarget(2, QSizeF(56, 0)), std::nullopt);
    EXPECT_FALSE(editor->commitGroupDrop(2, QSizeF(56, 0)));
    editor->coordinator().setPendingGroupDropTargetID(std::nullopt);
    EXPECT_FALSE(editor->commitGroupDrop(0, QSizeF(60, 0)));
    EXPECT_EQ(groupLines(), (QStringList{
                                "[ProfileEditGroupDrop] commit skipped - reason=invalid-source sourceIndex=2",
                                "[ProfileEditGroupDrop] commit skipped - reason=no-target sourceIndex=0 appKey=com.a "
                                "translation=(60.0, 0.0) pending=nil",
                            }));
    EXPECT_EQ(pins(), ids({a, b, folder("/f"), g}));
}

TEST_F(ProfileEditGroupDropTest, TheSearchIsLoggedOnASideDockOnly) {
    showRow();
    editor->updateDrag(0, QSizeF(20, 0));
    EXPECT_TRUE(groupLines().isEmpty());

    showRow(DockPosition::left);
    // The column: A at y 100, the group at y 156; x from 10.
    editor->updateDrag(0, QSizeF(0, 20));
    EXPECT_EQ(pending(), QStringLiteral("appGroup:g"));
    EXPECT_EQ(groupLines(),
              (QStringList{
                  "[ProfileEditGroupDrop] scan - sourceIndex=0 translation=(0.0, 20.0) dragPoint=(34.0, 144.0) "
                  "sourceFrame=(10.0, 100.0, 48.0, 48.0) pending=nil",
                  "[ProfileEditGroupDrop] target - targetIndex=1 targetID=appGroup:g pending=false "
                  "frame=(10.0, 156.0, 48.0, 48.0) centerZone=(12.4, 168.0, 43.2, 24.0) centerHit=false "
                  "adjacentZone=Optional((12.4, 124.0, 43.2, 68.0)) adjacentHit=true pendingReleaseZone=nil "
                  "pendingReleaseHit=false",
              }));
}

}  // namespace
