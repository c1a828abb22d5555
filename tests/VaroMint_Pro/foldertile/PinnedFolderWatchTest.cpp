#include "FolderTileFixture.h"

#include <gtest/gtest.h>

using namespace foldertile_test;
using namespace varomint;

namespace {

class PinnedFolderWatchTest : public ::testing::Test, public FolderFixture {};

TEST_F(PinnedFolderWatchTest, ABurstOfChangesCausesOneRescanAFractionOfASecondAfterItsFirst) {
    const QString downloads = folder("Downloads");
    write(downloads, "a.txt");
    int changes = 0;
    auto w = watch(downloads, [&] { ++changes; });
    EXPECT_EQ(w->folderContents(), std::nullopt);  // the first scan runs off the main thread
    settle();
    ASSERT_EQ(w->scanCount(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(names(w->folderContents()), QStringList{"a.txt"});

    // Three changes within the window: one rescan, 0.3 s after the first of them.
    write(downloads, "b.txt");
    pass(100ms);
    write(downloads, "c.txt");
    pass(100ms);
    watcher().touch(downloads + "/c.txt");
    pass(90ms);
    EXPECT_EQ(w->scanCount(), 1);
    pass(10ms);
    EXPECT_EQ(w->scanCount(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(names(w->folderContents()).size(), 3);

    // Quiet since: nothing more; a later change starts a new window.
    pass(1000ms);
    EXPECT_EQ(w->scanCount(), 2);
    write(downloads, "d.txt");
    pass(300ms);
    EXPECT_EQ(w->scanCount(), 3);
    EXPECT_EQ(names(w->folderContents()).size(), 4);
}

TEST_F(PinnedFolderWatchTest, AFolderThatGoesAwayIsMissingAndKeepsItsLastItems) {
    const QString downloads = folder("Downloads");
    write(downloads, "a.txt");
    auto w = watch(downloads);
    settle();
    ASSERT_EQ(w->folderAccessState(), FolderAccessState::accessible);

    QDir(downloads).removeRecursively();
    watcher().touch(downloads);
    pass(300ms);
    EXPECT_EQ(w->folderAccessState(), FolderAccessState::missing);
    EXPECT_EQ(names(w->folderContents()), QStringList{"a.txt"});

    // Back again, it is read anew at its next change.
    folder("Downloads");
    write(downloads, "b.txt");
    pass(300ms);
    EXPECT_EQ(w->folderAccessState(), FolderAccessState::accessible);
    EXPECT_EQ(names(w->folderContents()), QStringList{"b.txt"});
}

TEST_F(PinnedFolderWatchTest, AFolderThatCannotBeWatchedKeepsItsFirstScan) {
    const QString gone = sim.platform().locations().home() + "/Gone";
    auto w = watch(gone);
    settle();
    EXPECT_EQ(w->scanCount(), 1);
    EXPECT_EQ(w->folderAccessState(), FolderAccessState::missing);
    EXPECT_EQ(w->folderContents(), std::nullopt);
    EXPECT_EQ(watcher().activeWatches(gone), 0);

    folder("Gone");
    watcher().touch(gone);
    pass(1000ms);
    EXPECT_EQ(w->scanCount(), 1);
}

TEST_F(PinnedFolderWatchTest, AnEndedWatchStopsWatchingAndDropsItsPendingRescan) {
    const QString downloads = folder("Downloads");
    int changes = 0;
    auto w = watch(downloads, [&] { ++changes; });
    settle();
    EXPECT_EQ(watcher().activeWatches(downloads), 1);
    auto other = watch(downloads);  // a second tile of the folder shares the watch
    settle();
    EXPECT_EQ(watcher().activeWatches(downloads), 1);

    write(downloads, "a.txt");
    pass(100ms);
    w.reset();
    pass(1000ms);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(names(other->folderContents()), QStringList{"a.txt"});  // the other kept going
    other.reset();
    settle();
    EXPECT_EQ(watcher().activeWatches(downloads), 0);
}

}  // namespace
