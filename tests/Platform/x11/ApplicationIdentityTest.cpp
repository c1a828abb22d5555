#include "Platform/x11/ApplicationGroups.h"
#include "Platform/x11/DesktopEntries.h"
#include "Platform/x11/MimeApplications.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace varomint::test {
namespace {

using platform::x11::ApplicationGroups;
using platform::x11::ApplicationIdentity;
using platform::x11::DesktopEntries;
using platform::x11::MimeApplications;

const QString kFixture = QStringLiteral(VAROMINT_FIXTURES_DIR "/linux-applications");
const QString kApplications = kFixture + QStringLiteral("/data/applications");

// A window's program and class name its application: the entry declaring the class, then the
// entry named after it, then the shown entry running the program, else the program itself.
TEST(ApplicationIdentity, TheDeclaredClassThenTheClassThenTheProgramNameTheEntry) {
    DesktopEntries entries({kApplications});
    struct Case {
        QString executable, wmClass, wmInstance;
        QString bundleIdentifier, name;
        bool fromEntry;
    };
    const QList<Case> cases{
        {"/usr/bin/anything", "ExTerm", "exterm", "org.example.Terminal", "Example Terminal", true},
        {"/usr/bin/anything", "Other", "EXTERM", "org.example.Terminal", "Example Terminal", true},
        // The declared class goes before the program another entry runs.
        {"/usr/bin/edit-it", "ExTerm", "x", "org.example.Terminal", "Example Terminal", true},
        // The entry named after the class goes before the program's.
        {"/usr/bin/edit-it", "Viewer", "viewer", "org.example.Viewer", "Viewer", true},
        {"/usr/local/bin/edit-it", "Edit", "edit", "editor", "Editor", true},
        // A hidden entry is never found by its program.
        {"/usr/bin/tool", "Tool", "tool", "tool", "Tool", false},
        {"/usr/bin/python3", "MyApp", "myapp", "python3", "MyApp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.executable + u' ' + c.wmClass + u' ' + c.wmInstance));
        const ApplicationIdentity identity = entries.identifyProgram(c.executable, c.wmClass, c.wmInstance);
        EXPECT_EQ(identity.bundleIdentifier, c.bundleIdentifier);
        EXPECT_EQ(identity.name, c.name);
        EXPECT_EQ(identity.executable, c.executable);
        EXPECT_EQ(!identity.desktopFile.isEmpty(), c.fromEntry);
    }
}

// Processes named alike are one application, known by the first; it ends with its last.
TEST(ApplicationGroups, ProcessesOfOneApplicationShareTheFirstOnesPid) {
    DesktopEntries entries({kApplications});
    const std::map<qint32, QString> executables{
        {101, "/usr/bin/example-term"}, {102, "/usr/bin/example-term"}, {103, "/usr/bin/python3"},
        {104, "/usr/bin/python3"},      {105, "/usr/bin/python3"},      {106, "/usr/bin/edit-it"},
        {107, "/opt/edit-it"},          {108, "/usr/bin/unnamed"},
    };
    ApplicationGroups groups([&](qint32 pid, const QString& wmClass, const QString& wmInstance) {
        return entries.identifyProgram(executables.at(pid), wmClass, wmInstance);
    });
    struct Case {
        qint32 pid;
        QString wmClass;
        qint32 application;
    };
    const QList<Case> cases{
        {101, "ExTerm", 101},
        {102, "ExTerm", 101},
        {103, "MyApp", 103},
        // One interpreter running two programs makes two applications.
        {104, "Other", 104},
        {105, "MyApp", 103},
        {106, "Edit", 106},
        // Another copy of the entry's program, whatever its window's class.
        {107, "Whatever", 106},
        // Nothing names it yet: it stands alone until a class does.
        {108, "", 108},
        {101, "Ignored", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pid);
        EXPECT_EQ(groups.applicationOf(c.pid, c.wmClass, c.wmClass.toLower()), c.application);
    }
    EXPECT_EQ(groups.processesOf(101), (QList<qint32>{101, 102}));
    EXPECT_EQ(groups.identity(106)->bundleIdentifier, "editor");
    EXPECT_FALSE(groups.identity(108));

    // The first process going leaves the application to the others, under its name.
    EXPECT_EQ(groups.forget(101), std::nullopt);
    EXPECT_EQ(groups.applicationOf(102, "ExTerm", "exterm"), 101);
    EXPECT_EQ(groups.processesOf(101), QList<qint32>{102});
    EXPECT_EQ(groups.forget(102), 101);
    EXPECT_TRUE(groups.processesOf(101).isEmpty());
    EXPECT_FALSE(groups.identity(101));
    EXPECT_EQ(groups.forget(108), 108);
}

// The application that opens folders, from mimeapps.list files and the entries' cache.
TEST(MimeApplications, TheDefaultIsTheFirstInstalledByTheFilesPrecedence) {
    DesktopEntries entries({kApplications});
    const auto installed = [&entries](const QString& id) { return entries.entry(id).has_value(); };
    struct Case {
        const char* what;
        QString userList;         // $XDG_CONFIG_HOME/mimeapps.list
        QString desktopList;      // $XDG_CONFIG_HOME/lxde-mimeapps.list
        QString dataList;         // $XDG_DATA_HOME/applications/mimeapps.list
        std::optional<QString> expected;
    };
    const QString files = QStringLiteral("[Default Applications]\ninode/directory=org.example.Gone.desktop;org.example.Files.desktop;\n");
    const QList<Case> cases{
        {"the cache's first installed entry", {}, {}, {}, "org.example.Folders"},
        {"the user's default, past one not installed", files, {}, {}, "org.example.Files"},
        {"the desktop's own list first",
         files, "[Default Applications]\ninode/directory=org.example.Folders.desktop\n", {}, "org.example.Folders"},
        {"the user's list before the data folder's", files,
         {}, "[Default Applications]\ninode/directory=org.example.Folders.desktop\n", "org.example.Files"},
        {"an added association before the cache", "[Added Associations]\ninode/directory=org.example.Files.desktop;\n", {},
         {}, "org.example.Files"},
        {"a removed association leaves the cache", "[Removed Associations]\ninode/directory=org.example.Folders.desktop;\n",
         {}, {}, "org.example.Files"},
        {"a default of another type counts for nothing",
         "[Default Applications]\ntext/plain=org.example.Files.desktop\n", {}, {}, "org.example.Folders"},
        {"nothing left", "[Removed Associations]\ninode/directory=org.example.Folders.desktop;org.example.Files.desktop\n",
         {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString config = home.filePath("config");
        const QString data = home.filePath("data");
        ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(data + "/applications"));
        const auto write = [](const QString& path, const QString& text) {
            if (text.isEmpty()) return true;
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
        };
        ASSERT_TRUE(write(config + "/mimeapps.list", c.userList));
        ASSERT_TRUE(write(config + "/lxde-mimeapps.list", c.desktopList));
        ASSERT_TRUE(write(data + "/applications/mimeapps.list", c.dataList));
        const MimeApplications mime({{config}, {data, kFixture + "/data"}, {"lxde"}});
        EXPECT_EQ(mime.defaultApplication("inode/directory", installed), c.expected);
    }
}

// Every application that opens a type, each once: the default first, then the lists and the cache.
TEST(MimeApplications, AllApplicationsOfATypeStartWithTheDefault) {
    DesktopEntries entries({kApplications});
    const auto installed = [&entries](const QString& id) { return entries.entry(id).has_value(); };
    struct Case {
        const char* what;
        QString type;
        QString userList;
        QStringList expected;
    };
    const QList<Case> cases{
        {"the cache's order", "inode/directory", {}, {"org.example.Folders", "org.example.Files"}},
        {"the user's default first", "inode/directory",
         "[Default Applications]\ninode/directory=org.example.Files.desktop;\n", {"org.example.Files", "org.example.Folders"}},
        {"a removed association is left out", "inode/directory",
         "[Removed Associations]\ninode/directory=org.example.Folders.desktop;\n", {"org.example.Files"}},
        {"an added association before the cache", "text/plain",
         "[Added Associations]\ntext/plain=org.example.Files.desktop;\n", {"org.example.Files", "editor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString config = home.filePath("config");
        ASSERT_TRUE(QDir().mkpath(config));
        if (!c.userList.isEmpty()) {
            QFile file(config + "/mimeapps.list");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.userList.toUtf8()) > 0);
        }
        const MimeApplications mime({{config}, {kFixture + "/data"}, {}});
        EXPECT_EQ(mime.applications(c.type, installed), c.expected);
    }
}

// The folders come from the XDG variables, the desktop's names lowercased.
TEST(MimeApplications, TheFoldersAreTheEnvironmentsXdgFolders) {
    const QStringList variables{"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"};
    std::map<QString, std::optional<QByteArray>> saved;
    for (const QString& v : variables)
        saved[v] = qEnvironmentVariableIsSet(qPrintable(v)) ? std::optional(qgetenv(qPrintable(v))) : std::nullopt;
    const auto restore = qScopeGuard([&] {
        for (const auto& [v, value] : saved) value ? qputenv(qPrintable(v), *value) : qunsetenv(qPrintable(v));
    });
    qputenv("XDG_CONFIG_HOME", "/home/u/.config");
    qunsetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_DATA_HOME", "relative/ignored");
    qputenv("XDG_DATA_DIRS", (kFixture + "/data:/usr/share").toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "LXDE:Openbox");
    const MimeApplications::Folders folders = MimeApplications::standardFolders();
    EXPECT_EQ(folders.config, (QStringList{"/home/u/.config", "/etc/xdg"}));
    EXPECT_EQ(folders.data, (QStringList{kFixture + "/data", "/usr/share"}));
    EXPECT_EQ(folders.desktops, (QStringList{"lxde", "openbox"}));
}

}  // namespace
}  // namespace varomint::test
