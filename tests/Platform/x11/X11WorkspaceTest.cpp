#include "PathPrefix.h"
#include "PrivateBus.h"
#include "X11Fixture.h"

#include "Platform/exec/Executor.h"
#include "Platform/files/NativePath.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/FileManagerQueries.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/x11/DesktopEntries.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace varomint::test {
namespace {

using platform::RunningApplicationRef;

// Desktop entries in a scratch $XDG_DATA_HOME, read when the session starts.
class X11WorkspaceTest : public X11Fixture {
protected:
    void SetUp() override {
        saved_ = qgetenv("XDG_DATA_HOME");
        wasSet_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        QDir().mkpath(data_.path() + "/applications");
        QFile entry(data_.path() + "/applications/com.example.Painted.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Painted Canvas\nIcon=painted-canvas\n"
                    "Exec=x11_test_window %U\nStartupWMClass=VaroMintTestWindow\n");
        entry.close();
        // A stand-in file manager: it writes what it was asked to open to a marker file.
        QFile tool(data_.path() + "/files-tool");
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"%1/opened\"\n").arg(data_.path()).toUtf8());
        tool.close();
        ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile files(data_.path() + "/applications/com.example.Files.desktop");
        ASSERT_TRUE(files.open(QIODevice::WriteOnly));
        files.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Files\nExec=%1/files-tool %U\n"
                                   "MimeType=inode/directory;\n")
                        .arg(data_.path())
                        .toUtf8());
        files.close();
        // This test program's own entry: a bus name it owns is this application's.
        QFile self(data_.path() + "/applications/com.example.Self.desktop");
        ASSERT_TRUE(self.open(QIODevice::WriteOnly));
        self.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Self\nExec=%1 %U\nMimeType=inode/directory;\n")
                       .arg(QCoreApplication::applicationFilePath())
                       .toUtf8());
        self.close();
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        X11Fixture::SetUp();
    }
    void TearDown() override {
        X11Fixture::TearDown();
        if (wasSet_) qputenv("XDG_DATA_HOME", saved_);
        else qunsetenv("XDG_DATA_HOME");
    }

    platform::Workspace& workspace() { return *areas.workspace; }
    platform::FileManagerQueries& fileManager() { return dynamic_cast<platform::FileManagerQueries&>(*areas.workspace); }

    QTemporaryDir data_;
    QByteArray saved_;
    bool wasSet_ = false;
};

TEST_F(X11WorkspaceTest, ApplicationsComeFromWindowOwnersAndTheirDesktopEntries) {
    QStringList heard;
    std::vector<platform::Subscription> subscriptions;
    for (const QLatin1StringView name :
         {platform::NSWorkspaceDidLaunchApplicationNotification, platform::NSWorkspaceDidActivateApplicationNotification,
          platform::NSWorkspaceDidHideApplicationNotification, platform::NSWorkspaceDidUnhideApplicationNotification,
          platform::NSWorkspaceDidTerminateApplicationNotification})
        subscriptions.push_back(workspace().observe(QString(name), executor->main(), [&](const platform::WorkspaceNotification& n) {
            heard.append(n.name.mid(11) + u' ' + (n.application ? n.application->localizedName().value_or("?") : "-"));
        }));

    ChildProcess* painted = x.startTestWindow("Canvas", "#808080", {100, 100, 400, 300});
    const auto window = windowOf(painted);
    ASSERT_TRUE(window);
    const qint32 pid = qint32(painted->processId());
    ASSERT_TRUE(pumpUntil([&] { return heard.contains("DidLaunchApplicationNotification Painted Canvas"); }))
        << qPrintable(heard.join(", "));

    const RunningApplicationRef app = workspace().runningApplication(pid);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->bundleIdentifier(), "com.example.Painted");
    EXPECT_EQ(app->localizedName(), "Painted Canvas");
    EXPECT_EQ(app->bundleURL(), QUrl::fromLocalFile(data_.path() + "/applications/com.example.Painted.desktop"));
    EXPECT_TRUE(workspace().runningApplications().contains(app));

    ChildProcess* terminal = x.startXterm("Shell", {600, 500, 480, 260});
    const auto terminalWindow = windowOf(terminal);
    ASSERT_TRUE(terminalWindow);
    const RunningApplicationRef xterm = workspace().runningApplication(qint32(terminal->processId()));
    ASSERT_TRUE(xterm);
    EXPECT_TRUE(xterm->activate());
    ASSERT_TRUE(pumpUntil([&] { return workspace().frontmostApplication() == xterm && xterm->isActive(); }));
    // Opening the running application's entry brings it to the front rather than start another.
    EXPECT_EQ(workspace().urlForApplication("com.example.Painted"), app->bundleURL());
    EXPECT_FALSE(workspace().urlForApplication("com.example.Missing"));
    workspace().openApplication(*app->bundleURL());
    // The front application and each application's active state follow the same change, but
    // reach us as separate events.
    ASSERT_TRUE(pumpUntil([&] { return workspace().frontmostApplication() == app; }));
    EXPECT_TRUE(pumpUntil([&] { return !xterm->isActive(); }));
    EXPECT_EQ(workspace().runningApplications().size(), 2);

    EXPECT_TRUE(app->hide());
    EXPECT_TRUE(waitFor([&] { return clients().window(window->id)->hidden; }));
    EXPECT_TRUE(pumpUntil([&] { return app->isHidden() && heard.contains("DidHideApplicationNotification Painted Canvas"); }));
    EXPECT_TRUE(app->unhide());
    EXPECT_TRUE(waitFor([&] { return !clients().window(window->id)->hidden; }));
    EXPECT_TRUE(pumpUntil([&] { return !app->isHidden(); }));

    // Quitting asks each window to close; the process then exits and the application goes.
    EXPECT_TRUE(xterm->terminate());
    EXPECT_TRUE(pumpUntil([&] { return xterm->isTerminated() && !workspace().runningApplication(xterm->processIdentifier()); }));
    EXPECT_TRUE(pumpUntil([&] { return heard.contains("DidTerminateApplicationNotification " + xterm->localizedName().value_or("?")); }));
    EXPECT_TRUE(workspace().runningApplication(pid));
}

TEST_F(X11WorkspaceTest, OpeningADesktopEntryStartsItsProgramWithoutAShell) {
    QFile entry(data_.path() + "/applications/launch.desktop");
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The name holds shell syntax: it must reach the program as one argument, not run.
    const QString marker = data_.path() + "/launched";
    entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Launch\nExec=touch \"%1;rm -rf x\" %f\n")
                    .arg(marker)
                    .toUtf8());
    entry.close();
    EXPECT_TRUE(workspace().openURL(QUrl::fromLocalFile(entry.fileName())));
    EXPECT_TRUE(pumpUntil([&] { return QFile::exists(marker + ";rm -rf x"); }));
    EXPECT_FALSE(workspace().openURL(QUrl::fromLocalFile(data_.path() + "/missing.desktop")));
}

// A file handed to an application through its entry's file code reaches the program by its own
// bytes, a name that is not UTF-8 included, never as the name that reads the same.
TEST_F(X11WorkspaceTest, FilesHandedToAnEntryReachItsProgramByTheirOwnBytes) {
    const QByteArray folder = QFile::encodeName(data_.path());
    const QByteArray raw = folder + "/a\xff", lookalike = folder + "/a\xef\xbf\xbd";
    const QByteArray url = QUrl::fromLocalFile(data_.path()).toEncoded();
    const QString marker = data_.path() + "/argv";
    // A stand-in viewer: its arguments, each ended by a NUL, written whole to the marker file.
    QFile tool(data_.path() + "/argv-tool");
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"%1.part\" && mv \"%1.part\" \"%1\"\n").arg(marker).toUtf8());
    tool.close();
    ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QList<QUrl> files{platform::fileUrl(platform::pathFromNative(raw)), platform::fileUrl(platform::pathFromNative(lookalike))};
    const struct {
        const char* code;
        QByteArray argv;
    } cases[] = {
        {"%f", raw + '\0'},
        {"%F", raw + '\0' + lookalike + '\0'},
        {"%U", url + "/a%FF" + '\0' + url + "/a%EF%BF%BD" + '\0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QFile::remove(marker);
        QFile entry(data_.path() + "/applications/viewer.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Viewer\nExec=%1 %2\n")
                        .arg(tool.fileName(), QLatin1StringView(c.code))
                        .toUtf8());
        entry.close();
        ASSERT_TRUE(workspace().openURLs(c.code == QByteArrayView("%f") ? files.mid(0, 1) : files, QUrl::fromLocalFile(entry.fileName())));
        ASSERT_TRUE(pumpUntil([&] { return QFile::exists(marker); }));
        QFile written(marker);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), c.argv);
    }
}

TEST_F(X11WorkspaceTest, ApplicationsForAContentTypeOrAnAddressComeFromTheMimeLists) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const bool configWasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        if (configWasSet) qputenv("XDG_CONFIG_HOME", savedConfig);
        else qunsetenv("XDG_CONFIG_HOME");
    });
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QFile list(config.filePath("mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/calendar=com.example.Painted.desktop\n"
               "x-scheme-handler/x-example=com.example.Painted.desktop\n");
    list.close();
    const QUrl painted = QUrl::fromLocalFile(data_.path() + "/applications/com.example.Painted.desktop");
    EXPECT_EQ(workspace().urlForApplicationToOpenContentType("text/calendar"), painted);
    const QList<QUrl> all = workspace().urlsForApplicationsToOpenContentType("text/calendar");
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first(), painted);
    EXPECT_EQ(all.count(painted), 1);
    EXPECT_EQ(workspace().urlForApplicationToOpenURL(QUrl("X-Example://show/calendar/2026-12-15")), painted);
    EXPECT_EQ(workspace().urlForApplicationToOpenURL(QUrl("x-nothing-claims-this://")), std::nullopt);
}

// A panel (trayer: a dock-type window kept off the taskbar) is an accessory application, no
// regular one as an xterm is.
TEST_F(X11WorkspaceTest, APanelIsAnAccessoryApplication) {
    using Policy = platform::RunningApplication::ActivationPolicy;
    ChildProcess* panel = x.start("trayer", {"--edge", "top", "--height", "24", "--SetDockType", "true"});
    ASSERT_NE(panel, nullptr) << "trayer is installed";
    ChildProcess* terminal = x.startXterm("Shell", {600, 500, 480, 260});
    ASSERT_NE(terminal, nullptr);
    RunningApplicationRef tray;
    RunningApplicationRef xterm;
    ASSERT_TRUE(pumpUntil([&] {
        tray = workspace().runningApplication(qint32(panel->processId()));
        xterm = workspace().runningApplication(qint32(terminal->processId()));
        return tray && xterm;
    }, 10s));
    EXPECT_EQ(tray->activationPolicy(), Policy::accessory);
    EXPECT_EQ(xterm->activationPolicy(), Policy::regular);
}

// A new window comes from the entry's new-window action where it has one, else from a new start
// of the application.
TEST_F(X11WorkspaceTest, ANewWindowComesFromTheEntrysNewWindowActionElseFromANewStart) {
    struct Case {
        const char* name;
        const char* actions;  // what the entry adds after its main group
        const char* made;     // the marker the new window's command makes
        const char* notMade;
    };
    const Case cases[] = {
        {"browser", "Actions=new-window;\n[Desktop Action new-window]\nName=New Window\nExec=touch \"%1/action\"\n",
         "action", "started"},
        {"editor", "", "started", "action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDir folder(data_.path() + "/" + c.name);
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        QFile entry(data_.path() + "/applications/" + c.name + ".desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write((QStringLiteral("[Desktop Entry]\nType=Application\nName=%2\nExec=touch %1/started\n")
                         .arg(folder.path(), QString::fromLatin1(c.name)) +
                     QString::fromLatin1(c.actions).replace(QStringLiteral("%1"), folder.path()))
                        .toUtf8());
        entry.close();
        EXPECT_TRUE(workspace().openNewWindow(QUrl::fromLocalFile(entry.fileName())));
        EXPECT_TRUE(pumpUntil([&] { return QFile::exists(folder.filePath(c.made)); }));
        EXPECT_FALSE(QFile::exists(folder.filePath(c.notMade)));
    }
    EXPECT_FALSE(workspace().openNewWindow(QUrl::fromLocalFile(data_.path() + "/applications/none.desktop")))
        << "no entry, no window";
}

// A scratch $XDG_CONFIG_HOME holding `mimeapps.list` with these default applications, for as
// long as it lives.
class MimeListsInUse {
public:
    explicit MimeListsInUse(const QByteArray& defaults)
        : saved_(qgetenv("XDG_CONFIG_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        QFile list(config_.filePath("mimeapps.list"));
        if (list.open(QIODevice::WriteOnly)) list.write("[Default Applications]\n" + defaults);
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    ~MimeListsInUse() {
        if (wasSet_) qputenv("XDG_CONFIG_HOME", saved_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    MimeListsInUse(const MimeListsInUse&) = delete;
    MimeListsInUse& operator=(const MimeListsInUse&) = delete;

private:
    QTemporaryDir config_;
    QByteArray saved_;
    bool wasSet_;
};

// The file manager's bus interface as the workspace calls it: the items it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QList<QStringList> shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        (void)startupId;
        shown.append(uris);
    }
};

TEST_F(X11WorkspaceTest, RevealingAsksTheFileManagerOnTheSessionBusToShowTheItems) {
    // The workspace's connection is the process's session bus.
    const ProgramSessionBus& bus = ProgramSessionBus::instance();
    const MimeListsInUse lists("inode/directory=com.example.Self.desktop\n");
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
    NamedBusConnection manager(bus.address(), QStringLiteral("file-manager"));
    ASSERT_TRUE(manager->isConnected());
    FakeFileManager files;
    ASSERT_TRUE(manager->registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &files, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(manager->registerService(QStringLiteral("org.freedesktop.FileManager1")));

    const QUrl entry = QUrl::fromLocalFile(data_.path() + "/applications/com.example.Painted.desktop");
    EXPECT_TRUE(workspace().activateFileViewerSelecting({entry}));
    EXPECT_TRUE(pumpUntil([&] { return !files.shown.isEmpty(); }));
    ASSERT_EQ(files.shown.size(), 1);
    EXPECT_EQ(files.shown[0], QStringList{entry.toString(QUrl::FullyEncoded)});
    EXPECT_FALSE(workspace().activateFileViewerSelecting({})) << "nothing to show";
}

TEST_F(X11WorkspaceTest, AnEntryWhoseCommandLineIsInvalidIsNotStartedAndTheLogSaysWhy) {
    // Each would run "tool" with the marker today: it touches its first argument.
    const QString folder = data_.path();
    QDir().mkpath(folder + "/bin");
    QFile tool(folder + "/tool");
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\ntouch \"$1\"\n");
    tool.close();
    ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const PathPrefix path(folder + "/bin");
    struct Case {
        QString name;
        QString exec;
        QString why;  // empty: refused before its command line is read
    };
    const QString marker = folder + "/launched";
    const QList<Case> cases{
        {"relative", "../tool " + marker, "neither a full path nor a bare name"},
        {"reserved", folder + "/tool " + marker + " a;b", R"(";" outside quotes)"},
        {"field-code", folder + "/tool " + marker + " %z", "unknown field code %z"},
        {"cut", folder + "/tool " + marker + " --and-this-too", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        QFile entry(folder + "/applications/" + c.name + ".desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        QByteArray text = "[Desktop Entry]\nType=Application\nName=Refused\n";
        if (c.why.isEmpty()) {
            // The size limit falls in the last argument, after its first two characters.
            const QByteArray kept = "\nExec=" + (folder + "/tool " + marker).toUtf8() + " --";
            text += '#' + QByteArray(platform::x11::DesktopEntries::kMaxFileSize - text.size() - 1 - kept.size(), 'x');
        }
        text += "\nExec=" + c.exec.toUtf8() + "\n";
        entry.write(text);
        entry.close();
        const qsizetype before = log.lines().size();
        EXPECT_FALSE(workspace().openURL(QUrl::fromLocalFile(entry.fileName())));
        const QStringList added = log.lines().mid(before);
        EXPECT_EQ(added.size(), c.why.isEmpty() ? 0 : 1);
        for (const QString& line : added) {
            EXPECT_TRUE(line.contains(entry.fileName())) << qPrintable(line);
            EXPECT_TRUE(line.contains(c.why)) << qPrintable(line);
        }
    }
    EXPECT_FALSE(QFile::exists(marker));
}


// Only this folder in PATH for as long as it lives: no xdg-open, whatever the machine has.
class OnlyPath {
public:
    explicit OnlyPath(const QString& folder) : saved_(qgetenv("PATH")) { qputenv("PATH", folder.toUtf8()); }
    ~OnlyPath() { qputenv("PATH", saved_); }
    OnlyPath(const OnlyPath&) = delete;
    OnlyPath& operator=(const OnlyPath&) = delete;

private:
    const QByteArray saved_;
};

TEST_F(X11WorkspaceTest, AddressesOpenWithTheMimeListsHandlerWithoutXdgOpenOrSayWhyNot) {
    const QString folder = data_.path();
    const QString marker = folder + "/opened";
    const MimeListsInUse lists("inode/directory=com.example.Files.desktop\nx-scheme-handler/trash=com.example.Files.desktop\n");
    QDir().mkpath(folder + "/empty-bin");
    const OnlyPath path(folder + "/empty-bin");
    const auto opened = [&] {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
    };

    const QString projects = folder + "/Projects";
    ASSERT_TRUE(QDir().mkpath(projects));
    EXPECT_TRUE(workspace().openURL(QUrl::fromLocalFile(projects)));
    EXPECT_TRUE(pumpUntil([&] { return opened().size() == 1; }));
    EXPECT_TRUE(workspace().openURL(QUrl("trash:///")));
    EXPECT_TRUE(pumpUntil([&] { return opened().size() == 2; }));
    EXPECT_EQ(opened(), (QStringList{QUrl::fromLocalFile(projects).toString(QUrl::FullyEncoded), "trash:///"}));

    // Nothing opens this scheme and xdg-open is not there: false, and the log says so.
    const qsizetype before = log.lines().size();
    EXPECT_FALSE(workspace().openURL(QUrl("x-nothing-claims-this://here")));
    const QStringList added = log.lines().mid(before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0].contains("x-scheme-handler/x-nothing-claims-this")) << qPrintable(added[0]);
    EXPECT_TRUE(added[0].contains("xdg-open is not installed")) << qPrintable(added[0]);
}

// A file manager known to open the trash location opens it only while the desktop has what it
// opens it with: GVfs's trash backend (its mount file) or KIO's trash worker (its ktrash tool).
TEST_F(X11WorkspaceTest, TheTrashLocationOpensInFileManagersThatListItOrAreKnownToOpenIt) {
    const struct {
        const char* id;
        const char* mimeTypes;
        bool gvfs;
        bool kio;
        bool opens;
    } cases[] = {
        {"com.example.Lister", "inode/directory;x-scheme-handler/trash;", false, false, true},
        {"com.example.Plain", "inode/directory;", true, true, false},
        {"nemo", "inode/directory;", true, false, true},
        {"pcmanfm", "inode/directory;", false, true, false},
        {"org.kde.dolphin", "inode/directory;", false, true, true},
        {"org.kde.dolphin", "inode/directory;", true, false, false},
    };
    const QString mounts = data_.path() + "/gvfs-mounts";
    const QString tools = data_.path() + "/kio-bin";
    ASSERT_TRUE(QDir().mkpath(mounts) && QDir().mkpath(tools));
    const QByteArray savedMounts = qgetenv("GVFS_MOUNTABLE_DIR");
    const bool mountsWereSet = qEnvironmentVariableIsSet("GVFS_MOUNTABLE_DIR");
    const auto restore = qScopeGuard([&] {
        if (mountsWereSet) qputenv("GVFS_MOUNTABLE_DIR", savedMounts);
        else qunsetenv("GVFS_MOUNTABLE_DIR");
    });
    qputenv("GVFS_MOUNTABLE_DIR", mounts.toUtf8());
    const OnlyPath path(tools);
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, GVfs %2, KIO %3").arg(c.id).arg(c.gvfs).arg(c.kio).toStdString());
        QFile mount(mounts + "/trash.mount");
        QFile ktrash(tools + "/ktrash5");
        ASSERT_TRUE(c.gvfs ? mount.open(QIODevice::WriteOnly) : (!mount.exists() || mount.remove()));
        ASSERT_TRUE(c.kio ? ktrash.open(QIODevice::WriteOnly) && ktrash.setPermissions(QFile::ReadOwner | QFile::ExeOwner)
                          : (!ktrash.exists() || ktrash.remove()));
        mount.close();
        ktrash.close();
        QFile entry(data_.path() + "/applications/" + c.id + ".desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QByteArray("[Desktop Entry]\nType=Application\nName=Files\nExec=true %U\nMimeType=") + c.mimeTypes + "\n");
        entry.close();
        const QUrl application = QUrl::fromLocalFile(entry.fileName());
        EXPECT_EQ(fileManager().applicationOpensContentType(application, "x-scheme-handler/trash"), c.opens);
        EXPECT_TRUE(fileManager().applicationOpensContentType(application, "inode/directory"));
    }
}

// The file manager interface on the bus is asked only for the file manager whose it is: its
// running owner's process (this test, which an entry's Exec names), or the program its service
// file starts. Any other file manager hears `otherwise`, and nothing is started for it.
TEST_F(X11WorkspaceTest, ItemsAreShownOverTheBusOnlyByTheFileManagerThatOwnsOrWouldStartIt) {
    // Started by the bus, the stand-in writes a line for its empty command line, and never takes the name.
    const ProgramSessionBus& bus = ProgramSessionBus::instance();
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
    QFile service(bus.serviceFolder() + "/org.example.Files.FileManager1.service");
    const auto removed = qScopeGuard([&] {
        service.remove();
        bus.reload();
    });
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write(QStringLiteral("[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec=%1/files-tool\n")
                      .arg(data_.path())
                      .toUtf8());
    service.close();
    ASSERT_TRUE(bus.reload());
    const QUrl item = QUrl::fromLocalFile(data_.path() + "/files-tool");
    const auto heardOtherwise = [&](const char* fileManager) {
        bool otherwise = false;
        this->fileManager().showItemsInFileManager(fileManager, {item}, [&] { otherwise = true; });
        return pumpUntil([&] { return otherwise; });
    };
    NamedBusConnection manager(bus.address(), QStringLiteral("file-manager"));
    ASSERT_TRUE(manager->isConnected());
    FakeFileManager files;
    ASSERT_TRUE(manager->registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &files, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(manager->registerService(QStringLiteral("org.freedesktop.FileManager1")));
    EXPECT_TRUE(heardOtherwise("com.example.Files")) << "the running owner is another program";
    EXPECT_TRUE(heardOtherwise(""));
    EXPECT_TRUE(files.shown.isEmpty());
    bool otherwise = false;
    fileManager().showItemsInFileManager("com.example.Self", {item}, [&] { otherwise = true; });
    EXPECT_TRUE(pumpUntil([&] { return !files.shown.isEmpty(); }));
    EXPECT_EQ(files.shown.value(0), QStringList{item.toString(QUrl::FullyEncoded)});
    EXPECT_FALSE(otherwise);

    // With no owner, the bus would start the program of its service file.
    ASSERT_TRUE(manager->unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
    const QString started = data_.path() + "/opened";
    EXPECT_TRUE(heardOtherwise("com.example.Other"));
    EXPECT_FALSE(QFile::exists(started)) << "the bus does not start another file manager's program";
    fileManager().showItemsInFileManager("com.example.Files", {item}, [] {});
    EXPECT_TRUE(pumpUntil([&] { return QFile::exists(started); })) << "the bus starts the program its service file names";
}

// The icon themes under `root`, with `name` in use, until it goes.
class ThemeInUse {
public:
    ThemeInUse(const QString& root, const char* name) : searchPaths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
        QIcon::setThemeSearchPaths({root});
        QIcon::setThemeName(QString::fromLatin1(name));
    }
    ~ThemeInUse() {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(name_);
    }
    ThemeInUse(const ThemeInUse&) = delete;
    ThemeInUse& operator=(const ThemeInUse&) = delete;

private:
    QStringList searchPaths_;
    QString name_;
};

// The generic icons of content types come from the icon theme under their freedesktop names.
TEST_F(X11WorkspaceTest, ContentTypeIconsAreTheThemesIconsOfTheirKinds) {
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString theme = themes.filePath("varomint-types");
    ASSERT_TRUE(QDir().mkpath(theme + "/48x48/apps"));
    QFile index(theme + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=VaroMint types\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    const struct {
        const char* iconName;
        QRgb color;
    } icons[] = {{"application-x-executable", qRgb(0, 200, 0)}, {"folder", qRgb(0, 0, 200)},
                 {"text-html", qRgb(200, 0, 0)}, {"unknown", qRgb(90, 90, 90)}};
    for (const auto& icon : icons) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(icon.color);
        ASSERT_TRUE(image.save(theme + "/48x48/apps/" + icon.iconName + ".png"));
    }
    const ThemeInUse inUse(themes.path(), "varomint-types");

    const struct {
        const char* type;
        QRgb color;
    } cases[] = {{"com.apple.application-bundle", qRgb(0, 200, 0)}, {"public.folder", qRgb(0, 0, 200)},
                 {"public.url", qRgb(200, 0, 0)}, {"public.html", qRgb(200, 0, 0)},
                 {"public.internet-location", qRgb(200, 0, 0)},
                 {"public.data", qRgb(90, 90, 90)}};
    for (const auto& c : cases) {
        const QImage icon = workspace().iconForContentType(QString::fromLatin1(c.type));
        ASSERT_FALSE(icon.isNull()) << c.type;
        EXPECT_EQ(icon.pixel(icon.width() / 2, icon.height() / 2), c.color) << c.type;
    }
}

// The trash's named images are the theme's "user-trash-full" and "user-trash"; a theme without
// them gives none, and other names are not drawn.
TEST_F(X11WorkspaceTest, TheTrashsNamedImagesComeFromTheIconTheme) {
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    for (const char* name : {"varomint-bare", "varomint-trash"}) {
        const QString theme = themes.filePath(name);
        ASSERT_TRUE(QDir().mkpath(theme + "/48x48/places"));
        QFile index(theme + "/index.theme");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=VaroMint\nDirectories=48x48/places\n\n[48x48/places]\nSize=48\nType=Fixed\n");
    }
    for (const auto& [name, color] : {std::pair{"user-trash", qRgb(0, 0, 200)}, std::pair{"user-trash-full", qRgb(200, 0, 0)}}) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(themes.filePath("varomint-trash") + "/48x48/places/" + name + ".png"));
    }
    const ThemeInUse inUse(themes.path(), "varomint-bare");
    EXPECT_TRUE(workspace().namedImage(QString(platform::NSImageNameTrashFull)).isNull()) << "a theme without them";

    QIcon::setThemeName("varomint-trash");
    const QImage full = workspace().namedImage(QString(platform::NSImageNameTrashFull));
    const QImage empty = workspace().namedImage(QString(platform::NSImageNameTrashEmpty));
    ASSERT_FALSE(full.isNull());
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(full.pixel(full.width() / 2, full.height() / 2), qRgb(200, 0, 0));
    EXPECT_EQ(empty.pixel(empty.width() / 2, empty.height() / 2), qRgb(0, 0, 200));
    EXPECT_TRUE(workspace().namedImage(QStringLiteral("NSComputer")).isNull());
}

}  // namespace
}  // namespace varomint::test

#include "X11WorkspaceTest.moc"
