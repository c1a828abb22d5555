#include "TrayFixture.h"

#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/core/Error.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimVolumes.h"

#include <memory>

namespace {

using varomint::FileItem;
using varomint::FileTrayStorage;
using varomint::SpringCurve;

QList<QUrl> urlsOf(const QList<FileItem>& items) {
    QList<QUrl> urls;
    for (const FileItem& item : items) urls.append(item.originalURL());
    return urls;
}

class FileTrayStorageTest : public TrayFixture {
protected:
    void SetUp() override {
        TrayFixture::SetUp();
        store = std::make_unique<FileTrayStorage>(sim.platform());
    }
    // A new process: the store is made again from the Shelf.
    void restart() { store = std::make_unique<FileTrayStorage>(sim.platform()); }
    QList<QUrl> stored() const { return urlsOf(store->storedFiles()); }
    // The animations of the changes observers saw, in order.
    struct Changes {
        explicit Changes(FileTrayStorage& s) {
            QObject::connect(&s, &FileTrayStorage::storedFilesChanged, &context,
                             [this](std::optional<SpringCurve> animation) { seen.push_back(animation); });
        }
        QObject context;
        std::vector<std::optional<SpringCurve>> seen;
    };

    std::unique_ptr<FileTrayStorage> store;
};

TEST_F(FileTrayStorageTest, ItemsAreTheSameItemWhenTheirURLsAre) {
    const QString path = document("report.pdf", "12345");
    const FileItem a = item(path);
    const FileItem b(QUuid::createUuid(), QUrl::fromLocalFile(path), QDateTime(), sim.platform());
    const FileItem other = item(document("other.pdf"));
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, other);
    EXPECT_EQ(QSet<FileItem>({a, b, other}).size(), 2);
}

TEST_F(FileTrayStorageTest, ItemsReadTheirSizeAndASquareIconOnceWhenMade) {
    struct Case {
        const char* name;
        QUrl url;
        qint64 size;
    };
    const Case cases[] = {
        {"a file", QUrl::fromLocalFile(document("five.txt", "12345")), 5},
        {"a missing file", QUrl::fromLocalFile(documents() + "/gone.txt"), 0},
        {"a folder", QUrl::fromLocalFile(documents()), 0},
        {"a link", QUrl("https://example.com/page"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileItem made = item(c.url);
        EXPECT_EQ(made.sizeInBytes(), c.size);
        EXPECT_EQ(made.icon().size(), QSize(128, 128));
    }
}

TEST_F(FileTrayStorageTest, AddingKeepsNewestFirstAndOneItemPerURL) {
    const FileItem a = item(document("a")), b = item(document("b")), c = item(document("c"));
    store->addFile(a);
    store->addFile(b);
    store->addFile(c);
    Changes changes(*store);
    store->addFile(item(a.originalURL()));
    EXPECT_EQ(stored(), (QList<QUrl>{c.originalURL(), b.originalURL(), a.originalURL()}));
    EXPECT_EQ(store->storedFiles().back().id(), a.id()) << "the first item stays";
    EXPECT_TRUE(changes.seen.empty());
    EXPECT_EQ(store->item(b.id())->originalURL(), b.originalURL());
    EXPECT_EQ(store->item(QUuid::createUuid()), std::nullopt);
}

TEST_F(FileTrayStorageTest, AnEqualListIsStoredWithoutNotifying) {
    const FileItem a = item(document("a")), b = item(document("b"));
    store->setStoredFiles({a, b});
    Changes changes(*store);
    store->setStoredFiles({item(a.originalURL()), item(b.originalURL())});
    EXPECT_TRUE(changes.seen.empty());
    store->setStoredFiles({b, a});
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen.front(), std::nullopt) << "outside an animated change it applies at once";
}

TEST_F(FileTrayStorageTest, ChangesRunOnTheTraySpringAtTheGlobalAnimationSpeed) {
    struct Case {
        double speed;
        std::optional<double> response;
    };
    const Case cases[] = {{1.0, 0.25}, {2.0, 0.125}, {0.5, 0.25}, {3.99, std::nullopt}, {4.0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::globalAnimationSpeed(), c.speed);
        Changes changes(*store);
        store->addFile(item(document(QString::number(c.speed))));
        ASSERT_EQ(changes.seen.size(), 1u);
        if (!c.response) {
            EXPECT_EQ(changes.seen.front(), std::nullopt);
            continue;
        }
        ASSERT_TRUE(changes.seen.front());
        EXPECT_DOUBLE_EQ(changes.seen.front()->response(), *c.response);
        EXPECT_DOUBLE_EQ(changes.seen.front()->dampingFraction(), 1.0);
    }
}

TEST_F(FileTrayStorageTest, RemovingAnItemDeletesItsTrayCopyButNeverTheUsersFile) {
    const FileItem mine = item(document("report.pdf"));
    const FileItem dropped = item(inDrops("dropped.pdf"));
    const FileItem shelved = item(inShelf("shelved.pdf"));
    const FileItem link = item(QUrl("https://example.com"));
    for (const FileItem& each : {mine, dropped, shelved, link}) store->addFile(each);

    store->removeFile(mine.id());
    store->removeFile(dropped.id());
    store->removeFile(QUuid::createUuid());
    EXPECT_EQ(stored(), (QList<QUrl>{link.originalURL(), shelved.originalURL()}));
    EXPECT_TRUE(exists(mine.originalURL().toLocalFile()));
    EXPECT_FALSE(exists(dropped.originalURL().toLocalFile()));

    store->removeItems({shelved.id(), link.id()});
    EXPECT_EQ(stored(), QList<QUrl>());
    EXPECT_FALSE(exists(shelved.originalURL().toLocalFile()));
}

TEST_F(FileTrayStorageTest, ClearAllDeletesOnlyTrayCopiesAndKeepsTheFoldersThemselves) {
    const FileItem mine = item(document("report.pdf"));
    const FileItem dropped = item(inDrops("dropped.pdf"));
    const QString other = inDrops("other.pdf");
    // The user can drop either tray folder onto the tray from a file manager.
    const FileItem dropsFolder = item(drops());
    const FileItem shelfFolder = item(QFileInfo(inShelf("shelved.pdf")).path());
    for (const FileItem& each : {mine, dropped, dropsFolder, shelfFolder}) store->addFile(each);

    store->clearAll();
    EXPECT_EQ(stored(), QList<QUrl>());
    EXPECT_TRUE(exists(mine.originalURL().toLocalFile()));
    EXPECT_FALSE(exists(dropped.originalURL().toLocalFile()));
    EXPECT_TRUE(exists(other)) << "the drops folder went with its item";
    EXPECT_TRUE(exists(shelf() + "/shelved.pdf")) << "the Shelf went with its item";
}

TEST_F(FileTrayStorageTest, OutsideChangesRemoveFromTheListInsideOneAnimatedChange) {
    setPersistent(true);
    const FileItem dropped = item(inDrops("dropped.pdf"));
    const FileItem mine = item(document("mine.txt"));
    store->addFile(dropped);
    store->addFile(mine);
    Changes changes(*store);
    store->removeStoredCopy(dropped.originalURL());
    store->mutateAnimated([&] { store->removeFromList(dropped.id()); });
    EXPECT_EQ(stored(), QList<QUrl>{mine.originalURL()});
    EXPECT_FALSE(exists(dropped.originalURL().toLocalFile()));
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_TRUE(changes.seen.front());
    EXPECT_EQ(entries(shelf()), QStringList{"mine.txt"}) << "the change was saved";
}

TEST_F(FileTrayStorageTest, WhilePersistentTheShelfMirrorsTheTrayAndSurvivesARestart) {
    setPersistent(true);
    const FileItem mine = item(document("report.pdf"));
    const FileItem link = item(QUrl("https://example.com/page"));
    store->addFile(mine);
    store->addFile(link);
    const FileItem image = item(*folders().writeDroppedImage("png", "png"));
    store->addFile(image);
    EXPECT_EQ(entries(shelf()).size(), 3);
    EXPECT_TRUE(fs().attributes(shelf() + "/report.pdf")->isSymbolicLink);
    EXPECT_TRUE(exists(shelf() + "/example.com.webloc"));

    restart();
    EXPECT_EQ(stored(), (QList<QUrl>{image.originalURL(), link.originalURL(), mine.originalURL()}));
    EXPECT_EQ(store->storedFiles().front().sizeInBytes(), 3);

    // Removing an item takes its Shelf entry, never the file the entry links to.
    store->removeFile(store->storedFiles().back().id());
    EXPECT_FALSE(fs().attributes(shelf() + "/report.pdf"));
    EXPECT_TRUE(exists(mine.originalURL().toLocalFile()));
    restart();
    EXPECT_EQ(stored(), (QList<QUrl>{image.originalURL(), link.originalURL()}));
}

TEST_F(FileTrayStorageTest, WhileNotPersistentNothingIsWrittenOrRead) {
    store->addFile(item(document("report.pdf")));
    store->addFile(item(QUrl("https://example.com")));
    EXPECT_FALSE(exists(shelf()));
    inShelf("left.pdf");
    restart();
    EXPECT_EQ(stored(), QList<QUrl>());
}

TEST_F(FileTrayStorageTest, LoadingDeletesDuplicateEntriesAndKeepsWhatCannotBeShown) {
    setPersistent(true);
    const QString report = document("report.pdf");
    ASSERT_TRUE(fs().createDirectory(documents() + "/via"));
    ASSERT_TRUE(fs().createSymbolicLink(documents() + "/via/docs", documents()));
    ASSERT_TRUE(fs().createDirectory(shelf()));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/a-report", report));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/b-report", documents() + "/via/docs/report.pdf"));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/gone", documents() + "/gone.pdf"));
    ASSERT_TRUE(fs().writeAtomically(shelf() + "/broken.webloc", "not a list"));

    restart();
    EXPECT_EQ(stored(), QList<QUrl>{QUrl::fromLocalFile(report)});
    EXPECT_EQ(entries(shelf()), (QStringList{"a-report", "broken.webloc", "gone"}));
    store->addFile(item(QUrl("https://example.com/page")));
    EXPECT_EQ(entries(shelf()), (QStringList{"a-report", "broken.webloc", "example.com.webloc", "gone"}))
        << "a save keeps what was never shown";
}

// A link to a file on a volume that is not mounted yet stays in the Shelf, out of the tray,
// until the volume comes; the file then takes the place its entry's date gives it.
TEST_F(FileTrayStorageTest, AnEntryOfAVolumeNotMountedYetJoinsTheTrayWhenTheVolumeComes) {
    setPersistent(true);
    const QString volume = sim.sandbox() + "/media/me/Backup";
    const QString notes = volume + "/notes.txt";
    ASSERT_TRUE(fs().createDirectory(shelf()));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/notes.txt", notes));
    restart();
    // The report's entry is to be the newer one: the file system's clock is coarse, so wait
    // until a new file is dated after the link.
    const QDateTime linked = fs().attributes(shelf() + "/notes.txt")->created;
    const QString probe = sim.sandbox() + "/probe";
    for (QDateTime made; !made.isValid() || made <= linked; (void)fs().remove(probe))
        made = fs().attributes(put(probe))->created;
    const FileItem report = item(document("report.pdf"));
    store->addFile(report);
    restart();
    ASSERT_EQ(stored(), QList<QUrl>{report.originalURL()});

    put(notes);
    Changes changes(*store);
    auto& volumes = dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes());
    ASSERT_TRUE(volumes.mount({.root = volume, .device = "/dev/sdb1", .name = "Backup"}));
    EXPECT_EQ(stored(), (QList<QUrl>{report.originalURL(), QUrl::fromLocalFile(notes)}));
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_TRUE(changes.seen.front()) << "it joins on the tray's spring";
    restart();
    EXPECT_EQ(stored(), (QList<QUrl>{report.originalURL(), QUrl::fromLocalFile(notes)}));
}

// While a shown item's file is away (its volume unmounted), saves keep its entry as it is, with
// its name and its date, so the item comes back at its own place.
TEST_F(FileTrayStorageTest, AnItemWhoseFileIsAwayKeepsItsEntry) {
    setPersistent(true);
    const QString away = document("away.pdf");
    ASSERT_TRUE(fs().createDirectory(shelf()));
    ASSERT_TRUE(fs().createSymbolicLink(shelf() + "/kept-away", away));
    restart();
    ASSERT_EQ(stored(), QList<QUrl>{QUrl::fromLocalFile(away)});
    ASSERT_TRUE(fs().move(away, documents() + "/elsewhere.pdf"));
    store->addFile(item(QUrl("https://example.com/page")));
    EXPECT_EQ(entries(shelf()), (QStringList{"example.com.webloc", "kept-away"}));
}

// A link in the Shelf to a copy the Shelf holds stands for the same thing as the copy; the
// copy, perhaps the only one of dropped data, is what stays.
TEST_F(FileTrayStorageTest, OfACopyAndALinkToItTheLinkGoes) {
    setPersistent(true);
    struct Case {
        const char* link;
        bool relative;
    };
    const Case cases[] = {{"a", false}, {"a", true}, {"c", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.relative ? " relative" : " absolute"));
        (void)fs().remove(shelf());
        const QString copy = put(shelf() + "/b.txt", "kept copy");
        ASSERT_TRUE(fs().createSymbolicLink(shelf() + u'/' + c.link, c.relative ? QStringLiteral("b.txt") : copy));
        restart();
        EXPECT_EQ(stored(), QList<QUrl>{QUrl::fromLocalFile(copy)});
        EXPECT_EQ(fs().read(copy).value_or(""), "kept copy");
        EXPECT_EQ(entries(shelf()), QStringList{"b.txt"});
        restart();
        EXPECT_EQ(stored(), QList<QUrl>{QUrl::fromLocalFile(copy)}) << "and it is there at the next start";
    }
}

// A Shelf entry that could not be written (a full disk) would lose its item at the next start:
// the user hears of it once, and again only when it happens anew after a save that kept all.
TEST_F(FileTrayStorageTest, AShelfThatCannotKeepTheTrayIsSaidOncePerSpell) {
    setPersistent(true);
    const auto fillDisk = [&] {
        const platform::Error full{"NSCocoaErrorDomain", platform::kFileWriteOutOfSpace, "full"};
        sim.faults().on("fs.createSymbolicLink").fail(full);
        sim.faults().on("fs.writeAtomically").fail(full);
    };
    const auto alerts = [&] {
        QStringList titles;
        for (const auto& entry : sim.journal().entries("modal.alert"))
            titles << entry.fields.value("message").toString().value_or(QString());
        return titles;
    };
    struct Step {
        const char* name;
        bool diskFull;
        FileItem added;
        QStringList alertsAfter;
    };
    const QString told = QStringLiteral("The Tray Could Not Be Kept");
    const Step steps[] = {
        {"a file on a full disk", true, item(document("report.pdf")), {told}},
        {"a link on a full disk", true, item(QUrl("https://example.com/page")), {told}},
        {"room again", false, item(document("notes.txt")), {told}},
        {"full once more", true, item(QUrl("https://example.org")), {told, told}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        sim.faults().clear();
        if (step.diskFull) fillDisk();
        sim.modal().answer(1000);
        store->addFile(step.added);
        sim.exec().runUntilIdle();
        EXPECT_EQ(alerts(), step.alertsAfter);
    }
    sim.faults().clear();
    // The items stayed in the tray all the while, and a save with room keeps them all.
    EXPECT_EQ(stored().size(), 4);
    store->addFile(item(document("last.txt")));
    restart();
    EXPECT_EQ(stored().size(), 5);
}

// Keeping switched on while the disk has no room for a copy leaves the copy in the drops
// folder, which goes at the next launch: the user hears of it too.
TEST_F(FileTrayStorageTest, ACopyTheShelfCannotTakeInIsSaid) {
    const FileItem dropped = item(inDrops("big.bin"));
    const FileItem mine = item(document("mine.txt"));
    store->addFile(dropped);
    store->addFile(mine);
    setPersistent(true);
    sim.faults().on("fs.move").where({{"path", dropped.originalURL().toLocalFile()}}).fail();
    sim.faults().on("fs.availableSpace").respond(qint64(1));
    sim.modal().answer(1000);
    store->applyPersistenceSetting();
    sim.exec().runUntilIdle();
    EXPECT_EQ(stored(), (QList<QUrl>{mine.originalURL(), dropped.originalURL()})) << "the copy stays where it was";
    const auto alerts = sim.journal().entries("modal.alert");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().fields.value("message").toString(), QStringLiteral("The Tray Could Not Be Kept"));
}

TEST_F(FileTrayStorageTest, EntriesCreatedInTheSameInstantAreOrderedByName) {
    setPersistent(true);
    for (const char* name : {"b.pdf", "c.pdf", "a.pdf"}) inShelf(name);
    // Entries whose dates cannot be read all date from the distant past.
    sim.faults().on("fs.attributes").fail();
    restart();
    sim.faults().clear();
    EXPECT_EQ(stored(), (QList<QUrl>{QUrl::fromLocalFile(shelf() + "/a.pdf"), QUrl::fromLocalFile(shelf() + "/b.pdf"),
                                     QUrl::fromLocalFile(shelf() + "/c.pdf")}));
}

TEST_F(FileTrayStorageTest, SwitchingPersistenceOnMovesCopiesAndKeepsIdsAndDates) {
    const FileItem dropped = item(inDrops("dropped.pdf"));
    const FileItem mine = item(document("mine.txt"));
    const FileItem link = item(QUrl("https://example.com"));
    for (const FileItem& each : {dropped, mine, link}) store->addFile(each);

    store->applyPersistenceSetting();
    EXPECT_FALSE(exists(shelf())) << "persistence is still off: nothing moves";

    setPersistent(true);
    store->applyPersistenceSetting();
    EXPECT_EQ(stored(), (QList<QUrl>{link.originalURL(), mine.originalURL(), QUrl::fromLocalFile(shelf() + "/dropped.pdf")}));
    const FileItem moved = store->storedFiles().back();
    EXPECT_EQ(moved.id(), dropped.id());
    EXPECT_EQ(moved.dateAdded(), dropped.dateAdded());
    EXPECT_FALSE(exists(dropped.originalURL().toLocalFile()));
    const QStringList shelfEntries = entries(shelf());
    EXPECT_EQ(QSet<QString>(shelfEntries.begin(), shelfEntries.end()),
              (QSet<QString>{"dropped.pdf", "mine.txt", "example.com.webloc"}));
}

TEST_F(FileTrayStorageTest, SwitchingPersistenceOffAndRelaunchingStartsEmpty) {
    setPersistent(true);
    store->addFile(item(document("report.pdf")));
    setPersistent(false);
    store->applyPersistenceSetting();
    folders().removeDropsFolderAtLaunch();
    folders().purgeTrayShelfAtLaunch();
    restart();
    EXPECT_EQ(stored(), QList<QUrl>());
    EXPECT_FALSE(exists(shelf()));
    EXPECT_TRUE(exists(documents() + "/report.pdf"));
}

// The program's store is made before the launch clears the Shelf, and reads it only when told.
TEST_F(FileTrayStorageTest, AStoreMadeToWaitReadsTheShelfOnlyWhenRestored) {
    setPersistent(true);
    const QString shelved = inShelf("shelved.pdf");
    FileTrayStorage waiting(sim.platform(), FileTrayStorage::Filling::onRestore);
    EXPECT_EQ(urlsOf(waiting.storedFiles()), QList<QUrl>());
    Changes changes(waiting);
    waiting.restoreShelf();
    EXPECT_EQ(urlsOf(waiting.storedFiles()), QList<QUrl>{QUrl::fromLocalFile(shelved)});
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen.front(), std::nullopt) << "applied at once";
}

}  // namespace
