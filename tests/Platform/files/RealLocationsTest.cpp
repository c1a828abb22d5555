#include "Platform/files/RealLocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::RealLocations;

class RealLocationsTest : public ::testing::Test {
protected:
    RealLocations::Inputs inputs(const QString& runtime = {}) const {
        RealLocations::Inputs in;
        in.home = root.path() + "/home";
        in.runtimeDirectory = runtime;
        in.temporaryRoot = root.path();
        in.genericData = root.path() + "/data/";
        in.genericConfig = root.path() + "/config";
        in.genericCache = root.path() + "/cache";
        in.user = ::geteuid();
        in.applications = {root.path() + "/data/applications/", root.path() + "/usr/share/applications"};
        return in;
    }
    static unsigned modeOf(const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : ~0u;
    }
    QString fallback() const { return root.path() + "/varomint-pro-" + QString::number(::geteuid()); }

    QTemporaryDir root;
};

TEST_F(RealLocationsTest, FoldersFollowTheFreedesktopLayout) {
    const RealLocations locations(inputs());
    EXPECT_EQ(locations.home(), root.path() + "/home");
    EXPECT_EQ(locations.applicationSupport(), root.path() + "/data/VaroMintPro");
    EXPECT_EQ(locations.preferences(), root.path() + "/config/VaroMintPro");
    EXPECT_EQ(locations.configuration(), root.path() + "/config");
    EXPECT_EQ(locations.caches(), root.path() + "/cache/VaroMintPro");
    EXPECT_EQ(locations.trash(), root.path() + "/data/Trash");
    // Applications are installed as desktop entries, the user's first; no macOS folder.
    EXPECT_EQ(locations.applicationDirectories(),
              (QStringList{root.path() + "/data/applications", root.path() + "/usr/share/applications"}));
}

TEST_F(RealLocationsTest, TemporaryIsAPrivateFolderUnderTheRuntimeDirectory) {
    ASSERT_TRUE(QDir().mkpath(root.path() + "/run"));
    const RealLocations locations(inputs(root.path() + "/run"));
    const auto temporary = locations.temporary();
    ASSERT_TRUE(temporary) << temporary.error().text.toStdString();
    EXPECT_EQ(*temporary, root.path() + "/run/varomint-pro");
    EXPECT_EQ(modeOf(*temporary), 0700u);
    EXPECT_EQ(locations.temporary().value(), *temporary);  // an existing private folder is kept
}

TEST_F(RealLocationsTest, WithoutAnAbsoluteRuntimeDirectoryTemporaryIsPerUserUnderTheSharedOne) {
    for (const QString& runtime : {QString(), QStringLiteral("relative/run")}) {
        SCOPED_TRACE(runtime.toStdString());
        const auto temporary = RealLocations(inputs(runtime)).temporary();
        ASSERT_TRUE(temporary) << temporary.error().text.toStdString();
        EXPECT_EQ(*temporary, fallback());
        EXPECT_NE(*temporary, root.path());
        EXPECT_EQ(modeOf(*temporary), 0700u);
    }
}

TEST_F(RealLocationsTest, NewTemporaryFolderIsPrivateWhateverTheUmask) {
    const mode_t previous = ::umask(0277);
    const auto temporary = RealLocations(inputs()).temporary();
    ::umask(previous);
    ASSERT_TRUE(temporary);
    EXPECT_EQ(modeOf(*temporary), 0700u);
}

TEST_F(RealLocationsTest, UnsafeTemporaryFoldersAreRefused) {
    struct Case {
        const char* what;
        std::function<void(const QString& path)> prepare;
        uid_t userOffset;
        const char* reason;
    };
    const Case cases[] = {
        {"open to the group", [](const QString& p) { QDir().mkdir(p); ::chmod(QFile::encodeName(p), 0750); }, 0, "mode"},
        {"open to others", [](const QString& p) { QDir().mkdir(p); ::chmod(QFile::encodeName(p), 0701); }, 0, "mode"},
        {"a symbolic link to a private folder",
         [this](const QString& p) {
             QDir().mkdir(root.path() + "/elsewhere");
             ::chmod(QFile::encodeName(root.path() + "/elsewhere"), 0700);
             QFile::link(root.path() + "/elsewhere", p);
         },
         0, "symbolic link"},
        {"a file", [](const QString& p) { QFile f(p); (void)f.open(QIODevice::WriteOnly); }, 0, "not a folder"},
        {"owned by someone else", [](const QString& p) { QDir().mkdir(p); ::chmod(QFile::encodeName(p), 0700); }, 1, "owned by"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        auto in = inputs();
        in.temporaryRoot = scratch.path();
        in.user = ::geteuid() + c.userOffset;
        const QString path = scratch.path() + "/varomint-pro-" + QString::number(in.user);
        c.prepare(path);
        const auto temporary = RealLocations(in).temporary();
        ASSERT_FALSE(temporary) << temporary.value().toStdString();
        EXPECT_TRUE(temporary.error().text.contains(c.reason)) << temporary.error().text.toStdString();
        EXPECT_TRUE(temporary.error().text.contains(path));
    }
}

TEST_F(RealLocationsTest, RefusedRuntimeFolderDoesNotFallBackToTheSharedOne) {
    ASSERT_TRUE(QDir().mkpath(root.path() + "/run/varomint-pro"));
    ::chmod(QFile::encodeName(root.path() + "/run/varomint-pro"), 0777);
    EXPECT_FALSE(RealLocations(inputs(root.path() + "/run")).temporary());
    EXPECT_FALSE(QFile::exists(fallback()));
}

TEST_F(RealLocationsTest, MissingParentIsAnError) {
    const auto temporary = RealLocations(inputs(root.path() + "/no-such-run")).temporary();
    ASSERT_FALSE(temporary);
    EXPECT_EQ(temporary.error().code, 4);
}

}  // namespace
