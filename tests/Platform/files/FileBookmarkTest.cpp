#include "Platform/files/FileBookmark.h"
#include "Platform/files/RealFileSystem.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using platform::FileBookmark;

class FileBookmarkTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    QTemporaryDir dir;
    platform::RealFileSystem fs;
};

TEST_F(FileBookmarkTest, NamesTheFilesDeviceAndInode) {
    ASSERT_TRUE(QDir().mkpath(path("Folder")));
    const auto bookmark = FileBookmark::make(fs, path("Folder"));
    ASSERT_TRUE(bookmark);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("Folder")).constData(), &st), 0);
    EXPECT_EQ(bookmark->device, quint64(st.st_dev));
    EXPECT_EQ(bookmark->inode, quint64(st.st_ino));
    EXPECT_EQ(FileBookmark::make(fs, path("missing")), std::nullopt);
}

TEST_F(FileBookmarkTest, ResolvesOnlyWhileThePathStillNamesTheSameFile) {
    ASSERT_TRUE(QDir().mkpath(path("Folder")));
    const FileBookmark bookmark = *FileBookmark::make(fs, path("Folder"));
    EXPECT_EQ(bookmark.resolve(fs), path("Folder"));

    ASSERT_TRUE(QDir().rename(path("Folder"), path("Moved")));
    EXPECT_EQ(bookmark.resolve(fs), std::nullopt);
    ASSERT_TRUE(QDir().mkpath(path("Folder")));  // another folder under the old name
    EXPECT_EQ(bookmark.resolve(fs), std::nullopt);
    ASSERT_TRUE(QDir(path("Folder")).removeRecursively());
    ASSERT_TRUE(QDir().rename(path("Moved"), path("Folder")));
    EXPECT_EQ(bookmark.resolve(fs), path("Folder"));
}

TEST_F(FileBookmarkTest, BytesRoundTripAndOthersAreRefused) {
    const FileBookmark odd{1234, 99, QStringLiteral("/home/ada/two\nlines/ünï")};
    EXPECT_EQ(FileBookmark::fromData(odd.data()), odd);
    const QByteArray refused[] = {
        "", "vmbookmark1", "vmbookmark2\n1\n2\n/a", "vmbookmark1\n-1\n2\n/a", "vmbookmark1\n1\n2x\n/a",
        "vmbookmark1\n1\n2\nrelative", "vmbookmark1\n1\n2\n", QByteArray("vmbookmark1\n1\n2\n/a\0b", 19),
    };
    for (const QByteArray& bytes : refused) EXPECT_EQ(FileBookmark::fromData(bytes), std::nullopt) << bytes.toHex().toStdString();
}

}  // namespace
