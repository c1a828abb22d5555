#include "DropsFixture.h"

#include "VaroMint_Pro/filetray/FolderItemMove.h"

#include "fixtures/files/ImmutableFolder.h"
#include "fixtures/kills/KilledWork.h"

#include <QTemporaryDir>

using namespace varomint;

namespace {

class FolderItemMoveTest : public DropsFixture {
protected:
    QUrl folder() const { return QUrl::fromLocalFile(home() + QStringLiteral("/Pinned")); }
    QString inFolder(const QString& name) const { return home() + QStringLiteral("/Pinned/") + name; }
    // Makes the pinned folder; whether `other` lies on another file system than it.
    bool onOtherVolume(const QTemporaryDir& other) {
        if (!fs().createDirectory(folder().toLocalFile())) return false;
        const auto here = fs().attributes(folder().toLocalFile());
        const auto there = fs().attributes(other.path());
        return other.isValid() && here && there && here->device != there->device;
    }
};

TEST_F(FolderItemMoveTest, AClashingNameGetsTheFirstFreeNumberBeforeItsLastExtension) {
    struct Case {
        QStringList present;
        QString name;
        QString expected;
    };
    const QList<Case> cases{
        {{}, "Report.pdf", "Report.pdf"},
        {{"Photo.jpg", "Photo 2.jpg"}, "Photo.jpg", "Photo 3.jpg"},
        {{"Makefile"}, "Makefile", "Makefile 2"},
        {{"archive.tar.gz"}, "archive.tar.gz", "archive.tar 2.gz"},
        {{".profile"}, ".profile", ".profile 2"},
        {{"Notes", "Notes 2", "Notes 4"}, "Notes", "Notes 3"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
        for (const QString& name : c.present) put(QStringLiteral("Pinned/") + name);
        EXPECT_EQ(uniqueDestinationURL(c.name, folder(), sim.platform()), QUrl::fromLocalFile(inFolder(c.expected))) << c.name.toStdString();
        ASSERT_TRUE(fs().remove(folder().toLocalFile()));
    }
}

TEST_F(FolderItemMoveTest, ADanglingLinkAtTheNameCountsAsTaken) {
    ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
    ASSERT_TRUE(fs().createSymbolicLink(inFolder("a.txt"), home() + QStringLiteral("/gone")));
    EXPECT_EQ(uniqueDestinationURL("a.txt", folder(), sim.platform()), QUrl::fromLocalFile(inFolder("a 2.txt")));
}

TEST_F(FolderItemMoveTest, AMoveIntoAFolderWithThatNameKeepsBoth) {
    const QString source = put("Desktop/Plan.txt", "new");
    put("Pinned/Plan.txt", "old");
    const std::optional<QUrl> moved = moveItemIntoFolder(QUrl::fromLocalFile(source), folder(), sim.platform());
    ASSERT_EQ(moved, QUrl::fromLocalFile(inFolder("Plan 2.txt")));
    EXPECT_FALSE(fs().exists(source));
    EXPECT_EQ(fs().read(inFolder("Plan.txt")).value_or(""), "old");
    EXPECT_EQ(fs().read(inFolder("Plan 2.txt")).value_or(""), "new");
}

TEST_F(FolderItemMoveTest, NothingMovesForAMissingSourceOrOneAlreadyInTheFolder) {
    const QString inside = put("Pinned/Here.txt");
    EXPECT_EQ(moveItemIntoFolder(QUrl::fromLocalFile(inside), folder(), sim.platform()), std::nullopt);
    EXPECT_EQ(moveItemIntoFolder(QUrl::fromLocalFile(home() + "/Desktop/none.txt"), folder(), sim.platform()), std::nullopt);
    EXPECT_EQ(entries(folder().toLocalFile()), QStringList{"Here.txt"});
}

TEST_F(FolderItemMoveTest, ACopyWhoseSourceCannotBeDeletedIsRemovedAgain) {
    const QString source = put("Desktop/a.txt");
    ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
    sim.faults().on("fs.move").where({{"path", source}}).fail();
    sim.faults().on("fs.remove").where({{"path", source}}).fail();
    EXPECT_EQ(moveItemIntoFolder(QUrl::fromLocalFile(source), folder(), sim.platform()), std::nullopt);
    EXPECT_TRUE(fs().exists(source));
    EXPECT_TRUE(entries(folder().toLocalFile()).isEmpty());
}

TEST_F(FolderItemMoveTest, AnItemFromAnotherVolumeThatCannotBeDeletedLeavesNoCopyBehind) {
    QTemporaryDir other(QStringLiteral("/dev/shm/varomint-move-XXXXXX"));
    ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
    const auto here = fs().attributes(folder().toLocalFile());
    const auto there = fs().attributes(other.path());
    if (!other.isValid() || !here || !there || here->device == there->device) GTEST_SKIP() << "no second volume";
    const QString source = other.path() + QStringLiteral("/a.txt");
    ASSERT_TRUE(fs().createFile(source, "payload"));
    sim.faults().on("fs.remove").where({{"path", source}}).fail();  // a read-only volume
    EXPECT_EQ(moveItemIntoFolder(QUrl::fromLocalFile(source), folder(), sim.platform()), std::nullopt);
    EXPECT_TRUE(fs().exists(source));
    EXPECT_TRUE(entries(folder().toLocalFile()).isEmpty());
}

TEST_F(FolderItemMoveTest, AMoveFromAnotherVolumeKilledAtAnyMomentLosesNothingAndLeavesNoPartUnderItsName) {
    QTemporaryDir other(QStringLiteral("/dev/shm/varomint-move-XXXXXX"));
    if (!onOtherVolume(other)) GTEST_SKIP() << "no second volume";
    constexpr int kKills = 100;
    QByteArray data(24 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i) data[i] = char((i * 131) ^ (i >> 12));
    const QString source = other.path() + QStringLiteral("/Film.bin");
    const QString moved = inFolder(QStringLiteral("Film.bin"));
    const auto move = [&] { (void)moveItemIntoFolder(QUrl::fromLocalFile(source), folder(), sim.platform()); };
    ASSERT_TRUE(fs().createFile(source, data));
    const std::chrono::microseconds whole = killtest::durationOf(move);
    ASSERT_TRUE(fs().read(moved).value_or(QByteArray()) == data);
    ASSERT_TRUE(fs().remove(moved));

    const auto expectNothingLost = [&] {
        if (fs().exists(moved)) {
            EXPECT_TRUE(fs().read(moved).value_or(QByteArray()) == data) << "a part under the final name";
        } else {
            EXPECT_TRUE(fs().read(source).value_or(QByteArray()) == data) << "neither copy is whole";
        }
        // The copy is written unnamed and linked in whole: a kill strands nothing beside it.
        const QStringList left = entries(folder().toLocalFile());
        EXPECT_TRUE(left.isEmpty() || left == QStringList{QStringLiteral("Film.bin")}) << left.join(u' ').toStdString();
        ASSERT_TRUE(fs().remove(folder().toLocalFile()));
        ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
    };
    const auto restoreSource = [&] {
        if (!fs().exists(source)) {
            ASSERT_TRUE(fs().createFile(source, data));
        }
    };
    // Kills spread over the move's time, from before its first byte to after its last...
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        restoreSource();
        ASSERT_NE(killtest::runKilledAfter(move, whole * kill / kKills), killtest::Ending::failed);
        expectNothingLost();
    }
    // ...and kills aimed at points of the copy's progress, which a busy machine's late wake-ups
    // cannot push past the copy's end.
    int cutShort = 0;
    for (int tenth = 0; tenth < 10; ++tenth) {
        SCOPED_TRACE(tenth);
        restoreSource();
        const long long bytes = data.size() * tenth / 10 + 1;
        const killtest::Ending ending = killtest::runKilledWhen(move, [&](pid_t child) {
            return killtest::largestFileHeldIn(child, folder().toLocalFile().toStdString()) >= bytes;
        });
        ASSERT_NE(ending, killtest::Ending::failed);
        if (ending == killtest::Ending::killed) ++cutShort;
        expectNothingLost();
    }
    EXPECT_GE(cutShort, 5);  // the kills landed inside copies
}

TEST_F(FolderItemMoveTest, AFolderFromAnotherVolumeThatIsDeletedOnlyInPartKeepsItsWholeCopy) {
    QTemporaryDir other(QStringLiteral("/dev/shm/varomint-move-XXXXXX"));
    if (!onOtherVolume(other)) GTEST_SKIP() << "no second volume";
    const QString item = other.path() + QStringLiteral("/Locked/Album");
    ASSERT_TRUE(fs().createDirectory(item + QStringLiteral("/Disc 2")));
    ASSERT_TRUE(fs().createFile(item + QStringLiteral("/Cover.jpg"), "cover"));
    ASSERT_TRUE(fs().createFile(item + QStringLiteral("/Disc 2/Track.flac"), "track"));
    // Everything inside the album can go, but not the album's own entry in its parent.
    const ImmutableFolder locked(other.path() + QStringLiteral("/Locked"));
    if (!locked.applied()) GTEST_SKIP() << "folders cannot be made immutable here";

    const std::optional<QUrl> moved = moveItemIntoFolder(QUrl::fromLocalFile(item), folder(), sim.platform());
    EXPECT_EQ(moved, QUrl::fromLocalFile(inFolder("Album")));
    EXPECT_EQ(fs().read(inFolder("Album/Cover.jpg")).value_or(""), "cover");
    EXPECT_EQ(fs().read(inFolder("Album/Disc 2/Track.flac")).value_or(""), "track");
}

TEST_F(FolderItemMoveTest, AMoveThatCannotRenameIsCopiedAndTheSourceDeleted) {
    const QString source = put("Desktop/a.txt", "payload");
    ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
    sim.faults().on("fs.move").where({{"path", source}}).fail();
    std::optional<std::optional<QUrl>> delivered;
    moveItemIntoFolderAsync(QUrl::fromLocalFile(source), folder(), sim.platform(),
                            [&](std::optional<QUrl> url) { delivered = url; });
    EXPECT_FALSE(delivered.has_value());  // the file work is off the main thread
    settle();
    ASSERT_TRUE(delivered.has_value());
    EXPECT_EQ(*delivered, QUrl::fromLocalFile(inFolder("a.txt")));
    EXPECT_FALSE(fs().exists(source));
    EXPECT_EQ(fs().read(inFolder("a.txt")).value_or(""), "payload");
}

}  // namespace
