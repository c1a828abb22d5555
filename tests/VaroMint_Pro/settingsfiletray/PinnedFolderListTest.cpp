#include "VaroMint_Pro/settingspages/filetray/PinnedFolderList.h"

#include <gtest/gtest.h>

namespace settingsfiletray_test {
namespace {

using varomint::FileTrayPinnedFolder;
namespace L = varomint::pinnedfolderlist;

FileTrayPinnedFolder folder(const char* id, const char* path, std::optional<qint64> cap = std::nullopt) {
    return {.id = QString::fromLatin1(id), .path = QString::fromLatin1(path), .displayName = QString::fromLatin1(id),
            .maxZoneSlots = cap};
}

TEST(PinnedFolderListTest, TheZoneSizeShownIsTheCapWithinOneToTwelveElseUnlimited) {
    struct Case {
        std::optional<qint64> stored;
        qint64 shown;
    } const cases[] = {{std::nullopt, 0}, {0, 0}, {-4, 0}, {1, 1}, {7, 7}, {12, 12}, {13, 12}, {500, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(L::zoneSize({folder("a", "/a", c.stored)}, QStringLiteral("a")), c.shown)
            << (c.stored ? *c.stored : -999);
    EXPECT_EQ(L::zoneSize({folder("a", "/a", 5)}, QStringLiteral("gone")), 0) << "a folder no longer pinned";
}

TEST(PinnedFolderListTest, WritingAZoneSizeStoresNoneForUnlimitedCapsAtTwelveAndDropsAGoneFolder) {
    const QList<FileTrayPinnedFolder> folders{folder("a", "/a", 3), folder("b", "/b")};
    struct Case {
        qint64 chosen;
        std::optional<qint64> stored;
    } const cases[] = {{0, std::nullopt}, {-1, std::nullopt}, {4, 4}, {12, 12}, {30, 12}};
    for (const Case& c : cases) {
        const auto written = L::withZoneSize(folders, QStringLiteral("a"), c.chosen);
        ASSERT_TRUE(written) << c.chosen;
        EXPECT_EQ((*written)[0].maxZoneSlots, c.stored) << c.chosen;
        EXPECT_EQ((*written)[1], folders[1]) << "the other folder is left as it was";
    }
    EXPECT_FALSE(L::withZoneSize(folders, QStringLiteral("gone"), 4));
}

TEST(PinnedFolderListTest, AFolderIsAppendedLastUnlessThreeArePinnedOrItsPathIsPinnedAlready) {
    const QList<FileTrayPinnedFolder> two{folder("a", "/a"), folder("b", "/b")};
    const auto three = L::appended(two, folder("c", "/c"));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->last().id, "c");
    EXPECT_TRUE(L::isFull(*three));
    EXPECT_FALSE(L::appended(*three, folder("d", "/d"))) << "three is the most";
    EXPECT_FALSE(L::appended(two, folder("x", "/b"))) << "the same stored path";
    EXPECT_TRUE(L::appended(two, folder("x", "/b/"))) << "paths are compared as stored, exactly";
}

TEST(PinnedFolderListTest, TheSelectionStaysWhileItsFolderIsPinnedElseMovesToTheFirst) {
    const QList<FileTrayPinnedFolder> folders{folder("a", "/a"), folder("b", "/b")};
    struct Case {
        QList<FileTrayPinnedFolder> list;
        std::optional<QString> before;
        std::optional<QString> after;
    } const cases[] = {
        {folders, QStringLiteral("b"), QStringLiteral("b")},
        {folders, QStringLiteral("gone"), QStringLiteral("a")},
        {folders, std::nullopt, QStringLiteral("a")},
        {{}, QStringLiteral("a"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(L::selectionIn(c.list, c.before), c.after) << c.before.value_or("none").toStdString();
}

TEST(PinnedFolderListTest, ADraggedOrderIsStoredWithEveryFolderKept) {
    const QList<FileTrayPinnedFolder> folders{folder("a", "/a", 2), folder("b", "/b"), folder("c", "/c")};
    const QList<FileTrayPinnedFolder> moved = L::reordered(folders, {"c", "a", "b"});
    ASSERT_EQ(moved.size(), 3);
    EXPECT_EQ(moved[0].id, "c");
    EXPECT_EQ(moved[1], folders[0]) << "the folder travels whole";
    EXPECT_EQ(L::reordered(folders, {"b"}).size(), 3) << "an order that leaves folders out loses none";
}

}  // namespace
}  // namespace settingsfiletray_test
