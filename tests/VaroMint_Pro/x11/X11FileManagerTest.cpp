// The built program on a private X server, on a desktop without xdg-utils: a click on a pinned
// folder's tile starts the file manager the MIME lists choose for folders, through its desktop
// entry, with the folder to open; a click on the trash tile gives a file manager that opens the
// trash location through GVfs the trash's folder when GVfs has no trash backend.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <thread>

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

// A stand-in file manager installed as `id` and chosen for folders: it writes what it was asked
// to open to a marker file.
struct StandInFileManager {
    explicit StandInFileManager(const varomint::test::ProgramHome& home, const QString& id)
        : marker(home.filePath(QStringLiteral("opened"))) {
        const QString tool = home.filePath(QStringLiteral("files-tool"));
        QFile script(tool);
        ok = script.open(QIODevice::WriteOnly) &&
             script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"%1\"\n").arg(marker).toUtf8()) > 0;
        script.close();
        ok = ok && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
             home.installApplication(id, QStringLiteral("Files"), tool + QStringLiteral(" %U")) && QDir().mkpath(home.configFolder());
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

// Starts the program and clicks a tile of its dock once it has settled.
void clickTheDock(XSession& x, xcb_connection_t* c, const QStringList& environment, Tile where,
                  std::unique_ptr<ChildProcess>& program) {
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
    const QPoint tile = where == Tile::middle ? dock->center() : QPoint(dock->right() - dock->height() / 2, dock->center().y());
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())}));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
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

}  // namespace
