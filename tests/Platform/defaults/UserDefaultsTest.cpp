#include "Platform/codec/Plist.h"
#include "Platform/defaults/FileUserDefaults.h"
#include "Platform/defaults/InMemoryUserDefaults.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/RealFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::Value;
using platform::ValueMap;

Value fileContents(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::plist::parse(f.readAll()).value_or(Value());
}

TEST(InMemoryUserDefaults, HandsOutOneDomainPerName) {
    platform::InMemoryUserDefaults defaults("com.example.app");
    EXPECT_EQ(defaults.standard().name(), QStringLiteral("com.example.app"));
    EXPECT_EQ(&defaults.standard(), &defaults.domain("com.example.app"));
    auto& dock = defaults.domain("com.apple.dock");
    EXPECT_EQ(&dock, &defaults.domain("com.apple.dock"));
    EXPECT_NE(&dock, &defaults.standard());
    dock.set("autohide", true);
    EXPECT_FALSE(defaults.standard().object("autohide").isValid());
    EXPECT_TRUE(dock.synchronize());
}

class FileUserDefaultsTest : public ::testing::Test {
protected:
    QString folder() const { return dir.path() + QStringLiteral("/VaroMintPro"); }

    QTemporaryDir dir;
    platform::RealFileSystem fs;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};
};

TEST_F(FileUserDefaultsTest, EachDomainIsAFileInTheFolder) {
    platform::FileUserDefaults defaults(folder(), "com.varomintpro.VaroMintPro", fs, exec.main());
    defaults.standard().set("iconSize", 64);
    defaults.domain("com.apple.dock").set("autohide", true);
    defaults.synchronizeAll();
    EXPECT_EQ(fileContents(folder() + "/com.varomintpro.VaroMintPro.plist"), Value(ValueMap{{"iconSize", 64}}));
    EXPECT_EQ(fileContents(folder() + "/com.apple.dock.plist"), Value(ValueMap{{"autohide", true}}));

    // A later run reads them back.
    platform::FileUserDefaults next(folder(), "com.varomintpro.VaroMintPro", fs, exec.main());
    EXPECT_EQ(next.standard().object("iconSize"), Value(64));
    EXPECT_EQ(next.domain("com.apple.dock").object("autohide"), Value(true));
}

TEST_F(FileUserDefaultsTest, DomainNamesNeverLeaveTheFolder) {
    platform::FileUserDefaults defaults(folder(), "app", fs, exec.main());
    for (const QString& name : {QStringLiteral("../escape"), QStringLiteral("/etc/passwd"), QStringLiteral(".."),
                                QStringLiteral("a/b")}) {
        const QString path = defaults.filePath(name);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder()).absolutePath()) << path.toStdString();
        defaults.domain(name).set("k", name);
    }
    defaults.synchronizeAll();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"VaroMintPro"});
    EXPECT_EQ(fileContents(defaults.filePath("../escape")), Value(ValueMap{{"k", "../escape"}}));
}

TEST_F(FileUserDefaultsTest, PendingChangesAreWrittenOnTeardown) {
    {
        platform::FileUserDefaults defaults(folder(), "app", fs, exec.main());
        defaults.standard().set("quitting", true);
    }
    EXPECT_EQ(fileContents(folder() + "/app.plist"), Value(ValueMap{{"quitting", true}}));
}

}  // namespace
