#include "Platform/files/FolderListing.h"
#include "Platform/files/NameCollation.h"
#include "Platform/files/NativePath.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QFile>
#include "support/NativeTemporaryDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

class FolderListingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    void put(const QString& name, const QByteArray& data = {}) { ASSERT_TRUE(files.createFile(path(name), data)); }
    void folder(const QString& name) { ASSERT_TRUE(QDir(dir.path()).mkpath(name)); }
    static QStringList names(const std::vector<FolderEntry>& entries) {
        QStringList out;
        for (const FolderEntry& e : entries) out << e.name;
        return out;
    }

    varomint::test::NativeTemporaryDir dir;
    RealFileSystem files;
    FolderListing listing{files};
};

TEST_F(FolderListingTest, DirectEntriesCarryTheirKeys) {
    put("notes.txt", "hello");
    put("picture.png", QByteArray(300, 'p'));
    put(".hidden", "h");
    put("two\nlines.txt", "x");
    put("Makefile", "all:");  // a whole-name glob, whatever the suffix cache holds
    put("data", "?");
    folder("sub/inner");
    put("sub/inner/deep.txt", "deep");
    folder("Calculator.app/Contents");
    ASSERT_TRUE(files.createSymbolicLink(path("link"), path("notes.txt")));
    ASSERT_TRUE(files.createSymbolicLink(path("folderlink"), path("sub")));

    const auto listed = listing.list(dir.path());
    ASSERT_TRUE(listed);
    EXPECT_EQ(names(*listed),
              (QStringList{"Calculator.app", "Makefile", "data", "folderlink", "link", "notes.txt", "picture.png", "sub",
                           "two\nlines.txt"}));

    const struct {
        const char* name;
        bool isDirectory, isRegularFile, isPackage, isSymbolicLink;
        qint64 size;
        const char* mimeType;  // empty: not checked
        const char* displayName;
    } expected[] = {
        {"Calculator.app", true, false, true, false, 0, "inode/directory", "Calculator.app"},
        {"Makefile", false, true, false, false, 4, "text/x-makefile", "Makefile"},
        {"data", false, true, false, false, 1, "application/octet-stream", "data"},
        {"folderlink", false, false, false, true, 0, "", "folderlink"},
        {"link", false, false, false, true, 0, "", "link"},
        {"notes.txt", false, true, false, false, 5, "text/plain", "notes.txt"},
        {"picture.png", false, true, false, false, 300, "image/png", "picture.png"},
        {"sub", true, false, false, false, 0, "inode/directory", "sub"},
        {"two\nlines.txt", false, true, false, false, 1, "text/plain", "two lines.txt"},
    };
    for (const auto& want : expected) {
        SCOPED_TRACE(want.name);
        const auto e = std::ranges::find(*listed, QString::fromUtf8(want.name), &FolderEntry::name);
        ASSERT_NE(e, listed->end());
        EXPECT_TRUE(e->valuesRead);
        EXPECT_EQ(e->path, path(want.name));
        EXPECT_EQ(e->isDirectory, want.isDirectory);
        EXPECT_EQ(e->isRegularFile, want.isRegularFile);
        EXPECT_EQ(e->isPackage, want.isPackage);
        EXPECT_EQ(e->isSymbolicLink, want.isSymbolicLink);
        EXPECT_EQ(e->size, want.size);
        if (*want.mimeType) {
            EXPECT_EQ(e->mimeType, want.mimeType);
        }
        EXPECT_FALSE(e->kind.isEmpty());
        EXPECT_EQ(e->displayName, want.displayName);
        EXPECT_TRUE(e->modified.isValid());
        EXPECT_FALSE(e->isHidden);
    }

    const auto all = listing.list(dir.path(), {.skipHidden = false});
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), listed->size() + 1);
    EXPECT_TRUE(all->front().isHidden);
    EXPECT_EQ(all->front().name, ".hidden");
}

// Only the control characters are shown as spaces: the C0 and C1 ranges and DEL, not other
// invisible or separating characters.
TEST_F(FolderListingTest, ControlCharactersAloneAreShownAsSpaces) {
    const struct {
        QString name;
        QString shown;
    } cases[] = {
        {u"a\u0001b"_s, u"a b"_s},      {u"tab\there"_s, u"tab here"_s}, {u"a\u001fb"_s, u"a b"_s},
        {u"a\u007fb"_s, u"a b"_s},      {u"a\u0085b"_s, u"a b"_s},       {u"a\u009fb"_s, u"a b"_s},
        {u"a b"_s, u"a b"_s},            {u"a~b"_s, u"a~b"_s},             {u"a\u00a0b"_s, u"a\u00a0b"_s},
        {u"a\u2028b"_s, u"a\u2028b"_s}, {u"a\u200bb"_s, u"a\u200bb"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const FolderEntry e = FolderListing::entry(path(c.name));
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.displayName, c.shown);
    }
}

TEST_F(FolderListingTest, ModificationDatesAreTheFilesOwn) {
    put("old.txt");
    const QDateTime yesterday = QDateTime::currentDateTimeUtc().addDays(-1);
    QFile old(path("old.txt"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(yesterday, QFileDevice::FileModificationTime));
    old.close();
    const FolderEntry e = FolderListing::entry(path("old.txt"));
    EXPECT_EQ(e.modified.toSecsSinceEpoch(), yesterday.toSecsSinceEpoch());
}

TEST_F(FolderListingTest, AFolderThatCannotBeListedFailsWithoutClaimingNoPermission) {
    put("file.txt");
    for (const QString& name : {QStringLiteral("missing"), QStringLiteral("file.txt")}) {
        SCOPED_TRACE(name.toStdString());
        const auto listed = listing.list(path(name));
        ASSERT_FALSE(listed);
        EXPECT_NE(listed.error().code, kFileReadNoPermission);
    }
    folder("empty");
    const auto empty = listing.list(path("empty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(FolderListingTest, ARefusedListingOnTheSimulatedDesktopSaysNoPermission) {
    test::SimScope sim;
    folder("locked");
    sim.faults().on("fs.list").where({{"path", path("locked")}}).fail(kFileReadNoPermission);
    const FolderListing simulated{Platform::current().fileSystem()};
    const auto listed = simulated.list(path("locked"));
    ASSERT_FALSE(listed);
    EXPECT_EQ(listed.error().code, kFileReadNoPermission);
}

TEST_F(FolderListingTest, AnEntryGoneBeforeItIsReadKeepsOnlyItsName) {
    const FolderEntry e = FolderListing::entry(path("vanished.txt"));
    EXPECT_FALSE(e.valuesRead);
    EXPECT_EQ(e.name, "vanished.txt");
    EXPECT_FALSE(e.modified.isValid());
}

TEST_F(FolderListingTest, SeveralEntriesAreReadInTheOrderAskedAndAGoneOneKeepsItsPlace) {
    put("b.txt", "12345");
    put("a.png", "1");
    const std::vector<FolderEntry> read =
        FolderListing(files).entries({path("b.txt"), path("gone.txt"), path("a.png"), path("b.txt")});
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].name, "b.txt");
    EXPECT_EQ(read[0].size, 5);
    EXPECT_FALSE(read[1].valuesRead);
    EXPECT_EQ(read[2].kind, FolderListing::entry(path("a.png")).kind);
    EXPECT_FALSE(read[2].kind.isEmpty());
    EXPECT_EQ(read[3].kind, read[0].kind);
}

// A name that is not UTF-8 keeps its bytes in its path: the entry is examined by its own name,
// never read as some other file, and shown with a replacement character.
TEST_F(FolderListingTest, ANameThatIsNotUtf8IsReadByItsOwnBytes) {
    const QByteArray raw = QFile::encodeName(dir.path()) + "/bad\xff name.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);
    put("-leading-dash.txt", "x");
    const auto listed = listing.list(dir.path());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2u);
    const auto bad = std::ranges::find_if(*listed, [](const FolderEntry& e) { return e.name.startsWith("bad"); });
    ASSERT_NE(bad, listed->end());
    EXPECT_TRUE(bad->valuesRead);
    EXPECT_EQ(bad->size, 3);
    EXPECT_EQ(nativePath(bad->path), raw);
    EXPECT_TRUE(bad->name.endsWith(" name.txt"));
    EXPECT_EQ(bad->displayName, QStringLiteral("bad\uFFFD name.txt"));
    const auto dash = std::ranges::find(*listed, QStringLiteral("-leading-dash.txt"), &FolderEntry::name);
    ASSERT_NE(dash, listed->end());
    EXPECT_TRUE(dash->valuesRead);
    EXPECT_EQ(dash->size, 1);
}

TEST_F(FolderListingTest, TenThousandEntriesAreListed) {
    for (int i = 0; i < 10000; ++i) put(QStringLiteral("file-%1.txt").arg(i));
    const auto listed = listing.list(dir.path());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 10000u);
    EXPECT_TRUE(std::ranges::all_of(*listed, &FolderEntry::valuesRead));
}

TEST(NameCollation, NamesSortAsPeopleReadThem) {
    const struct {
        const char* locale;
        const char* first;
        const char* second;
    } cases[] = {
        {"en_US", "file9", "file10"},    {"en_US", "apple", "Banana"}, {"en_US", "a", "B"},
        {"de_DE", "Äpfel", "Birnen"},    {"sv_SE", "Zebra", "Ärta"},   {"en_US", "Report", "report"},
        {"en_US", "photo 2.jpg", "photo 12.jpg"}, {"C", "file9", "file10"}, {"C", "apple", "Banana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.first + " < " + c.second);
        const NameCollation collation{QLocale(QString::fromUtf8(c.locale))};
        EXPECT_LT(collation.compare(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), 0);
        EXPECT_GT(collation.compare(QString::fromUtf8(c.second), QString::fromUtf8(c.first)), 0);
    }
    const NameCollation en{QLocale(QStringLiteral("en_US"))};
    EXPECT_EQ(en.sortKey("File10").compare(en.sortKey("file10")), 0);
    EXPECT_LT(en.sortKey("file9").compare(en.sortKey("File10")), 0);
}

}  // namespace
}  // namespace platform
