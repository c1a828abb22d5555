#include "Platform/bundle/Bundle.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/FolderContentEntry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <algorithm>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using varomint::DockItem;
using varomint::FolderAccessState;
using varomint::FolderContentEntry;
using varomint::FolderScanResult;
using varomint::FolderSortDirection;
using varomint::FolderSortOrder;

const QDateTime kToday(QDate(2026, 12, 28), QTime(9, 0), Qt::UTC);

class FolderContentsTest : public ::testing::Test {
protected:
    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    QString folder() const { return sim.sandbox() + QStringLiteral("/Downloads"); }
    QString path(const QString& name) const { return folder() + u'/' + name; }
    void SetUp() override { ASSERT_TRUE(fs().createDirectory(folder())); }
    void put(const QString& name, const QByteArray& data, const QDateTime& modified = kToday) {
        ASSERT_TRUE(fs().createFile(path(name), data));
        touch(name, modified);
    }
    void touch(const QString& name, const QDateTime& modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(modified.toSecsSinceEpoch()), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, 0), 0);
    }
    QStringList listedNames() {
        QStringList names;
        for (const FolderContentEntry& e : FolderContentEntry::listContents(fs(), QUrl::fromLocalFile(folder())))
            names.push_back(e.name);
        return names;
    }
    FolderScanResult scan(const QString& at) { return FolderScanResult::scanFolder(fs(), sim.platform().bundles(), at); }

    platform::test::SimScope sim;
};

QStringList namesOf(const QList<DockItem>& items) {
    QStringList names;
    for (const DockItem& item : items) names.push_back(item.displayName());
    return names;
}

TEST_F(FolderContentsTest, ListingKeepsFilesAndFoldersAndSkipsHiddenEntriesAndLinks) {
    put("notes.txt", "hello");
    put("line\nbreak.txt", "x");
    put(".hidden", "secret");
    ASSERT_TRUE(fs().createDirectory(path("Sub")));
    ASSERT_TRUE(fs().createFile(path("Sub/inner.txt"), "deep"));
    ASSERT_TRUE(fs().createSymbolicLink(path("link"), path("notes.txt")));

    const QList<FolderContentEntry> entries = FolderContentEntry::listContents(fs(), QUrl::fromLocalFile(folder()));
    QStringList names;
    for (const FolderContentEntry& e : entries) names.push_back(e.name);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Sub", "line\nbreak.txt", "notes.txt"}));
    for (const FolderContentEntry& e : entries) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(e.url, QUrl::fromLocalFile(path(e.name)));
        EXPECT_FALSE(e.kind.isEmpty());
        EXPECT_EQ(e.isDirectory, e.name == u"Sub");
        EXPECT_EQ(e.size, e.name == u"notes.txt" ? 5 : e.name == u"Sub" ? 0 : 1);
    }
}

TEST_F(FolderContentsTest, AFolderThatCannotBeListedGivesNoEntriesButItsScanSaysWhy) {
    put("a.txt", "a");
    ASSERT_TRUE(fs().createDirectory(path("Empty")));
    ASSERT_TRUE(fs().createDirectory(path("Locked")));
    ASSERT_TRUE(fs().createFile(path("Locked/inside.txt"), "x"));
    sim.faults().on("fs.list").where({{"path", path("Locked")}}).fail();
    sim.faults().on("fs.list").where({{"path", path("Broken")}}).fail(platform::Error{"NSCocoaErrorDomain", 256, "I/O"});
    ASSERT_TRUE(fs().createDirectory(path("Broken")));

    struct Case {
        const char* name;
        FolderAccessState state;
    };
    const Case cases[] = {
        {"Empty", FolderAccessState::accessible},
        {"Locked", FolderAccessState::permissionDenied},
        {"Broken", FolderAccessState::missing},
        {"Gone", FolderAccessState::missing},
        {"a.txt", FolderAccessState::missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(FolderContentEntry::listContents(fs(), QUrl::fromLocalFile(path(c.name))).isEmpty());
        EXPECT_EQ(scan(path(c.name)), (FolderScanResult{c.state, {}}));
    }
}

TEST_F(FolderContentsTest, ScanListsNewestFirstWithTiesInListingOrderAndUndatedLast) {
    put("a.txt", "a", kToday.addDays(-1));
    put("b.txt", "b", kToday);
    put("c.txt", "c", kToday.addDays(-1));
    put(".notes", "n", kToday.addDays(1));
    ASSERT_TRUE(fs().createDirectory(path("Sub")));
    touch("Sub", kToday.addDays(-3));
    put("undated.txt", "u");
    sim.faults().on("fs.attributes").where({{"path", path("undated.txt")}}).fail();

    const FolderScanResult result = scan(folder());
    ASSERT_EQ(result.state, FolderAccessState::accessible);
    EXPECT_EQ(namesOf(result.items), (QStringList{"b.txt", "a.txt", "c.txt", "Sub", "undated.txt"}));
    EXPECT_EQ(result.items[3], DockItem(DockItem::Folder{path("Sub"), "Sub", std::nullopt}));
    EXPECT_EQ(result.items[4], DockItem(DockItem::File{path("undated.txt"), "undated.txt", std::nullopt}));
}

TEST_F(FolderContentsTest, ApplicationBundlesBecomeAppItemsNamedByTheirBundle) {
    struct Case {
        const char* folder;
        platform::ValueMap info;  // none registered when empty
        DockItem::App expected;
    };
    const Case cases[] = {
        {"Calculator.app",
         {{"CFBundleIdentifier", platform::Value("org.example.calc")}, {"CFBundleName", platform::Value("Calc")},
          {"CFBundleDisplayName", platform::Value("Calculator")}},
         {"org.example.calc", "Calc", std::nullopt, {}}},
        {"Viewer.app", {{"CFBundleDisplayName", platform::Value("Image Viewer")}}, {"", "Image Viewer", std::nullopt, {}}},
        {"Bare.app", {}, {"", "Bare", std::nullopt, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString at = path(QString::fromLatin1(c.folder));
        ASSERT_TRUE(fs().createDirectory(at));
        if (!c.info.isEmpty()) sim.bundles().addBundle(platform::Bundle(at, c.info));
        DockItem::App expected = c.expected;
        expected.applicationPath = at;
        EXPECT_EQ(varomint::folderEntryItem(sim.platform().bundles(), at, true), DockItem(expected));
    }
    // Listed, a bundle is a directory of size 0; its contents are not.
    const QList<FolderContentEntry> entries = FolderContentEntry::listContents(fs(), QUrl::fromLocalFile(folder()));
    ASSERT_EQ(entries.size(), 3);
    for (const FolderContentEntry& e : entries) EXPECT_TRUE(e.isDirectory && e.size == 0);
}

TEST_F(FolderContentsTest, NamesWithLineBreaksOrInvalidUtf8AreListedWithoutBreakingTheRest) {
    put("first\nsecond.txt", "x", kToday);
    const QByteArray invalid = QFile::encodeName(folder()) + "/bad\xff\xfe.txt";
    const int fd = ::open(invalid.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const FolderScanResult result = scan(folder());
    ASSERT_EQ(result.state, FolderAccessState::accessible);
    ASSERT_EQ(result.items.size(), 2);
    EXPECT_TRUE(namesOf(result.items).contains("first\nsecond.txt"));
    // A name that is not UTF-8 is listed and examined by its own bytes, and reads with
    // replacement characters; every path and URL made of it still names that file.
    const QList<FolderContentEntry> listed = FolderContentEntry::listContents(fs(), QUrl::fromLocalFile(folder()));
    ASSERT_EQ(listed.size(), 2);
    const auto bad = std::ranges::find_if(listed, [](const FolderContentEntry& e) { return e.name.startsWith(u"bad"); });
    ASSERT_NE(bad, listed.end());
    EXPECT_EQ(platform::nativePath(platform::filePathOfUrl(bad->url)), invalid);
    const QList<DockItem> items = FolderContentEntry::sortedDockItems(fs(), sim.platform().bundles(), QUrl::fromLocalFile(folder()),
                                                                      FolderSortOrder::name, FolderSortDirection::descending);
    const QList<DockItem> scanned = result.items;
    for (const QList<DockItem>& list : {items, scanned}) {
        EXPECT_TRUE(namesOf(list).contains(u"bad\uFFFD\uFFFD.txt"));
        QByteArrayList paths;
        for (const DockItem& item : list)
            if (const auto* file = item.as<DockItem::File>()) paths.append(platform::nativePath(file->path));
        EXPECT_TRUE(paths.contains(invalid));
        for (const DockItem& item : list) {
            if (item.displayName().startsWith(u"bad")) {
                EXPECT_EQ(platform::nativePath(platform::filePathOfUrl(item.resolvedURL().value_or(QUrl()))), invalid);
            }
        }
    }
}

FolderContentEntry entry(const char* name, qint64 size, const QString& kind = {}, int day = 0) {
    return {QUrl::fromLocalFile(QStringLiteral("/f/") + QString::fromUtf8(name)), QString::fromUtf8(name),
            day == 0 ? varomint::distantPast() : kToday.addDays(day), size, kind, size == 0};
}

TEST(FolderContentOrder, EveryOrderAndDirectionArrangesEntriesStably) {
    // Input order decides ties: "b" and "A1" share size, kind and date; "dir" and "empty" size 0.
    const QList<FolderContentEntry> input = {
        entry("b", 10, "Text", -2), entry("file10", 30, "Image", -1), entry("dir", 0, "Folder", -5),
        entry("A1", 10, "Text", -2), entry("file9", 20, "image", -3), entry("empty", 0, "Text"),
    };
    struct Case {
        FolderSortOrder order;
        FolderSortDirection direction;
        QStringList expected;
    };
    using O = FolderSortOrder;
    using D = FolderSortDirection;
    const QStringList unchanged = {"b", "file10", "dir", "A1", "file9", "empty"};
    const Case cases[] = {
        {O::dateModified, D::descending, {"file10", "b", "A1", "file9", "dir", "empty"}},
        {O::dateModified, D::ascending, {"empty", "dir", "file9", "A1", "b", "file10"}},
        {O::name, D::descending, {"A1", "b", "dir", "empty", "file9", "file10"}},
        {O::name, D::ascending, {"file10", "file9", "empty", "dir", "b", "A1"}},
        {O::size, D::descending, {"file10", "file9", "b", "A1", "dir", "empty"}},
        {O::size, D::ascending, {"empty", "dir", "A1", "b", "file9", "file10"}},
        {O::kind, D::descending, {"dir", "file10", "file9", "b", "A1", "empty"}},
        {O::kind, D::ascending, {"empty", "A1", "b", "file9", "file10", "dir"}},
        {O::dateModified, D::none, unchanged}, {O::name, D::none, unchanged},
        {O::size, D::none, unchanged}, {O::kind, D::none, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.order) << "/" << int(c.direction));
        QStringList names;
        for (const FolderContentEntry& e : FolderContentEntry::sortEntries(input, c.order, c.direction)) names.push_back(e.name);
        EXPECT_EQ(names, c.expected);
    }
}

TEST_F(FolderContentsTest, DockItemsSortByReadSizesAndKindsAndKeepTheirDateOrder) {
    put("big.txt", QByteArray(300, 'x'));
    put("small.png", QByteArray(20, 'x'));
    put("zero.txt", "");
    ASSERT_TRUE(fs().createDirectory(path("Sub")));
    const QList<DockItem> items = {
        DockItem::File{path("zero.txt"), "zero.txt", std::nullopt},
        DockItem::App{"org.example.Calc", "Calculator", std::nullopt, path("Calculator.app")},
        DockItem::File{path("small.png"), "small.png", std::nullopt},
        DockItem::Folder{path("Sub"), "Sub", std::nullopt},
        DockItem::File{path("big.txt"), "big.txt", std::nullopt},
        DockItem::File{path("vanished"), "vanished", std::nullopt},
    };
    struct Case {
        FolderSortOrder order;
        FolderSortDirection direction;
        QStringList expected;
    };
    using O = FolderSortOrder;
    using D = FolderSortDirection;
    const QStringList unchanged = namesOf(items);
    QStringList reversed = unchanged;
    std::reverse(reversed.begin(), reversed.end());
    const Case cases[] = {
        {O::dateModified, D::descending, unchanged},
        {O::dateModified, D::ascending, reversed},
        {O::size, D::none, unchanged},
        {O::size, D::descending, {"big.txt", "small.png", "zero.txt", "Calculator", "Sub", "vanished"}},
        {O::size, D::ascending, {"vanished", "Sub", "Calculator", "zero.txt", "small.png", "big.txt"}},
        {O::name, D::descending, {"big.txt", "Calculator", "small.png", "Sub", "vanished", "zero.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.order) << "/" << int(c.direction));
        EXPECT_EQ(namesOf(FolderContentEntry::sortDockItems(fs(), items, c.order, c.direction)), c.expected);
    }
    // Items without a readable kind (the app, the vanished file) come first, in input order.
    const QStringList byKind = namesOf(FolderContentEntry::sortDockItems(fs(), items, O::kind, D::descending));
    EXPECT_EQ(byKind.mid(0, 2), (QStringList{"Calculator", "vanished"}));
}

TEST_F(FolderContentsTest, SortedContentsAndDockItemsListThenSort) {
    put("b.txt", "bb", kToday.addDays(-1));
    put("a10.txt", "a", kToday);
    put("a9.txt", "aaa", kToday.addDays(-2));
    ASSERT_TRUE(fs().createDirectory(path("Sub")));
    const QUrl url = QUrl::fromLocalFile(folder());
    EXPECT_EQ(FolderContentEntry::sortedContents(fs(), url, FolderSortOrder::name, FolderSortDirection::descending),
              (QList<QUrl>{QUrl::fromLocalFile(path("a9.txt")), QUrl::fromLocalFile(path("a10.txt")),
                           QUrl::fromLocalFile(path("b.txt")), QUrl::fromLocalFile(path("Sub"))}));
    const QList<DockItem> items = FolderContentEntry::sortedDockItems(fs(), sim.platform().bundles(), url,
                                                                      FolderSortOrder::size, FolderSortDirection::descending);
    EXPECT_EQ(namesOf(items), (QStringList{"a9.txt", "b.txt", "a10.txt", "Sub"}));
    EXPECT_TRUE(items.back().is<DockItem::Folder>());
}

TEST(FolderBadges, CountShowsFromTheFirstSuccessfulScanUnlessReadsAreRefused) {
    const QList<DockItem> two = {DockItem::File{"/a", "a", std::nullopt}, DockItem::File{"/b", "b", std::nullopt}};
    struct Case {
        bool shows, isFolder;
        FolderAccessState state;
        std::optional<QList<DockItem>> contents;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {true, true, FolderAccessState::accessible, two, 2},
        {true, true, FolderAccessState::accessible, QList<DockItem>{}, 0},
        {true, true, FolderAccessState::missing, two, 2},
        {true, true, FolderAccessState::permissionDenied, two, std::nullopt},
        {true, true, FolderAccessState::accessible, std::nullopt, std::nullopt},
        {false, true, FolderAccessState::accessible, two, std::nullopt},
        {true, false, FolderAccessState::accessible, two, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(varomint::itemCountBadgeValue(c.shows, c.isFolder, c.state, c.contents), c.expected);
}

TEST(FolderBadges, StatusBadgeGrowsWithTheTextBetweenItsBounds) {
    struct Case {
        double iconSize, textSize, diameter;
    };
    const Case cases[] = {{48, 12, 17}, {48, 20, 23}, {48, 9, 16.8}, {20, 8, 14}, {100, 12, 35}};
    for (const Case& c : cases) {
        const varomint::FolderStatusBadge badge{FolderAccessState::missing, c.iconSize, c.textSize};
        EXPECT_DOUBLE_EQ(badge.diameter(), c.diameter);
    }
    EXPECT_DOUBLE_EQ((varomint::FolderStatusBadge{FolderAccessState::missing, 48, 12}.symbolSide()), 9.35);
    EXPECT_EQ((varomint::FolderStatusBadge{FolderAccessState::permissionDenied, 48, 12}.symbolName()), "lock.fill");
    EXPECT_EQ((varomint::FolderStatusBadge{FolderAccessState::missing, 48, 12}.symbolName()), "questionmark");
}

}  // namespace
