// The built program on a private X server, on a desktop without xdg-utils: a click on a pinned
// folder's tile starts the file manager the MIME lists choose for folders, through its desktop
// entry, with the folder to open.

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

TEST(X11FileManager, AClickOnAFolderTileStartsTheFileManagerOfTheMimeListsWithoutXdgOpen) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    // A stand-in file manager: it writes what it was asked to open to a marker file.
    const QString marker = home.filePath(QStringLiteral("opened"));
    const QString tool = home.filePath(QStringLiteral("files-tool"));
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"%1\"\n").arg(marker).toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(home.installApplication(QStringLiteral("com.example.Files"), QStringLiteral("Files"), tool + QStringLiteral(" %U")));
    ASSERT_TRUE(QDir().mkpath(home.configFolder()));
    QFile lists(home.configFolder() + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(lists.open(QIODevice::WriteOnly));
    lists.write("[Default Applications]\ninode/directory=com.example.Files.desktop\n");
    lists.close();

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
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, withoutXdgOpen(home.environment(x.display())));
    ASSERT_NE(program, nullptr);
    std::optional<QRect> dock;
    ASSERT_TRUE(waitFor([&] {
        const std::optional<QRect> now = varomint::test::dockOutline(c, program->processId());
        const bool settled = now && now == dock;
        dock = now;
        return settled;
    }, 30s, 1s)) << "the program maps its dock";

    const QPoint tile = dock->center();
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())}));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    const auto opened = [&] {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    };
    EXPECT_TRUE(waitFor([&] { return !opened().isEmpty(); }, 15s)) << "the file manager was started";
    x.screenshot(QStringLiteral("file-manager-folder-click"));
    EXPECT_EQ(opened(), QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
