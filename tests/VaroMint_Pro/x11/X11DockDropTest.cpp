// A file dragged from another application onto a pinned application's tile of the built
// program's dock, on a private X server: the drag comes from a real XDND source (a small Qt
// client of ours), the pointer is driven with xdotool, and the drop opens the file with that
// application through its desktop entry.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <fcntl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::waitFor;
using varomint::test::XSession;
using varomint::test::fileText;
using varomint::test::writeFile;
namespace K = varomint::SettingsKeys;

const QString kViewer = QStringLiteral("org.varomint.DropViewer");

// What a drop on the pinned viewer's tile led to: the arguments the viewer was started with (one a
// line, as bytes), what the drag source heard, and the dropped file's path.
struct ViewerDrop {
    QByteArray opened;
    QString status;
    QByteArray dropped;
};

// With drops meant for applications, drops the file `name` of Documents, dragged by its URL as
// a file manager drags it, on the pinned viewer's tile of the running program.
void dropOnThePinnedViewer(const QByteArray& name, ViewerDrop& drop) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const QDir base = QFileInfo(home.configFolder()).dir();
    const QString opened = base.filePath(QStringLiteral("opened.txt"));
    const QString status = base.filePath(QStringLiteral("drag-status.txt"));
    ASSERT_TRUE(QDir().mkpath(base.filePath(QStringLiteral("Documents"))));
    drop.dropped = QFile::encodeName(base.filePath(QStringLiteral("Documents"))) + '/' + name;
    QFile file;
    const int fd = ::open(drop.dropped.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_TRUE(fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    ASSERT_EQ(file.write("notes\n"), 6);
    file.close();
    const QString dragged = QString::fromLatin1("file://" + drop.dropped.toPercentEncoding("/"));
    // The viewer writes the files it is started with.
    const QString viewer = base.filePath(QStringLiteral("bin/drop-viewer"));
    ASSERT_TRUE(writeFile(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + opened.toUtf8() + "'\n"));
    ASSERT_TRUE(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(writeFile(base.filePath(QStringLiteral("data/applications/%1.desktop").arg(kViewer)),
                          "[Desktop Entry]\nType=Application\nName=Drop Viewer\nExec=" + viewer.toUtf8() + " %f\n"));

    varomint::DockProfile profile(QStringLiteral("drop"), QStringLiteral("Drop"),
                                  varomint::DockConfiguration{{varomint::DockItem(varomint::DockItem::App{
                                      .bundleIdentifier = kViewer, .name = QStringLiteral("Drop Viewer")})}});
    ASSERT_TRUE(home.writeSettings(
        {{K::dockExternalDropBehavior().name(),
          varomint::StoredForm<varomint::DockExternalDropBehavior>::encode(varomint::DockExternalDropBehavior::dragToApp)},
         {K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
         {K::activeProfileId().name(), profile.id},
         {QStringLiteral("debugModeEnabled"), true}}));

    // The drag source first, so that its own tile is in the dock before the dock settles.
    ChildProcess* source = x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                   {dragged, status, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("240"),
                                    QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const std::optional<QRect> outline = varomint::test::settled([&] { return varomint::test::dockOutline(c, program->processId()); }, 30s);
    ASSERT_TRUE(outline) << "the program maps its dock";

    // Pressed in the source's window and moved, the drag begins; released over the dock, it
    // ends there. The whole dock takes the drag (it notices drags over it), so a drop is tried
    // from the leading end on, half a tile further each time, until one starts the viewer: the
    // pinned viewer's tile comes before every running one.
    const auto move = [&](int px, int py) {
        return x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(py)});
    };
    const auto dropAt = [&](int px, int py) {
        const qsizetype ended = fileText(status).count(u"done");
        move(200, 180);
        x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step) move(200 + 6 * step, 180 + 4 * step);
        for (int step = 1; step <= 5; ++step) move(206 + (px - 206) * step / 5, 196 + (py - 196) * step / 5);
        std::this_thread::sleep_for(300ms);
        x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return waitFor([&] { return fileText(status).count(u"done") > ended; }, 10s);
    };
    const int y = outline->center().y();
    std::optional<int> taken;
    for (int px = outline->left() + 12; px < outline->left() + 200 && !taken; px += 24) {
        ASSERT_TRUE(dropAt(px, y)) << "the drag ends; the source heard:\n" << qPrintable(fileText(status));
        if (waitFor([&] { return !fileText(opened).isEmpty(); }, 2s)) taken = px;
    }
    ASSERT_TRUE(taken) << "the viewer is started; the source heard:\n" << qPrintable(fileText(status))
                       << "the program logged:\n"
                       << qPrintable(fileText(home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log")));
    QFile written(opened);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    drop.opened = written.readAll();
    drop.status = fileText(status);
}

// The viewer is started with the dropped file; the drag source hears that its drop was taken as
// a copy.
TEST(X11DockDrop, AFileDroppedFromAnotherApplicationOnAPinnedApplicationOpensItWithIt) {
    ViewerDrop drop;
    dropOnThePinnedViewer("notes.txt", drop);
    if (HasFatalFailure()) return;
    EXPECT_EQ(QString::fromUtf8(drop.opened).trimmed(), QString::fromUtf8(drop.dropped));
    EXPECT_TRUE(drop.status.trimmed().endsWith(u"done copy")) << qPrintable(drop.status);
}

// A dropped file whose name is not UTF-8 reaches the viewer by its own bytes.
TEST(X11DockDrop, AFileWhoseNameIsNotUtf8DroppedOnAPinnedApplicationReachesItByItsOwnBytes) {
    ViewerDrop drop;
    dropOnThePinnedViewer("a\xff", drop);
    if (HasFatalFailure()) return;
    EXPECT_EQ(drop.opened, drop.dropped + '\n');
}

}  // namespace
