// The built program on a private X server, on a desktop without xdg-utils: a click on a pinned
// folder's tile starts the file manager the MIME lists choose for folders, through its desktop
// entry, with the folder to open; a click on the trash tile gives a file manager that opens the
// trash location through GVfs the trash's folder when GVfs has no trash backend. "Show in …" asks
// the desktop's file manager interface on the session bus only when the chosen file manager holds
// it, and opens the item's folder when another program does or the chosen one does not answer.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/PrivateSessionBus.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::waitFor;
using varomint::test::XSession;
namespace K = varomint::SettingsKeys;

// The environment without any folder of PATH that holds xdg-open.
QStringList withoutXdgOpen(QStringList environment) {
    for (QString& line : environment) {
        if (!line.startsWith(u"PATH=")) continue;
        QStringList kept;
        for (const QString& folder : line.mid(5).split(u':', Qt::SkipEmptyParts))
            if (!QFile::exists(folder + QStringLiteral("/xdg-open"))) kept.append(folder);
        line = QStringLiteral("PATH=") + kept.join(u':');
    }
    return environment;
}

// The stand-in file manager's bus interface and the program its desktop entry may start, in the
// system's Python (where dbus-python is).
const QString kPython = QFileInfo(QStringLiteral("/usr/bin/python3")).canonicalFilePath();
const QString kFileManagerScript = QStringLiteral(VAROMINT_FIXTURES_DIR "/filemanager/file_manager1.py");

// A stand-in file manager installed as `id` and chosen for folders: it writes what it was asked
// to open to a marker file. A shell script, unless it is `inPython`: then its program is the one
// the Python stand-in's bus interface runs in.
struct StandInFileManager {
    enum class Program { shell, inPython };

    explicit StandInFileManager(const varomint::test::ProgramHome& home, const QString& id, Program program = Program::shell)
        : marker(home.filePath(QStringLiteral("opened"))) {
        const QString tool = home.filePath(QStringLiteral("files-tool"));
        QFile script(tool);
        ok = script.open(QIODevice::WriteOnly) &&
             script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"%1\"\n").arg(marker).toUtf8()) > 0;
        script.close();
        const QString exec = program == Program::shell
                                 ? tool + QStringLiteral(" %U")
                                 : QStringLiteral("%1 %2 --opened %3 %U").arg(kPython, kFileManagerScript, marker);
        ok = ok && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
             home.installApplication(id, QStringLiteral("Files"), exec) && QDir().mkpath(home.configFolder());
        QFile lists(home.configFolder() + QStringLiteral("/mimeapps.list"));
        ok = ok && lists.open(QIODevice::WriteOnly) &&
             lists.write("[Default Applications]\ninode/directory=" + id.toUtf8() + ".desktop\n") > 0;
    }
    QString opened() const {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    QString marker;
    bool ok = false;
};

enum class Tile { middle, last };

// Starts the program and gives its dock's outline once it has settled.
void startTheDock(XSession& x, xcb_connection_t* c, const QStringList& environment, std::unique_ptr<ChildProcess>& program,
                  QRect& outline) {
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
    program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, environment);
    ASSERT_NE(program, nullptr);
    std::optional<QRect> dock;
    ASSERT_TRUE(waitFor([&] {
        const std::optional<QRect> now = varomint::test::dockOutline(c, program->processId());
        const bool settled = now && now == dock;
        dock = now;
        return settled;
    }, 30s, 1s)) << "the program maps its dock";
    outline = *dock;
}

// Moves the pointer to `at` and clicks `button` there once the dock has seen it come.
void clickAt(XSession& x, QPoint at, const char* button) {
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QString::fromLatin1(button)}));
}

// Starts the program and clicks a tile of its dock once it has settled.
void clickTheDock(XSession& x, xcb_connection_t* c, const QStringList& environment, Tile where,
                  std::unique_ptr<ChildProcess>& program) {
    QRect dock;
    ASSERT_NO_FATAL_FAILURE(startTheDock(x, c, environment, program, dock));
    const QPoint tile = where == Tile::middle ? dock.center() : QPoint(dock.right() - dock.height() / 2, dock.center().y());
    ASSERT_NO_FATAL_FAILURE(clickAt(x, tile, "1"));
}

// The program's mapped top-level windows standing above the dock `below`, at least a panel's width.
std::vector<QRect> panelsAbove(xcb_connection_t* c, qint64 pid, const QRect& below) {
    std::vector<QRect> found;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto tree = varomint::test::owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        if (varomint::test::cardinalProperty(c, w, varomint::test::internAtom(c, "_NET_WM_PID")) != pid) continue;
        const auto attributes = varomint::test::owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        const auto geometry = varomint::test::owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || geometry->width < 200) continue;
        const QRect r(geometry->x, geometry->y, geometry->width, geometry->height);
        if (r.bottom() <= below.bottom() && r.top() < below.top()) found.push_back(r);
    }
    return found;
}

// A private X server, a connection to it and the program's home.
class X11FileManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_FALSE(xcb_connection_has_error(c));
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    }

    XSession x;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{
        xcb_connect(x.display().toLatin1().constData(), nullptr), &xcb_disconnect};
    xcb_connection_t* const c = connection.get();
    varomint::test::ProgramHome home;
};

TEST_F(X11FileManager, AClickOnAFolderTileStartsTheFileManagerOfTheMimeListsWithoutXdgOpen) {
    const StandInFileManager files(home, QStringLiteral("com.example.Files"));
    ASSERT_TRUE(files.ok);

    const QString folder = home.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const varomint::DockItem pinned(varomint::DockItem::Folder{.path = folder, .name = QStringLiteral("Projects")});
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{{pinned}});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false},
                                    {K::folderClickShowsContents().name(), false}}));
    std::unique_ptr<ChildProcess> program;
    ASSERT_NO_FATAL_FAILURE(clickTheDock(x, c, withoutXdgOpen(home.environment(x.display())), Tile::middle, program));
    EXPECT_TRUE(waitFor([&] { return !files.opened().isEmpty(); }, 15s)) << "the file manager was started";
    x.screenshot(QStringLiteral("file-manager-folder-click"));
    EXPECT_EQ(files.opened(), QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(program->isRunning());
}

// PCManFM opens "trash:///" through GVfs; where GVfs has no trash backend it is given the trash's folder.
TEST_F(X11FileManager, AClickOnTheTrashGivesTheTrashsFolderToAFileManagerWithoutGvfsTrash) {
    const StandInFileManager files(home, QStringLiteral("pcmanfm"));
    ASSERT_TRUE(files.ok);
    const QString trash = home.filePath(QStringLiteral("data/Trash/files"));
    const QString mounts = home.filePath(QStringLiteral("gvfs-mounts"));
    ASSERT_TRUE(QDir().mkpath(trash) && QDir().mkpath(home.filePath(QStringLiteral("data/Trash/info"))) && QDir().mkpath(mounts));
    ASSERT_TRUE(home.writeSettings({{K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), true},
                                    {K::showProfileButton().name(), false}}));
    QStringList environment = withoutXdgOpen(home.environment(x.display()));
    environment << QStringLiteral("GVFS_MOUNTABLE_DIR=") + mounts;
    std::unique_ptr<ChildProcess> program;
    ASSERT_NO_FATAL_FAILURE(clickTheDock(x, c, environment, Tile::last, program));
    EXPECT_TRUE(waitFor([&] { return !files.opened().isEmpty(); }, 15s)) << "the file manager was started";
    x.screenshot(QStringLiteral("file-manager-trash-click"));
    EXPECT_EQ(files.opened(), QUrl::fromLocalFile(trash + u'/').toString(QUrl::FullyEncoded));
    EXPECT_TRUE(program->isRunning());
}

// A pinned file's actions panel: its rows are "Open", "Open With...", "Show in …", "Copy Path",
// "Copy File", then "Remove from Dock" apart: the third row's middle sits at 0.39 of the panel
// window's height (measured on its picture).
constexpr double kShowInRow = 0.39;

// A file pinned alone in the dock, the desktop's session bus private to the test, and "pcmanfm"
// the chosen file manager.
class X11ShowInFileManager : public X11FileManager {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(X11FileManager::SetUp());
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile note(item);
        ASSERT_TRUE(note.open(QIODevice::WriteOnly) && note.write("notes\n") > 0);
        const varomint::DockItem pinned(varomint::DockItem::File{.path = item, .name = QStringLiteral("notes.txt"), .customIconPath = {}});
        const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{{pinned}});
        ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                        {K::activeProfileId().name(), profile.id},
                                        {K::showRunningApps().name(), false},
                                        {K::showDockEndTrash().name(), false},
                                        {K::showProfileButton().name(), false}}));
        environment = withoutXdgOpen(home.environment(x.display()));
        environment << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus.address();
    }

    // Starts the stand-in's bus interface (answering, or not when `hangs`), which writes the items
    // it is asked to show to `calls`.
    void ownTheBusInterface(bool hangs) {
        QStringList arguments{kFileManagerScript, QStringLiteral("--own"), calls, QStringLiteral("--ready"), QStringLiteral("%fd")};
        if (hangs) arguments << QStringLiteral("--hang");
        owner = ChildProcess::startAnnouncing(kPython, arguments, environment, 15s);
        ASSERT_TRUE(owner.process && owner.line.startsWith("ready")) << "the stand-in owns org.freedesktop.FileManager1";
    }

    // Starts the program, opens the pinned file's actions panel and chooses "Show in …".
    void chooseShowIn() {
        ASSERT_NO_FATAL_FAILURE(startTheDock(x, c, environment, program, dock));
        ASSERT_NO_FATAL_FAILURE(clickAt(x, dock.center(), "3"));
        std::optional<QRect> panel;
        ASSERT_TRUE(waitFor([&] {
            const std::vector<QRect> found = panelsAbove(c, program->processId(), dock);
            if (!found.empty()) panel = found.front();
            return panel.has_value();
        }, 15s)) << "the actions panel opens";
        std::this_thread::sleep_for(1s);  // past its opening animation
        x.screenshot(QStringLiteral("show-in-file-manager-panel"));
        ASSERT_NO_FATAL_FAILURE(clickAt(x, QPoint(panel->center().x(), panel->top() + int(panel->height() * kShowInRow)), "1"));
    }

    QString callsSoFar() const {
        QFile f(calls);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    varomint::test::PrivateSessionBus bus;
    const QString folder = home.filePath(QStringLiteral("Projects"));
    const QString item = folder + QStringLiteral("/notes.txt");
    const QString calls = home.filePath(QStringLiteral("show-items-calls"));
    QStringList environment;
    ChildProcess::Announced owner;
    std::unique_ptr<ChildProcess> program;
    QRect dock;
};

// Another file manager than the chosen one holds the bus interface: it is asked nothing, and the
// chosen one opens the item's folder.
TEST_F(X11ShowInFileManager, AnotherProgramsBusInterfaceIsNotAskedAndTheChosenFileManagerOpensTheFolder) {
    const StandInFileManager files(home, QStringLiteral("pcmanfm"));
    ASSERT_TRUE(files.ok);
    ASSERT_NO_FATAL_FAILURE(ownTheBusInterface(false));
    ASSERT_NO_FATAL_FAILURE(chooseShowIn());
    EXPECT_TRUE(waitFor([&] { return !files.opened().isEmpty(); }, 15s)) << "the chosen file manager was started";
    EXPECT_EQ(files.opened().toStdString(), QUrl::fromLocalFile(folder + u'/').toString(QUrl::FullyEncoded).toStdString());
    EXPECT_EQ(callsSoFar().toStdString(), "") << "the other file manager was asked to show the item";
    EXPECT_TRUE(program->isRunning());
}

// The chosen file manager holds the bus interface and never answers: the dock goes on drawing
// meanwhile, and the item's folder opens once the call is given up.
TEST_F(X11ShowInFileManager, AChosenFileManagerThatDoesNotAnswerLeavesTheDockDrawingAndTheFolderOpens) {
    const StandInFileManager files(home, QStringLiteral("pcmanfm"), StandInFileManager::Program::inPython);
    ASSERT_TRUE(files.ok);
    ASSERT_NO_FATAL_FAILURE(ownTheBusInterface(true));
    ASSERT_NO_FATAL_FAILURE(chooseShowIn());
    ASSERT_TRUE(waitFor([&] { return !callsSoFar().isEmpty(); }, 15s)) << "the chosen file manager is asked";
    EXPECT_EQ(callsSoFar().toStdString(), QUrl::fromLocalFile(item).toString(QUrl::FullyEncoded).toStdString());

    // Once the panel has gone, the dock still draws what the pointer does while the call waits.
    ASSERT_TRUE(waitFor([&] { return panelsAbove(c, program->processId(), dock).empty(); }, 10s)) << "the panel closes";
    const QRect area = dock.adjusted(-dock.width(), -dock.height(), dock.width(), 0);
    const QImage before = varomint::test::rootPixels(c, area);
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(dock.center().x()), QString::number(dock.center().y())}));
    EXPECT_TRUE(waitFor([&] { return varomint::test::rootPixels(c, area) != before; }, 10s)) << "the dock redraws";
    x.screenshot(QStringLiteral("show-in-file-manager-waiting"));
    EXPECT_EQ(files.opened().toStdString(), "") << "the call is still waiting";

    EXPECT_TRUE(waitFor([&] { return !files.opened().isEmpty(); }, 15s)) << "the folder opens once the call is given up";
    EXPECT_EQ(files.opened().toStdString(), QUrl::fromLocalFile(folder + u'/').toString(QUrl::FullyEncoded).toStdString());
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
