#include "DropsFixture.h"

#include "VaroMint_Pro/filetray/FolderItemMove.h"

#include <QTemporaryDir>

using namespace varomint;

namespace {

class FolderItemMoveTest : public DropsFixture {
protected:
    QUrl folder() const { return QUrl::fromLocalFile(home() + QStringLiteral("/Pinned")); }
    QString inFolder(const QString& name) const { return home() + QStringLiteral("/Pinned/") + name; }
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
    sim.faults().on("fs.move").fail();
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

TEST_F(FolderItemMoveTest, AMoveThatCannotRenameIsCopiedAndTheSourceDeleted) {
    const QString source = put("Desktop/a.txt", "payload");
    ASSERT_TRUE(fs().createDirectory(folder().toLocalFile()));
    sim.faults().on("fs.move").fail();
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
