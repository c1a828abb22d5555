#include "TrayFixture.h"

#include "Platform/codec/Plist.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using varomint::TrayCopyError;
using varomint::TrayStorageFolders;

const QRegularExpression kUuid(QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));

bool matchesWhole(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

class TrayStorageFoldersTest : public TrayFixture {};

TEST_F(TrayStorageFoldersTest, TheFoldersLieInThePrivateTemporaryFolderAndTheDataFolder) {
    const QString temporary = *sim.platform().locations().temporary();
    EXPECT_EQ(drops(), temporary + "/VaroMintProDrops");
    EXPECT_EQ(shelf(), sim.platform().locations().applicationSupport() + "/Shelf");
    EXPECT_EQ(folders().dropsDirectory()->toLocalFile(), drops());
    setPersistent(true);
    EXPECT_EQ(folders().dropsDirectory()->toLocalFile(), shelf());
}

TEST_F(TrayStorageFoldersTest, ContainmentCountsTheFoldersAndWhatLiesBelowThemOnly) {
    struct Case {
        QString path;
        bool inside;
        bool isFolder;
    };
    const Case cases[] = {
        {drops(), true, true},
        {drops() + "/", true, true},
        {drops() + "/a.pdf", true, false},
        {drops() + "/sub/deep/b.txt", true, false},
        {drops() + "X/a.pdf", false, false},
        {drops() + "X", false, false},
        {drops() + "/../elsewhere.txt", false, false},
        {shelf(), true, true},
        {shelf() + "/c.webloc", true, false},
        {shelf() + "Backup/c.pdf", false, false},
        {documents() + "/report.pdf", false, false},
        {QFileInfo(drops()).path(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(folders().isInsideTrayStorage(QUrl::fromLocalFile(c.path)), c.inside);
        EXPECT_EQ(folders().isTrayStorageFolder(QUrl::fromLocalFile(c.path)), c.isFolder);
    }
    // A web link whose path happens to read as a tray path names no file here.
    QUrl link(QStringLiteral("https://example.com"));
    link.setPath(drops() + "/a.pdf");
    EXPECT_FALSE(folders().isInsideTrayStorage(link));
}

TEST_F(TrayStorageFoldersTest, DroppedFilesKeepTheirNameUntilItIsTaken) {
    const auto first = folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(put(sim.sandbox() + "/a/report.pdf")));
    const auto second = folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(put(sim.sandbox() + "/b/report.pdf")));
    const auto third = folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(put(sim.sandbox() + "/c/README")));
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->toLocalFile(), drops() + "/report.pdf");
    EXPECT_TRUE(matchesWhole(QRegularExpression::escape(drops()) + "/report-" + kUuid.pattern() + "\\.pdf",
                             second->toLocalFile()))
        << second->toLocalFile().toStdString();
    EXPECT_EQ(third->toLocalFile(), drops() + "/README");
    // Moved, not copied.
    EXPECT_FALSE(exists(sim.sandbox() + "/a/report.pdf"));
    EXPECT_EQ(fs().read(second->toLocalFile()).value_or(""), "data");
}

// Names a drag source hands over become one visible entry of the drops folder.
TEST_F(TrayStorageFoldersTest, NamesFromOutsideNeverLeaveOrHideInTheFolder) {
    put(sim.sandbox() + "/src/sub/file");
    put(sim.sandbox() + "/dots/.hidden.txt");
    put(sim.sandbox() + "/dots/...txt");
    struct Case {
        QString source;
        QString expectedName;  // a pattern
    };
    const Case cases[] = {
        {sim.sandbox() + "/src/sub/..", "DroppedFile-" + kUuid.pattern()},
        {sim.sandbox() + "/src/sub/.", "DroppedFile-" + kUuid.pattern()},
        {sim.sandbox() + "/dots/.hidden.txt", "hidden\\.txt"},
        {sim.sandbox() + "/dots/...txt", "txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        const auto moved = folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(c.source));
        ASSERT_TRUE(moved);
        EXPECT_EQ(QFileInfo(moved->toLocalFile()).path(), drops());
        EXPECT_TRUE(matchesWhole(c.expectedName, QFileInfo(moved->toLocalFile()).fileName()))
            << moved->toLocalFile().toStdString();
    }
    // A NUL would cut the path short where the system reads it; the name holding one is no name.
    put(sim.sandbox() + "/dots/x");
    const auto nul = folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(sim.sandbox() + "/dots/x" + QChar(u'\0') + "y"));
    if (nul) {
        EXPECT_EQ(QFileInfo(nul->toLocalFile()).path(), drops());
        EXPECT_TRUE(matchesWhole("DroppedFile-" + kUuid.pattern(), QFileInfo(nul->toLocalFile()).fileName()));
    }
    for (const QString& name : entries(drops())) EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
}

TEST_F(TrayStorageFoldersTest, FreeShelfNamesArePlainVisibleComponents) {
    inShelf("report.pdf");
    inShelf("archive.tar.gz");
    struct Case {
        QString name;
        QString expected;  // a pattern for the entry name
    };
    const Case cases[] = {
        {"notes.txt", "notes\\.txt"},
        {"report.pdf", "report-[0-9A-F]{8}\\.pdf"},
        {"archive.tar.gz", "archive\\.tar-[0-9A-F]{8}\\.gz"},
        {"", kUuid.pattern()},
        {"..", kUuid.pattern()},
        {"a/../../b", kUuid.pattern()},
        {".profile", "profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString url = folders().uniqueShelfURL(c.name).toLocalFile();
        EXPECT_EQ(QFileInfo(url).path(), shelf());
        EXPECT_TRUE(matchesWhole(c.expected, QFileInfo(url).fileName())) << url.toStdString();
    }
}

TEST_F(TrayStorageFoldersTest, DroppedImagesAreWrittenWholeUnderANewName) {
    const auto png = folders().writeDroppedImage("\x89PNG", "png");
    ASSERT_TRUE(png);
    EXPECT_TRUE(matchesWhole(QRegularExpression::escape(drops()) + "/DroppedImage-" + kUuid.pattern() + "\\.png",
                             png->toLocalFile()));
    EXPECT_EQ(fs().read(png->toLocalFile()).value_or(""), "\x89PNG");
    setPersistent(true);
    const auto jpg = folders().writeDroppedImage("jpeg", "jpg");
    ASSERT_TRUE(jpg);
    EXPECT_EQ(QFileInfo(jpg->toLocalFile()).path(), shelf());
}

// A copy the folder cannot hold is refused before anything is written.
TEST_F(TrayStorageFoldersTest, CopiesLargerThanTheFreeSpaceAreRefused) {
    const QString source = document("movie.mov", QByteArray(4096, 'm'));
    sim.faults().on("fs.availableSpace").respond(qint64(1000));
    // The move fails (as across volumes), so the file would have to be copied.
    sim.faults().on("fs.move").where({{"path", source}}).fail();

    EXPECT_EQ(folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(source)), std::unexpected(TrayCopyError::notEnoughSpace));
    EXPECT_EQ(folders().writeDroppedImage(QByteArray(2000, 'i'), "png"), std::unexpected(TrayCopyError::notEnoughSpace));
    EXPECT_EQ(entries(drops()), QStringList());
    EXPECT_TRUE(exists(source));

    // What fits goes in.
    EXPECT_TRUE(folders().writeDroppedImage(QByteArray(500, 'i'), "png"));
}

// The volume can fill up while the copy is written: that too is a drop that does not fit.
TEST_F(TrayStorageFoldersTest, AVolumeThatFillsUpDuringTheCopyRefusesItAsFull) {
    const QString source = document("movie.mov");
    sim.faults().on("fs.move").where({{"path", source}}).fail();
    sim.faults().on("fs.copy").where({{"path", source}}).fail(qint64(640));
    sim.faults().on("fs.writeAtomically").fail(qint64(640));
    EXPECT_EQ(folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(source)), std::unexpected(TrayCopyError::notEnoughSpace));
    EXPECT_EQ(folders().writeDroppedImage("png", "png"), std::unexpected(TrayCopyError::notEnoughSpace));
    EXPECT_EQ(entries(drops()), QStringList());
}

TEST_F(TrayStorageFoldersTest, ACopyThatFailsLeavesNothingBehind) {
    const QString source = document("report.pdf");
    const QString destination = drops() + "/report.pdf";
    struct Case {
        const char* point;
        QString where;
        QString argument;
    };
    // The first move fails so the copy runs; then the copy fails, named by its source or by
    // its destination.
    const Case cases[] = {
        {"fs.copy", "path", source},
        {"fs.copy", "destination", destination},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        sim.faults().clear();
        sim.faults().on("fs.move").where({{"path", source}}).fail();
        sim.faults().on(c.point).where({{c.where, c.argument}}).fail();
        EXPECT_EQ(folders().moveDroppedFileIntoTray(QUrl::fromLocalFile(source)), std::unexpected(TrayCopyError::failed));
        EXPECT_EQ(entries(drops()), QStringList());
        EXPECT_TRUE(exists(source));
    }
}

TEST_F(TrayStorageFoldersTest, LinksAreStoredAsPropertyListsNamedAfterTheirHost) {
    setPersistent(true);
    ASSERT_TRUE(fs().createDirectory(shelf()));
    struct Case {
        QString url;
        QString expected;  // pattern of the entry name
    };
    const Case cases[] = {
        {"https://example.com/a?b=1", "example\\.com\\.webloc"},
        {"https://example.com/other", "example\\.com-[0-9A-F]{8}\\.webloc"},
        {"mailto:someone@example.com", "Link\\.webloc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        const QStringList before = entries(shelf());
        folders().writeWebloc(item(QUrl(c.url)));
        QStringList added = entries(shelf());
        for (const QString& name : before) added.removeOne(name);
        ASSERT_EQ(added.size(), 1);
        EXPECT_TRUE(matchesWhole(c.expected, added.front())) << added.front().toStdString();
        const QString entry = shelf() + u'/' + added.front();
        const auto list = platform::plist::parse(*fs().read(entry));
        ASSERT_TRUE(list);
        EXPECT_EQ(*list, platform::Value(platform::ValueMap{{"URL", c.url}}));
        EXPECT_EQ(folders().readWebloc(QUrl::fromLocalFile(entry)), QUrl(c.url));
    }
}

TEST_F(TrayStorageFoldersTest, OnlyADictionaryWithAStringUnderURLReadsAsALink) {
    const auto binary = platform::plist::writeBinary(platform::ValueMap{{"URL", "https://binary.example"}});
    struct Case {
        const char* name;
        QByteArray data;
        std::optional<QUrl> expected;
    };
    const Case cases[] = {
        {"binary", *binary, QUrl("https://binary.example")},
        {"not a list", "hello", std::nullopt},
        {"a number", *platform::plist::writeXml(platform::ValueMap{{"URL", 3}}), std::nullopt},
        {"no key", *platform::plist::writeXml(platform::ValueMap{{"url", "https://x.example"}}), std::nullopt},
        {"an array", *platform::plist::writeXml(platform::ValueList{"https://x.example"}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString entry = inShelf(QString::fromLatin1(c.name) + ".webloc");
        ASSERT_TRUE(fs().writeAtomically(entry, c.data));
        EXPECT_EQ(folders().readWebloc(QUrl::fromLocalFile(entry)), c.expected);
    }
}

// Whatever put a ".webloc" into the Shelf, it comes back only as a link a drop onto the tray
// would have added: a web or mail link, never a file, a URL without a scheme, or an address
// another program opens unasked. What it refuses stays on disk, held back.
TEST_F(TrayStorageFoldersTest, AWeblocComesBackOnlyAsALinkADropWouldAdd) {
    setPersistent(true);
    QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/shelf-webloc-holding-a-file-url.webloc"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const auto holding = [](const char* url) { return *platform::plist::writeXml(platform::ValueMap{{"URL", url}}); };
    struct Case {
        const char* name;
        QByteArray data;
        std::optional<QUrl> expected;
    };
    const Case cases[] = {
        {"the file URL found in a Shelf", fixture.readAll(), std::nullopt},
        {"a file URL in capitals", holding("FILE:///etc/passwd"), std::nullopt},
        {"a file URL with a host", holding("file://localhost/etc/passwd"), std::nullopt},
        {"a path without a scheme", holding("/etc/passwd"), std::nullopt},
        {"a web link", holding("https://example.com/page"), QUrl("https://example.com/page")},
        {"a mail link", holding("mailto:someone@example.com"), QUrl("mailto:someone@example.com")},
        {"a plain web link", holding("http://example.com/page"), QUrl("http://example.com/page")},
        {"a web link in capitals", holding("HTTPS://example.com/page"), QUrl("https://example.com/page")},
        {"a remote shell", holding("ssh://example.com"), std::nullopt},
        {"a network share", holding("smb://server/share"), std::nullopt},
        {"another program's own scheme", holding("x-someapp://open?item=1"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)fs().remove(shelf());
        const QString entry = inShelf("file.webloc");
        ASSERT_TRUE(fs().writeAtomically(entry, c.data));
        EXPECT_EQ(folders().readWebloc(QUrl::fromLocalFile(entry)), c.expected);
        const TrayStorageFolders::LoadedShelf shelf = folders().loadShelf();
        QList<QUrl> loaded;
        for (const varomint::FileItem& each : shelf.items) loaded.append(each.originalURL());
        EXPECT_EQ(loaded, c.expected ? QList<QUrl>{*c.expected} : QList<QUrl>());
        EXPECT_EQ(shelf.heldBack, c.expected ? QStringList() : QStringList{"file.webloc"});
        EXPECT_TRUE(exists(entry));
    }
}

TEST_F(TrayStorageFoldersTest, ShelfEntriesResolveToWhatTheyStandFor) {
    const QString target = document("report.pdf");
    ASSERT_TRUE(fs().createDirectory(shelf()));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/absolute", target));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/relative", "../../../../Documents/report.pdf"));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/dangling", documents() + "/gone.pdf"));
    const QString copy = inShelf("copy.pdf");
    const auto resolve = [&](const QString& name, bool link) {
        return folders().resolveShelfEntry(QUrl::fromLocalFile(shelf() + u'/' + name), link);
    };
    EXPECT_EQ(resolve("absolute", true), QUrl::fromLocalFile(target));
    EXPECT_EQ(resolve("relative", true), QUrl::fromLocalFile(target));
    EXPECT_EQ(resolve("dangling", true), std::nullopt);
    EXPECT_EQ(resolve("copy.pdf", false), QUrl::fromLocalFile(copy));
}

TEST_F(TrayStorageFoldersTest, SwitchingPersistenceOnMovesDropsCopiesIntoTheShelf) {
    const QString copy = inDrops("report.pdf");
    const QString taken = inDrops("notes.txt");
    inShelf("notes.txt");
    const QString mine = document("mine.txt");
    EXPECT_EQ(folders().relocateIntoShelf(QUrl::fromLocalFile(copy)), std::nullopt) << "persistence is off";

    setPersistent(true);
    EXPECT_EQ(folders().relocateIntoShelf(QUrl::fromLocalFile(copy)), QUrl::fromLocalFile(shelf() + "/report.pdf"));
    const auto renamed = folders().relocateIntoShelf(QUrl::fromLocalFile(taken));
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(matchesWhole(QRegularExpression::escape(shelf()) + "/notes-[0-9A-F]{8}\\.txt", renamed->toLocalFile()));
    EXPECT_EQ(folders().relocateIntoShelf(QUrl::fromLocalFile(mine)), std::nullopt);
    EXPECT_EQ(folders().relocateIntoShelf(QUrl("https://example.com")), std::nullopt);
    // The drops folder itself would take every other copy with it.
    inDrops("other.pdf");
    EXPECT_EQ(folders().relocateIntoShelf(QUrl::fromLocalFile(drops())), std::nullopt);
    EXPECT_EQ(entries(drops()), QStringList{"other.pdf"});
    EXPECT_TRUE(exists(mine));
}

TEST_F(TrayStorageFoldersTest, ARelocationTheShelfCannotHoldKeepsTheCopyWhereItIs) {
    setPersistent(true);
    const QString copy = inDrops("big.bin");
    sim.faults().on("fs.move").where({{"path", copy}}).fail();
    sim.faults().on("fs.availableSpace").respond(qint64(1));
    EXPECT_EQ(folders().relocateIntoShelf(QUrl::fromLocalFile(copy)), std::nullopt);
    EXPECT_TRUE(exists(copy));
    EXPECT_EQ(entries(shelf()), QStringList());
}

TEST_F(TrayStorageFoldersTest, RemovingStoredCopiesTouchesOnlyFilesInsideTheTrayFolders) {
    const QString mine = document("report.pdf");
    const QString dropped = inDrops("dropped.pdf");
    const QString kept = inShelf("kept.pdf");
    const QString sibling = put(drops() + "X/sibling.pdf");
    // A link inside the folders that leads to the user's own folder.
    ASSERT_TRUE(fs().createSymbolicLink(drops() + "/docs", documents()));
    struct Case {
        QString path;
        bool removed;
    };
    const Case cases[] = {
        {mine, false}, {sibling, false}, {drops() + "/docs/report.pdf", false},
        {drops(), false}, {shelf(), false}, {dropped, true}, {kept, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        folders().removeStoredCopy(QUrl::fromLocalFile(c.path));
        EXPECT_EQ(exists(c.path), !c.removed);
    }
    EXPECT_TRUE(exists(mine));
}

TEST_F(TrayStorageFoldersTest, LaunchCleanUpRemovesTheDropsFolderAndTheShelfWhileNotPersistent) {
    struct Case {
        bool persistent;
        QStringList shelfAfter;
    };
    const Case cases[] = {
        {false, {}},
        // Copies cut short (written under a temporary name) go; entries stay.
        {true, {"kept.pdf", "link"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.persistent);
        setPersistent(c.persistent);
        inDrops("dropped.pdf");
        inShelf("kept.pdf");
        inShelf(".kept.pdf.5f3a9c.tmp");
        (void)fs().createSymbolicLink(shelf() + "/link", documents());
        folders().removeDropsFolderAtLaunch();
        folders().purgeTrayShelfAtLaunch();
        EXPECT_FALSE(exists(drops()));
        EXPECT_EQ(entries(shelf()), c.shelfAfter);
        EXPECT_EQ(exists(shelf()), c.persistent);
        EXPECT_TRUE(exists(documents())) << "a link is removed, never what it leads to";
    }
}

}  // namespace
