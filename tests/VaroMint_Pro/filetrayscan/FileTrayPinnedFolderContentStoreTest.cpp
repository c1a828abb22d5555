#include "ScannerFixture.h"

#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"

namespace varomint {
namespace {

using filetrayscan_test::ScannerFixture;
using O = FolderSortOrder;
using D = FolderSortDirection;
using Key = FileTrayPinnedFolderContentKey;

class FileTrayPinnedFolderContentStoreTest : public ScannerFixture {
protected:
    FileTrayPinnedFolder pinned(const QString& id, const QString& name) {
        EXPECT_TRUE(QDir().mkpath(folder(name)));
        return {id, folder(name), std::nullopt, name, std::nullopt};
    }
    void prefetch(const QList<FileTrayPinnedFolder>& folders, std::optional<qint64> limit = std::nullopt) {
        store.prefetch(folders, sortOrders, sortReversed, sortDisabled, limit);
        sim.exec().runUntilIdle();
    }

    FileTrayPinnedFolderContentStore store;
    QMap<QString, FolderSortOrder> sortOrders;
    QMap<QString, bool> sortReversed;
    QMap<QString, bool> sortDisabled;
};

TEST_F(FileTrayPinnedFolderContentStoreTest, KeysFollowEachFoldersSortSettings) {
    const FileTrayPinnedFolder downloads = pinned("D", "Downloads");
    const QString path = folder("Downloads");
    struct Case {
        std::optional<O> order;
        std::optional<bool> reversed;
        std::optional<bool> disabled;
        O keyOrder;
        D keyDirection;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, O::dateModified, D::descending},
        {O::name, false, std::nullopt, O::name, D::descending},
        {O::size, true, std::nullopt, O::size, D::ascending},
        {O::kind, true, true, O::kind, D::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.keyOrder) * 10 + int(c.keyDirection));
        sortOrders.clear();
        sortReversed.clear();
        sortDisabled.clear();
        if (c.order) sortOrders.insert(path, *c.order);
        if (c.reversed) sortReversed.insert(path, *c.reversed);
        if (c.disabled) sortDisabled.insert(path, *c.disabled);
        prefetch({downloads});
        EXPECT_EQ(store.keys(), (QList<Key>{{"D", path, c.keyOrder, c.keyDirection, 12}}));
        const auto scanner = store.existingScanner(store.keys().first());
        ASSERT_TRUE(scanner);
        EXPECT_EQ(scanner->sortOrder(), c.keyOrder);
        EXPECT_EQ(scanner->sortDirection(), c.keyDirection);
        EXPECT_TRUE(scanner->isMonitoring());
    }
    // Every change of sort settings left exactly one watch: the old scanners were stopped.
    EXPECT_EQ(watcher().activeWatches(path), 1);
}

TEST_F(FileTrayPinnedFolderContentStoreTest, OnlyAccessibleFoldersGetScannersAndOthersAreStopped) {
    makeFile("report.txt", 1, 1, QStringLiteral("."));
    const FileTrayPinnedFolder a = pinned("A", "Alpha");
    const FileTrayPinnedFolder b = pinned("B", "Beta");
    const FileTrayPinnedFolder file{"F", sim.sandbox() + "/report.txt", std::nullopt, "report.txt", std::nullopt};
    const FileTrayPinnedFolder missing{"M", sim.sandbox() + "/Missing", std::nullopt, "Missing", std::nullopt};
    prefetch({a, b, file, missing}, 5);
    ASSERT_EQ(store.count(), 2);
    const auto alpha = store.existingScanner({"A", folder("Alpha"), O::dateModified, D::descending, 5});
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->displayLimit(), 5);
    EXPECT_EQ(watcher().activeWatches(folder("Beta")), 1);

    // Beta unpinned: its scanner stops and goes; Alpha's is the same one.
    prefetch({a}, 5);
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(watcher().activeWatches(folder("Beta")), 0);
    EXPECT_EQ(store.existingScanner({"A", folder("Alpha"), O::dateModified, D::descending, 5}), alpha);

    // Alpha no longer a folder: no scanner remains.
    ASSERT_TRUE(QDir(folder("Alpha")).removeRecursively());
    prefetch({a}, 5);
    EXPECT_EQ(store.count(), 0);
    EXPECT_FALSE(alpha->isMonitoring());
}

TEST_F(FileTrayPinnedFolderContentStoreTest, TwoFoldersWithTheSameSortGetTwoScannersThatShareNothing) {
    makeFile("a.txt", 1, 1, QStringLiteral("Pinned"));
    const FileTrayPinnedFolder one = pinned("1", "Pinned");
    const FileTrayPinnedFolder two = pinned("2", "Other");
    prefetch({one, two});
    ASSERT_EQ(store.count(), 2);
    const auto first = store.existingScanner({"1", folder("Pinned"), O::dateModified, D::descending, 12});
    const auto second = store.existingScanner({"2", folder("Other"), O::dateModified, D::descending, 12});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(names(first->files()), QStringList{"a.txt"});
    EXPECT_TRUE(second->files().isEmpty());
}

TEST_F(FileTrayPinnedFolderContentStoreTest, AnExistingScannerIsReturnedWhateverUrlIsPassed) {
    const Key key{"X", folder("Pinned"), O::name, D::descending, 12};
    const auto made = store.scanner(key, folderUrl());
    EXPECT_TRUE(made->isScanning());
    EXPECT_TRUE(made->isMonitoring());
    EXPECT_EQ(store.scanner(key, QUrl::fromLocalFile("/elsewhere")), made);
    EXPECT_EQ(made->folderURL(), folderUrl());
    EXPECT_EQ(store.existingScanner({"Y", folder("Pinned"), O::name, D::descending, 12}), nullptr);
    EXPECT_EQ(store.count(), 1);

    store.pruneScanners({});
    EXPECT_EQ(store.count(), 0);
    EXPECT_FALSE(made->isMonitoring());
    sim.exec().runUntilIdle();  // the listing still applies
    EXPECT_FALSE(made->isScanning());
}

TEST_F(FileTrayPinnedFolderContentStoreTest, KeysStandardizeThePathAndCoverEveryField) {
    const FileTrayPinnedFolder dotted{"D", sim.sandbox() + "/Pinned/../Pinned/", std::nullopt, "Pinned", std::nullopt};
    const Key key = Key::make(dotted, nullptr, {}, {}, {}, 12);
    EXPECT_EQ(key.path, folder("Pinned"));
    const Key variants[] = {
        {"E", key.path, key.sortOrder, key.sortDirection, 12},
        {"D", key.path + "x", key.sortOrder, key.sortDirection, 12},
        {"D", key.path, O::name, key.sortDirection, 12},
        {"D", key.path, key.sortOrder, D::none, 12},
        {"D", key.path, key.sortOrder, key.sortDirection, 11},
    };
    for (const Key& other : variants) EXPECT_NE(other, key);
    EXPECT_EQ(qHash(Key::make(dotted, nullptr, {}, {}, {}, 12)), qHash(key));
}

}  // namespace
}  // namespace varomint
