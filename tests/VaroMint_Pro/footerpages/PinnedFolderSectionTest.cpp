#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentKey.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayTopFileIcon.h"
#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneClippedScrollableStrip.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneCubbySlot.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneFileSlot.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionShell.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSlotEntrance.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using varomint::FileTrayPinnedFolderContentsSection;
using varomint::FileTrayPinnedFolderSection;
using varomint::FileTrayPinnedFolderSectionInputs;

class PinnedFolderSectionTest : public ::testing::Test {
protected:
    QString makeFolder(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    static void write(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path.toUtf8());
    }
    FileTrayPinnedFolderSectionInputs inputs(const QString& path, int visibleSlots = 5) {
        return {.folder = {.id = "pinned-" + QFileInfo(path).fileName(), .path = path,
                           .displayName = QFileInfo(path).fileName()},
                .folderContents = &folderContents,
                .visibleSlotCount = visibleSlots,
                .isTargeted = {.get = [this] { return targeted; }, .set = [this](bool on) { targeted = on; }}};
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        }
    }

    platform::test::SimScope sim;
    varomint::FileTrayPinnedFolderContentStore folderContents;
    bool targeted = false;
};

TEST_F(PinnedFolderSectionTest, ShowsTheFirstTwelveFilesToppedUpWithEmptySlots) {
    struct Case {
        int files;
        int visibleSlots;
        qsizetype shown;
        int items;
    };
    const Case cases[] = {{3, 5, 3, 5}, {20, 5, 12, 12}, {0, 4, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.files << " files in " << c.visibleSlots << " slots");
        const QString folder = makeFolder(QStringLiteral("listed-%1-%2").arg(c.files).arg(c.visibleSlots));
        for (int i = 0; i < c.files; ++i) write(folder + QStringLiteral("/file %1.txt").arg(i));
        FileTrayPinnedFolderSection section(inputs(folder, c.visibleSlots), nullptr, &sim.platform());
        ASSERT_NE(section.contents(), nullptr);
        section.contents()->bindScanner();
        settle();
        EXPECT_EQ(section.contents()->shownFiles().size(), c.shown);
        EXPECT_EQ(section.contents()->itemCount(), c.items);
    }
}

TEST_F(PinnedFolderSectionTest, TheContentKeyFollowsTheFolderSortSettings) {
    using varomint::FolderSortDirection;
    using varomint::FolderSortOrder;
    const QString folder = makeFolder("sorted");
    struct Case {
        std::optional<FolderSortOrder> order;
        bool reversed;
        bool disabled;
        FolderSortOrder keyOrder;
        FolderSortDirection direction;
    };
    const Case cases[] = {
        {std::nullopt, false, false, FolderSortOrder::dateModified, FolderSortDirection::descending},
        {FolderSortOrder::name, true, false, FolderSortOrder::name, FolderSortDirection::ascending},
        {FolderSortOrder::size, true, true, FolderSortOrder::size, FolderSortDirection::none},
    };
    const varomint::Defaults& defaults = varomint::Defaults::standard();
    const FileTrayPinnedFolderSectionInputs sectionInputs = inputs(folder);
    // The settings are keyed by the folder's resolved path.
    const QString key = sectionInputs.folder.resolvedPath(sectionInputs.bookmarks());
    FileTrayPinnedFolderContentsSection section(sectionInputs, nullptr, &sim.platform());
    section.bindScanner();
    for (const Case& c : cases) {
        varomint::SettingsKeys::FolderSortOrderMap orders;
        if (c.order) orders.insert(key, *c.order);
        ASSERT_TRUE(defaults.set(varomint::SettingsKeys::folderSortOrders(), orders));
        ASSERT_TRUE(defaults.set(varomint::SettingsKeys::folderSortReversed(), {{key, c.reversed}}));
        ASSERT_TRUE(defaults.set(varomint::SettingsKeys::folderSortDisabled(), {{key, c.disabled}}));
        settle();
        const varomint::FileTrayPinnedFolderContentKey contentKey = section.contentKey();
        EXPECT_EQ(contentKey.sortOrder, c.keyOrder);
        EXPECT_EQ(contentKey.sortDirection, c.direction);
        EXPECT_EQ(contentKey.displayLimit, 12);
        // The section rebinds on a settings change: its scanner lists under the new key.
        ASSERT_NE(section.activeScanner(), nullptr);
        EXPECT_EQ(section.activeScanner()->sortDirection(), c.direction);
    }
}

TEST_F(PinnedFolderSectionTest, DroppedFilesMoveInKeepingBothOnANameClashAndFlashForAMoment) {
    const QString folder = makeFolder("Projects");
    const QString outside = makeFolder("Downloads");
    write(folder + "/Report.pdf");
    write(outside + "/Report.pdf");
    write(outside + "/Notes");
    FileTrayPinnedFolderSection section(inputs(folder), nullptr, &sim.platform());
    FileTrayPinnedFolderContentsSection& contents = *section.contents();
    contents.bindScanner();
    settle();

    QMimeData drop;
    // One of them already lies in the folder: it stays where it is.
    drop.setUrls({QUrl::fromLocalFile(outside + "/Report.pdf"), QUrl::fromLocalFile(outside + "/Notes"),
                  QUrl::fromLocalFile(folder + "/Report.pdf")});
    EXPECT_TRUE(contents.handleDrop(&drop));
    settle();

    EXPECT_TRUE(QFileInfo::exists(folder + "/Report.pdf"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Report 2.pdf"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Notes"));
    EXPECT_FALSE(QFileInfo::exists(outside + "/Report.pdf"));
    EXPECT_FALSE(QFileInfo::exists(outside + "/Notes"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Report 3.pdf"));
    EXPECT_TRUE(contents.showConfirmation());
    EXPECT_EQ(contents.shownFiles().size(), 3);

    sim.exec().advance(850ms);
    settle();
    EXPECT_TRUE(contents.showConfirmation());
    sim.exec().advance(100ms);
    settle();
    EXPECT_FALSE(contents.showConfirmation());
}

TEST_F(PinnedFolderSectionTest, ATrayItemDraggedOntoTheSectionMovesItsSelectionAndLeavesTheTray) {
    const QString folder = makeFolder("Sorted");
    const QString desk = makeFolder("Desk");
    varomint::FileTrayStorage storage(sim.platform());
    varomint::FileTrayState state(storage, folderContents, sim.platform());
    QList<QUuid> ids;
    for (const QString name : {"one.txt", "two.txt", "three.txt", "other.txt"}) {
        write(desk + u'/' + name);
        const varomint::FileItem item(QUuid::createUuid(), QUrl::fromLocalFile(desk + u'/' + name),
                                      QDateTime::currentDateTimeUtc(), sim.platform());
        storage.addFile(item);
        ids.append(item.id());
    }
    state.setSelectedFileIds({ids[0], ids[1], ids[2]});
    state.beginDrag(ids[1]);

    FileTrayPinnedFolderSectionInputs sectionInputs = inputs(folder);
    sectionInputs.fileTrayState = &state;
    FileTrayPinnedFolderContentsSection contents(sectionInputs, nullptr, &sim.platform());
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(desk + "/two.txt")});
    EXPECT_TRUE(contents.handleDrop(&drop));
    settle();

    EXPECT_FALSE(state.draggingFromTrayId().has_value());
    for (const QString name : {"one.txt", "two.txt", "three.txt"}) {
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + name)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(desk + u'/' + name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(desk + "/other.txt"));
    ASSERT_EQ(storage.storedFiles().size(), 1);
    EXPECT_EQ(storage.storedFiles().front().id(), ids[3]);
    EXPECT_TRUE(contents.showConfirmation());
}

TEST_F(PinnedFolderSectionTest, OnlyFileDragsTargetTheSectionAndTheyAreTakenAsCopies) {
    const QString folder = makeFolder("Target");
    const QString desk = makeFolder("Loose");
    write(desk + "/memo.txt");
    FileTrayPinnedFolderContentsSection contents(inputs(folder), nullptr, &sim.platform());
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool accepted;
    };
    const Case cases[] = {
        {"a web link", {QUrl("https://example.org/")}, false},
        {"a file", {QUrl::fromLocalFile(desk + "/memo.txt")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData drag;
        drag.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &drag, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&contents, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        EXPECT_EQ(targeted, c.accepted);
        if (!c.accepted) continue;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &drag, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&contents, &drop);
        // Offered as a copy, so the source never deletes what the section moves itself.
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        EXPECT_FALSE(targeted);
        settle();
        EXPECT_TRUE(QFileInfo::exists(folder + "/memo.txt"));
    }
}

TEST_F(PinnedFolderSectionTest, ADropThatMovesNothingDoesNotFlash) {
    const QString folder = makeFolder("Inbox");
    write(folder + "/here.txt");
    FileTrayPinnedFolderContentsSection contents(inputs(folder), nullptr, &sim.platform());
    bool anyMoved = true;
    contents.moveDroppedURLs({QUrl::fromLocalFile(folder + "/here.txt"), QUrl::fromLocalFile(folder + "/gone.txt")},
                             [&](bool moved) { anyMoved = moved; });
    settle();
    EXPECT_FALSE(anyMoved);
    EXPECT_FALSE(contents.showConfirmation());
    EXPECT_TRUE(QFileInfo::exists(folder + "/here.txt"));
}

TEST_F(PinnedFolderSectionTest, AMissingFolderIsReportedAndTheEntryComesBackWithTheFolder) {
    const QString folder = makeFolder("Vanishing");
    FileTrayPinnedFolderSection section(inputs(folder), nullptr, &sim.platform());
    EXPECT_FALSE(section.isShowingUnavailable());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    section.evaluate();
    EXPECT_TRUE(section.isShowingUnavailable());
    EXPECT_EQ(section.contents(), nullptr);

    // A file where the folder was is no folder either.
    write(folder);
    section.evaluate();
    EXPECT_TRUE(section.isShowingUnavailable());

    ASSERT_TRUE(QFile::remove(folder));
    QDir().mkpath(folder);
    section.evaluate();
    ASSERT_NE(section.contents(), nullptr);
    EXPECT_FALSE(section.contents()->showConfirmation());
}

TEST_F(PinnedFolderSectionTest, AClickOnAFolderFileOpensOrRevealsItByTheTapSetting) {
    const QString folder = makeFolder("Clicks");
    write(folder + "/a.txt");
    const QUrl url = QUrl::fromLocalFile(folder + "/a.txt");
    const varomint::FileItem file(QUuid::createUuid(), url, QDateTime::currentDateTimeUtc(), sim.platform());
    struct Case {
        varomint::FileTrayTapAction action;
        qsizetype opened;
        qsizetype revealed;
    };
    const Case cases[] = {{varomint::FileTrayTapAction::open, 1, 0}, {varomint::FileTrayTapAction::showInFinder, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::fileTrayTapAction(), c.action));
        sim.journal().clear();
        std::unique_ptr<varomint::FooterFileIconCore> tile(
            varomint::FileTrayTopFileIcon::make(file, inputs(folder), sim.platform()));
        EXPECT_EQ(tile->fields().iconId, "top-file-" + folder + "/a.txt");
        tile->fields().onTap();
        settle();
        EXPECT_EQ(sim.journal().count("workspace.openURL"), c.opened);
        EXPECT_EQ(sim.journal().count("workspace.revealFiles"), c.revealed);
        // Dragged out, the file is its own URL.
        EXPECT_EQ(tile->fields().onDrag()->urls(), QList<QUrl>{url});
    }
}

TEST(FileTrayTopFileIcon, TheTileIdIsTheStandardizedPath) {
    EXPECT_EQ(varomint::FileTrayTopFileIcon::iconId(QUrl::fromLocalFile("/home/u/Projects/./a/../Report.pdf")),
              "top-file-/home/u/Projects/Report.pdf");
}

TEST_F(PinnedFolderSectionTest, TheCardMovesToADragAndToTheConfirmationOnTheAnimationSpeed) {
    using Shell = varomint::FooterZoneSectionShell;
    struct Case {
        const char* change;
        double speed;
        bool partway;  // 50 ms after the change
    };
    const Case cases[] = {{"drag", 1, true}, {"drag", 4, false}, {"confirmation", 1, true}, {"confirmation", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << " at speed " << c.speed);
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), c.speed));
        const QString folder = makeFolder(QStringLiteral("card-%1-%2").arg(c.change).arg(c.speed));
        FileTrayPinnedFolderContentsSection section(inputs(folder), nullptr, &sim.platform());
        section.resize(300, 60);
        auto* shell = section.findChild<Shell*>();
        ASSERT_NE(shell, nullptr);
        const std::optional<Shell::ZoneBackground> resting = shell->drawnBackground();
        ASSERT_TRUE(resting);

        const bool drag = QString::fromLatin1(c.change) == u"drag";
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(makeFolder("elsewhere") + "/a.txt")});
        if (drag) {
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&section, &enter);
        } else {
            section.flashConfirmation();
        }
        const std::optional<Shell::ZoneBackground> lit = shell->zoneBackground();
        ASSERT_TRUE(lit);
        ASSERT_NE(lit, resting);
        sim.exec().advance(50ms);
        const std::optional<Shell::ZoneBackground> drawn = shell->drawnBackground();
        ASSERT_TRUE(drawn);
        if (c.partway) {
            EXPECT_NE(drawn->fill, resting->fill);
            EXPECT_NE(drawn->fill, lit->fill);
        } else {
            EXPECT_EQ(drawn, lit);
        }
        sim.exec().advance(500ms);
        if (drag) {
            EXPECT_EQ(shell->drawnBackground(), lit);
        }

        // The way back: the drag leaves, or the confirmation ends 0.9 s after it began.
        if (drag) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(&section, &leave);
        } else {
            sim.exec().advance(350ms);
        }
        sim.exec().advance(50ms);
        if (c.partway) {
            EXPECT_NE(shell->drawnBackground(), resting);
        } else {
            EXPECT_EQ(shell->drawnBackground(), resting);
        }
        sim.exec().advance(500ms);
        EXPECT_EQ(shell->drawnBackground(), resting);
    }
}

TEST_F(PinnedFolderSectionTest, FilesAndEmptySlotsComeAndGoOnTheAnimationSpeed) {
    using varomint::FooterZoneSlotEntrance;
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        const bool animates = speed < 3.99;
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed));
        const QString folder = makeFolder(QStringLiteral("entering-%1").arg(speed));
        write(folder + "/a.txt");
        write(folder + "/b.txt");
        FileTrayPinnedFolderContentsSection section(inputs(folder, 3), nullptr, &sim.platform());
        section.bindScanner();
        settle();
        sim.exec().advance(std::chrono::seconds(1));
        auto* strip = section.findChild<varomint::FooterZoneClippedScrollableStrip*>();
        ASSERT_NE(strip, nullptr);
        // Each slot by its file's name, empty slots by their index among them, with its entrance.
        const auto entrances = [&] {
            QMap<QString, FooterZoneSlotEntrance*> all;
            int empty = 0;
            for (const QPointer<QWidget>& tile : strip->tiles()) {
                auto* entrance = qobject_cast<FooterZoneSlotEntrance*>(tile->graphicsEffect());
                if (auto* file = qobject_cast<varomint::FooterZoneFileSlot*>(tile.data()))
                    all.insert(qobject_cast<varomint::FooterFileIconCore*>(file->content())
                                   ->fields().file.originalURL().fileName(),
                               entrance);
                else
                    all.insert(QStringLiteral("empty %1").arg(empty++), entrance);
            }
            return all;
        };
        const auto change = [&](const QStringList& remove, const QStringList& add) {
            for (const QString& name : remove) QFile::remove(folder + u'/' + name);
            for (const QString& name : add) write(folder + u'/' + name);
            section.activeScanner()->scan();
            settle();
            sim.exec().advance(std::chrono::milliseconds(50));
        };
        const auto expectComing = [&](FooterZoneSlotEntrance* entrance, bool scales) {
            if (!animates) {
                EXPECT_EQ(entrance, nullptr);
                return;
            }
            ASSERT_NE(entrance, nullptr);
            EXPECT_EQ(entrance->scales(), scales);
            EXPECT_GT(entrance->appearance(), 0);
            EXPECT_LT(entrance->appearance(), 1);
        };

        // A new file grows in; the files that stay stand.
        change({}, {"c.txt"});
        QMap<QString, FooterZoneSlotEntrance*> now = entrances();
        ASSERT_EQ(now.keys(), QStringList({"a.txt", "b.txt", "c.txt"}));
        EXPECT_EQ(now["a.txt"], nullptr);
        EXPECT_EQ(now["b.txt"], nullptr);
        expectComing(now["c.txt"], true);
        sim.exec().advance(std::chrono::seconds(1));

        // Two files go: they shrink and fade where they stood while the two empty slots that
        // take their place fade in.
        const auto fileSlots = [&] {
            sim.processQtEvents();
            return strip->findChildren<varomint::FooterZoneFileSlot*>().size();
        };
        change({"b.txt", "c.txt"}, {});
        now = entrances();
        ASSERT_EQ(now.keys(), QStringList({"a.txt", "empty 0", "empty 1"}));
        EXPECT_EQ(now["a.txt"], nullptr);
        expectComing(now["empty 0"], false);
        expectComing(now["empty 1"], false);
        EXPECT_EQ(fileSlots(), animates ? 3 : 1);
        for (varomint::FooterZoneFileSlot* slot : strip->findChildren<varomint::FooterZoneFileSlot*>()) {
            if (strip->tiles().contains(slot)) continue;
            expectComing(qobject_cast<FooterZoneSlotEntrance*>(slot->graphicsEffect()), true);
        }

        sim.exec().advance(std::chrono::seconds(1));
        for (FooterZoneSlotEntrance* entrance : entrances()) EXPECT_EQ(entrance, nullptr);
        EXPECT_EQ(fileSlots(), 1);
    }
}

}  // namespace
