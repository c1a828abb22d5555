#include "Platform/core/Platform.h"
#include "Platform/files/FileBookmark.h"
#include "Platform/files/FileSystem.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/PinnedFolderBookmarkCache.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace varomint {
namespace {

class PinnedFolderResolutionTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return sim.sandbox() + u'/' + relative; }
    void makeFolder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    void makeFile(const QString& relative) {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QByteArray bookmarkOf(const QString& relative) {
        const auto bookmark = platform::FileBookmark::make(sim.platform().fileSystem(), path(relative));
        EXPECT_TRUE(bookmark);
        return bookmark ? bookmark->data() : QByteArray();
    }
    FileTrayPinnedFolder pinned(const QString& id, const QString& relative, std::optional<QByteArray> bookmark) {
        return {id, path(relative), std::move(bookmark), FileTrayPinnedFolder::displayNameAtPath(relative), {}};
    }

    platform::test::SimScope sim;
    PinnedFolderBookmarkCache bookmarks;
};

TEST_F(PinnedFolderResolutionTest, WithoutABookmarkThePathIsTheFolderAndOnlyADirectoryIsAccessible) {
    makeFolder("Downloads");
    makeFile("notes.txt");
    struct Case {
        const char* relative;
        bool accessible;
    };
    const Case cases[] = {{"Downloads", true}, {"notes.txt", false}, {"gone", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const FileTrayPinnedFolder folder = pinned("F", c.relative, std::nullopt);
        EXPECT_EQ(folder.resolvedURL(&bookmarks), QUrl::fromLocalFile(path(c.relative)));
        EXPECT_EQ(folder.isAccessibleDirectory(&bookmarks), c.accessible);
    }
    // Records without a bookmark never fill the cache.
    EXPECT_EQ(bookmarks.count(), 0);
}

TEST_F(PinnedFolderResolutionTest, ABookmarkIsResolvedOncePerRunAndBookmarkBytes) {
    makeFolder("Projects");
    makeFolder("Elsewhere");
    const FileTrayPinnedFolder folder = pinned("F", "Old place", bookmarkOf("Projects"));
    EXPECT_EQ(folder.resolvedURL(&bookmarks), QUrl::fromLocalFile(path("Projects")));
    EXPECT_TRUE(folder.isAccessibleDirectory(&bookmarks));
    EXPECT_EQ(folder.resolvedPath(&bookmarks), path("Projects"));
    EXPECT_EQ(bookmarks.count(), 1);

    // The folder's bookmarked path now names another folder: the cached answer still stands.
    ASSERT_TRUE(QDir(path("Projects")).removeRecursively());
    ASSERT_TRUE(QDir().rename(path("Elsewhere"), path("Projects")));
    EXPECT_EQ(folder.resolvedURL(&bookmarks), QUrl::fromLocalFile(path("Projects")));
    EXPECT_EQ(bookmarks.count(), 1);

    // New bookmark bytes are a new key, resolved afresh: a different inode fails and falls back.
    FileTrayPinnedFolder changed = folder;
    changed.bookmarkData = *folder.bookmarkData + 'x';
    EXPECT_NE(changed.bookmarkCacheKey(), folder.bookmarkCacheKey());
    EXPECT_EQ(changed.resolvedURL(&bookmarks), QUrl::fromLocalFile(path("Old place")));
    EXPECT_EQ(bookmarks.count(), 2);
}

TEST_F(PinnedFolderResolutionTest, AFailedResolutionKeepsThePathForTheRestOfTheRun) {
    makeFolder("Music");
    const QByteArray bookmark = bookmarkOf("Music");
    ASSERT_TRUE(QDir().rename(path("Music"), path("Music moved")));
    const FileTrayPinnedFolder folder = pinned("F", "Pinned path", bookmark);
    EXPECT_EQ(folder.resolvedURL(&bookmarks), QUrl::fromLocalFile(path("Pinned path")));
    EXPECT_FALSE(folder.isAccessibleDirectory(&bookmarks));

    // Reachable through the bookmark again, but the fallback stays cached.
    ASSERT_TRUE(QDir().rename(path("Music moved"), path("Music")));
    EXPECT_EQ(folder.resolvedURL(&bookmarks), QUrl::fromLocalFile(path("Pinned path")));
}

TEST_F(PinnedFolderResolutionTest, WithoutACacheABookmarkIsResolvedAnewEachTime) {
    makeFolder("Music");
    const QByteArray bookmark = bookmarkOf("Music");
    ASSERT_TRUE(QDir().rename(path("Music"), path("Music moved")));
    const FileTrayPinnedFolder folder = pinned("F", "Pinned path", bookmark);
    EXPECT_EQ(folder.resolvedURL(nullptr), QUrl::fromLocalFile(path("Pinned path")));

    // Reachable through the bookmark again, and found there at once.
    ASSERT_TRUE(QDir().rename(path("Music moved"), path("Music")));
    EXPECT_EQ(folder.resolvedURL(nullptr), QUrl::fromLocalFile(path("Music")));
    EXPECT_TRUE(folder.isAccessibleDirectory(nullptr));
    EXPECT_EQ(bookmarks.count(), 0);
}

TEST_F(PinnedFolderResolutionTest, BookmarkBytesThatAreNotABookmarkFallBackToThePath) {
    const QByteArray notBookmarks[] = {QByteArray(), QByteArray("\x00\xffmark", 6), QByteArray("vmbookmark1\n1\n2"),
                                       QByteArray("vmbookmark1\nx\n2\n/a"), QByteArray("vmbookmark1\n1\n2\nrelative")};
    int n = 0;
    for (const QByteArray& bytes : notBookmarks) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(platform::FileBookmark::fromData(bytes), std::nullopt);
        const FileTrayPinnedFolder folder = pinned(QString::number(n++), "Fallback", bytes);
        EXPECT_EQ(folder.resolvedURL(&bookmarks), QUrl::fromLocalFile(path("Fallback")));
    }
}

TEST_F(PinnedFolderResolutionTest, CacheKeyNamesTheRecordThePathAndTheBookmark) {
    const FileTrayPinnedFolder a{"A", "/srv/a", QByteArray("one"), "a", {}};
    FileTrayPinnedFolder b = a;
    EXPECT_TRUE(a.bookmarkCacheKey().startsWith(u"A|/srv/a|"));
    EXPECT_EQ(a.bookmarkCacheKey(), b.bookmarkCacheKey());
    b.id = "B";
    EXPECT_NE(a.bookmarkCacheKey(), b.bookmarkCacheKey());
    b = a;
    b.path = "/srv/b";
    EXPECT_NE(a.bookmarkCacheKey(), b.bookmarkCacheKey());
    EXPECT_EQ(PinnedFolderBookmarkCache::kName, QLatin1StringView("com.varomintpro.pinnedFolderBookmarks"));
}

}  // namespace
}  // namespace varomint
