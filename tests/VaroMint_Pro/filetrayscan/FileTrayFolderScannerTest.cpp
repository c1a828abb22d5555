#include "ScannerFixture.h"

#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"


namespace varomint {
namespace {

using namespace std::chrono_literals;
using filetrayscan_test::ScannerFixture;
using O = FolderSortOrder;
using D = FolderSortDirection;

class FileTrayFolderScannerTest : public ScannerFixture {
protected:
    std::shared_ptr<FileTrayFolderScanner> scanner(O order = O::dateModified, D direction = D::descending,
                                                   std::optional<qint64> limit = 12) {
        return FileTrayFolderScanner::make(folderUrl(), order, direction, limit);
    }
};

TEST_F(FileTrayFolderScannerTest, ListsVisibleEntriesInOrderUpToTheLimit) {
    for (int i = 0; i < 20; ++i) makeFile(QStringLiteral("file%1.txt").arg(i, 2, 10, QChar('0')), 100 - i, i + 1);
    makeFile(".hidden", 0);
    struct Case {
        O order;
        D direction;
        std::optional<qint64> limit;
        QStringList first;  // the start of the listing
        qsizetype count;
    };
    const Case cases[] = {
        {O::dateModified, D::descending, 12, {"file19.txt", "file18.txt"}, 12},
        {O::name, D::descending, 12, {"file00.txt", "file01.txt"}, 12},
        {O::name, D::ascending, 3, {"file19.txt", "file18.txt", "file17.txt"}, 3},
        {O::size, D::descending, std::nullopt, {"file19.txt"}, 20},
        {O::name, D::descending, -4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.order) << "/" << int(c.direction) << "/" << c.limit.value_or(-99));
        auto s = scanner(c.order, c.direction, c.limit);
        EXPECT_TRUE(s->files().isEmpty());
        s->scan();
        EXPECT_TRUE(s->isScanning());
        sim.exec().runUntilIdle();
        EXPECT_FALSE(s->isScanning());
        const QStringList listed = names(s->files());
        EXPECT_EQ(listed.size(), c.count);
        EXPECT_EQ(listed.mid(0, c.first.size()), c.first);
        EXPECT_FALSE(listed.contains(".hidden"));
    }
}

TEST_F(FileTrayFolderScannerTest, AChangeRescansOnceAfterTheLastEventAndKeepsKnownItems) {
    makeFile("old.txt", 30);
    makeFile("older.txt", 60);
    auto s = scanner();
    int changed = 0;
    QObject::connect(s.get(), &FileTrayFolderScanner::filesChanged, [&changed] { ++changed; });
    s->scan();
    s->startMonitoring();
    sim.exec().runUntilIdle();
    ASSERT_EQ(names(s->files()), (QStringList{"old.txt", "older.txt"}));
    const QUuid oldId = s->files()[0].id();
    EXPECT_EQ(changed, 1);

    makeFile("new.txt", 0);
    for (int i = 0; i < 10; ++i) {
        watcher().touch(folder() + "/new.txt");
        sim.exec().advance(20ms);
    }
    EXPECT_TRUE(s->hasPendingRescan());
    sim.exec().advance(299ms - 20ms);
    EXPECT_EQ(names(s->files()), (QStringList{"old.txt", "older.txt"})) << "scanned before the burst ended";
    sim.exec().advance(1ms);
    EXPECT_FALSE(s->hasPendingRescan());
    EXPECT_EQ(names(s->files()), (QStringList{"new.txt", "old.txt", "older.txt"}));
    EXPECT_EQ(s->files()[1].id(), oldId);
    EXPECT_EQ(changed, 2);
    failListings();
    sim.exec().advance(1s);
    EXPECT_EQ(s->files().size(), 3) << "the burst caused a second scan";
}

TEST_F(FileTrayFolderScannerTest, ScansAskedForDuringAListingCauseExactlyOneMore) {
    makeFile("a.txt", 1);
    auto s = scanner();
    countListings();
    s->scan();
    for (int i = 0; i < 5; ++i) s->scan();
    EXPECT_TRUE(s->needsRescan());
    sim.exec().runUntilIdle();
    EXPECT_EQ(listings(), 2);
    EXPECT_FALSE(s->needsRescan());
    EXPECT_FALSE(s->isScanning());
}

TEST_F(FileTrayFolderScannerTest, TheSameUrlsInTheSameOrderLeaveTheItemsAlone) {
    makeFile("a.txt", 1, 10);
    auto s = scanner();
    s->scan();
    sim.exec().runUntilIdle();
    ASSERT_EQ(s->files().size(), 1);
    EXPECT_EQ(s->files()[0].sizeInBytes(), 10);
    int changed = 0;
    QObject::connect(s.get(), &FileTrayFolderScanner::filesChanged, [&changed] { ++changed; });

    makeFile("a.txt", 1, 500);
    s->scan();
    sim.exec().runUntilIdle();
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(s->files()[0].sizeInBytes(), 10);
}

TEST_F(FileTrayFolderScannerTest, StoppingEndsTheWatchAndDropsThePendingRescan) {
    makeFile("a.txt", 1);
    auto s = scanner();
    s->scan();
    s->startMonitoring();
    s->startMonitoring();
    sim.exec().runUntilIdle();
    EXPECT_EQ(watcher().activeWatches(folder()), 1);

    watcher().touch(folder() + "/a.txt");
    sim.exec().runUntilIdle();
    ASSERT_TRUE(s->hasPendingRescan());
    s->stopMonitoring();
    EXPECT_FALSE(s->isMonitoring());
    EXPECT_FALSE(s->hasPendingRescan());
    EXPECT_EQ(watcher().activeWatches(folder()), 0);
    failListings();
    watcher().touch(folder() + "/a.txt");
    sim.exec().advance(1s);
    EXPECT_EQ(names(s->files()), QStringList{"a.txt"});
}

TEST_F(FileTrayFolderScannerTest, AFolderThatCannotBeWatchedIsStillListed) {
    makeFile("a.txt", 1);
    sim.faults().on("fs.isDirectory").where({{"path", folder()}}).fail();
    auto s = scanner();
    s->scan();
    s->startMonitoring();
    sim.exec().runUntilIdle();
    EXPECT_FALSE(s->isMonitoring());
    EXPECT_EQ(names(s->files()), QStringList{"a.txt"});
}

TEST_F(FileTrayFolderScannerTest, AFolderDeletedUnderTheScannerEmptiesItsFiles) {
    makeFile("a.txt", 1);
    auto s = scanner();
    s->scan();
    s->startMonitoring();
    sim.exec().runUntilIdle();
    ASSERT_EQ(s->files().size(), 1);
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    watcher().touch(folder());
    sim.exec().advance(400ms);
    EXPECT_TRUE(s->files().isEmpty());
}

TEST_F(FileTrayFolderScannerTest, AListingOutlivesTheLastOutsideReference) {
    makeFile("a.txt", 1);
    auto s = scanner();
    std::weak_ptr<FileTrayFolderScanner> weak = s;
    s->scan();
    s.reset();
    EXPECT_FALSE(weak.expired());
    sim.exec().runUntilIdle();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace varomint
