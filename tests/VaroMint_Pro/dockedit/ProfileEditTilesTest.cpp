// What pinned tiles place when dragged and which slots a drop may take.

#include "ProfileEditFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dockedit_test;

TEST(ProfileEditTilesTest, SourceItemsAndConfigurationIdsFollowTheTileCase) {
    const DockItem finder = app("com.apple.finder");
    DockAppState unbound;
    unbound.id = QStringLiteral("com.x_42");
    OrphanedWindowState window;
    window.id = QStringLiteral("orphan-7");
    const struct {
        DockIconModel tile;
        std::optional<QString> source;
        QString configID;
    } cases[] = {
        {tileOf(finder), QStringLiteral("app:com.apple.finder"), QStringLiteral("app:com.apple.finder")},
        {DockIconModel(unbound), std::nullopt, QStringLiteral("com.x_42")},
        {tileOf(folder("/home/u/Documents")), QStringLiteral("folder:/home/u/Documents"), QStringLiteral("folder:/home/u/Documents")},
        {tileOf(group("g")), QStringLiteral("appGroup:g"), QStringLiteral("appGroup:g")},
        {DockIconModel(WidgetStackConfig{"w1"}), QStringLiteral("widgetStack:w1"), QStringLiteral("widgetStack:w1")},
        {tileOf(separator("s1")), std::nullopt, QStringLiteral("separator:s1")},
        {DockIconModel(DockIconModel::Spacer{"sp"}), std::nullopt, QStringLiteral("spacer:sp")},
        {DockIconModel(window), std::nullopt, QStringLiteral("orphan-7")},
        {tileOf(boundary(DockZoneEdge::trailing)), std::nullopt, QStringLiteral("zoneBoundary:trailing")},
        {tileOf(runningAnchor()), std::nullopt, QStringLiteral("runningAppsAnchor")},
        {tileOf(DockItem::HandoffAnchor{}), std::nullopt, QStringLiteral("handoffAnchor")},
    };
    for (const auto& c : cases) {
        const std::optional<DockItem> source = ProfileEditTiles::sourceItem(c.tile);
        EXPECT_EQ(source ? std::optional(source->id()) : std::nullopt, c.source) << c.configID.toStdString();
        EXPECT_EQ(ProfileEditTiles::configItemID(c.tile), c.configID);
    }
}

TEST(ProfileEditTilesTest, ADropNeverSplitsTheWindowTilesOfOnePinnedApp) {
    const DockItem mail = app("com.mail"), notes = app("com.notes");
    // [A, mail w1, mail w2, mail w3, notes w9, B]
    const QList<DockIconModel> tiles{tileOf(app("com.a")), windowTile(mail, 1), windowTile(mail, 2), windowTile(mail, 3),
                                     windowTile(notes, 9), tileOf(app("com.b"))};
    const ProfileEditTiles list(tiles);
    // The run of mail is [1, 4): slot 2 lies 1 from its start and 2 from its end.
    const struct {
        qsizetype slot, normalized;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 4}, {4, 4}, {5, 5}, {6, 6}};
    for (const auto& c : cases) EXPECT_EQ(list.normalizeSlot(c.slot), c.normalized) << c.slot;

    // A run of two: the slot between them is as near to either end, so it goes to the start.
    const QList<DockIconModel> pair{windowTile(mail, 1), windowTile(mail, 2)};
    EXPECT_EQ(ProfileEditTiles(pair).normalizeSlot(1), 0);
}

TEST(ProfileEditTilesTest, TheTilesOwnSlotAndTheOneAfterItAreNoMove) {
    const DockItem mail = app("com.mail");
    const QList<DockIconModel> tiles{tileOf(app("com.a")), tileOf(app("com.b")), windowTile(mail, 1), windowTile(mail, 2)};
    const ProfileEditTiles list(tiles);
    EXPECT_TRUE(list.isNoOpMove(1, 1));
    EXPECT_TRUE(list.isNoOpMove(2, 1));
    EXPECT_FALSE(list.isNoOpMove(0, 1));
    EXPECT_FALSE(list.isNoOpMove(3, 1));
    EXPECT_TRUE(list.isNoOpMove(0, 0));
    EXPECT_FALSE(list.isNoOpMove(2, 0));
    // Window tiles of one app stand for one profile item: beside its siblings nothing moves.
    EXPECT_TRUE(list.isNoOpMove(4, 2));
    EXPECT_TRUE(list.isNoOpMove(2, 3));

    // Insertion before the profile item of the tile at the slot; past the end, at the end.
    const QList<DockItem> pinned{app("com.a"), app("com.b"), mail};
    EXPECT_EQ(list.configInsertionIndex(pinned, 0), 0);
    EXPECT_EQ(list.configInsertionIndex(pinned, 3), 2);
    EXPECT_EQ(list.configInsertionIndex(pinned, 4), 3);
    EXPECT_EQ(list.configInsertionIndex(pinned, -1), 3);
}

}  // namespace
