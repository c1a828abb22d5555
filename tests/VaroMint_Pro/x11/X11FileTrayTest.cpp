// The built program's file tray on a private X server, without a compositing manager and with
// xcompmgr drawing shadows: wheel turns over the dock open its second tier toward the screen
// edge, and a file dragged there from another client (a real XDND source of ours) lands in the
// tray's storage, which the kept tray mirrors on disk. On a side dock the mouse wheel opens it
// as well, turned up and down as most wheels turn, or sideways away from the edge.

#include "fixtures/kdeconnect/FakeKdeConnectProcess.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "support/FileContents.h"
#include "support/PrivateSessionBus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::waitFor;
namespace K = varomint::SettingsKeys;

constexpr QRgb kGround = qRgb(0x30, 0x70, 0xa0);

using varomint::test::compositingManagerRuns;
using varomint::test::fileText;

// Where anything but the desktop is drawn in `area`, in root coordinates.
QRect drawnBounds(xcb_connection_t* c, const QRect& area) {
    const QImage image = varomint::test::rootPixels(c, area);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (kGround & 0xffffff)) bounds |= QRect(x, y, 1, 1);
    return bounds.translated(area.topLeft());
}

// What `read` gives once two reads half a second apart agree; none within `timeout`.
QRect settledBounds(const std::function<QRect()>& read, std::chrono::milliseconds timeout) {
    QRect last;
    const bool settled = waitFor([&] {
        const QRect now = read();
        const bool same = !now.isEmpty() && now == last;
        last = now;
        return same;
    }, timeout, 500ms);
    return settled ? last : QRect();
}

// The targets of the links the kept tray holds.
QStringList shelfLinks(const QString& shelf) {
    QStringList targets;
    for (const QFileInfo& entry : QDir(shelf).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (entry.isSymLink()) targets << entry.symLinkTarget();
    return targets;
}

// Presses in the drag source's window, drags to `to` and releases there; whether the source
// heard the drag end.
bool dragFromSource(XSession& x, const QString& status, QPoint to) {
    const auto move = [&](int px, int py) {
        return x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(py)});
    };
    const qsizetype ended = fileText(status).count(u"done");
    move(200, 180);
    x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) move(200 + 6 * step, 180 + 4 * step);
    for (int step = 1; step <= 6; ++step) move(206 + (to.x() - 206) * step / 6, 196 + (to.y() - 196) * step / 6);
    std::this_thread::sleep_for(300ms);
    x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    return waitFor([&] { return fileText(status).count(u"done") > ended; }, 10s);
}

class X11FileTray : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11FileTray, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11FileTray, AFileDraggedFromAnotherClientOntoTheOpenTrayLandsInItsStorage) {
    const bool composited = GetParam();
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {QStringLiteral("-c")}), nullptr) << "xcompmgr is installed";
        ASSERT_TRUE(waitFor([&] { return compositingManagerRuns(c); }, 10s));
    }
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = varomint::test::rootPixels(c, QRect(800, 1190, 1, 1));
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (kGround & 0xffffff);
    }, 20s)) << "the desktop is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const QString dropped = home.filePath(QStringLiteral("Documents/report.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dropped).path()));
    {
        QFile file(dropped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("quarterly\n") == 10);
    }
    const QString status = home.filePath(QStringLiteral("drag-status.txt"));
    const QString shelf = home.filePath(QStringLiteral("data/VaroMintPro/Shelf"));

    // The footer zone is as long as the dock: a row of pinned notes gives the tray its room.
    QList<varomint::DockItem> pinned{varomint::DockItem(varomint::DockItem::Folder{.path = QFileInfo(dropped).path(), .name = QStringLiteral("Documents")})};
    for (int i = 1; i <= 9; ++i) {
        const QString note = home.filePath(QStringLiteral("Documents/note %1.txt").arg(i));
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("note\n") == 5);
        pinned.append(varomint::DockItem(varomint::DockItem::File{.path = note, .name = QFileInfo(note).fileName()}));
    }
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{pinned});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false},
                                    {K::fileTrayPersistItems().name(), true},
                                    // The desktop stand-in covers the screen.
                                    {QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false}}));

    ChildProcess* source = x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                   {dropped, status, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("240"),
                                    QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("600")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);

    const QRect bottom(0, 1200 - 400, 1600, 400);
    const QRect row = settledBounds([&] { return drawnBounds(c, bottom); }, 30s);
    ASSERT_FALSE(row.isEmpty()) << "the program draws its dock";
    const std::string name = std::string("filetray-") + (composited ? "composited" : "plain");

    // Wheel turns over the dock open the second tier: the zone opens between the row and the
    // screen edge, so the dock stays against the edge and its row rises.
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(row.center().x()), QString::number(row.center().y())}));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("6"), QStringLiteral("--delay"),
                           QStringLiteral("60"), QStringLiteral("4")}));
    QRect open;
    const bool opened = waitFor([&] {
        open = settledBounds([&] { return drawnBounds(c, bottom); }, 5s);
        return open.height() > row.height() + 20;
    }, 20s, 200ms);
    if (!opened) x.screenshot(QString::fromStdString(name + "-unopened"));
    ASSERT_TRUE(opened) << "the second tier opens: the dock was " << row.height() << " high, then " << open.height();
    EXPECT_NEAR(open.bottom(), row.bottom(), 2) << "the dock stays against the screen edge";
    x.screenshot(QString::fromStdString(name + "-open"));

    // Pressed in the source's window and moved, the drag begins; released over the zone's
    // leading part, where the tray is, it lands there. The tray's exact place is the page's
    // business, so drops are tried from the zone's leading end on until one is taken.
    const auto dropAt = [&](int px, int py) { return dragFromSource(x, status, QPoint(px, py)); };
    const int zoneY = open.bottom() - (open.height() - row.height()) / 2;
    bool taken = false;
    for (int px = open.left() + 30; px < open.center().x() && !taken; px += 30) {
        ASSERT_TRUE(dropAt(px, zoneY)) << "the drag ends; the source heard:\n" << qPrintable(fileText(status));
        taken = waitFor([&] { return !shelfLinks(shelf).isEmpty(); }, 2s);
    }
    std::this_thread::sleep_for(800ms);
    x.screenshot(QString::fromStdString(name + "-dropped"));
    ASSERT_TRUE(taken) << "the kept tray mirrors the dropped file; the source heard:\n" << qPrintable(fileText(status))
                       << "the program logged:\n" << qPrintable(fileText(home.debugLog()));
    EXPECT_EQ(shelfLinks(shelf), QStringList{dropped}) << "the file is referenced where it lies";
    EXPECT_TRUE(QFile::exists(dropped)) << "the user's file stays";
    EXPECT_TRUE(fileText(status).trimmed().endsWith(u"done copy")) << qPrintable(fileText(status));
}

// With drops going to the file tray, a file dragged from another client and held over the closed
// dock opens its second tier on the tray; released there, it lands in the tray.
TEST(X11FileTrayDragOpen, AFileHeldOverTheClosedDockOpensTheTray) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = varomint::test::rootPixels(c, QRect(800, 1190, 1, 1));
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (kGround & 0xffffff);
    }, 20s)) << "the desktop is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const QString dropped = home.filePath(QStringLiteral("Documents/report.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dropped).path()));
    {
        QFile file(dropped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("quarterly\n") == 10);
    }
    const QString status = home.filePath(QStringLiteral("drag-status.txt"));
    const QString shelf = home.filePath(QStringLiteral("data/VaroMintPro/Shelf"));
    QList<varomint::DockItem> pinned;
    for (int i = 1; i <= 9; ++i) {
        const QString note = home.filePath(QStringLiteral("Documents/note %1.txt").arg(i));
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("note\n") == 5);
        pinned.append(varomint::DockItem(varomint::DockItem::File{.path = note, .name = QFileInfo(note).fileName()}));
    }
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{pinned});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false},
                                    {K::fileTrayPersistItems().name(), true},
                                    {K::dockExternalDropBehavior().name(),
                                     varomint::StoredForm<varomint::DockExternalDropBehavior>::encode(
                                         varomint::DockExternalDropBehavior::fileTray)},
                                    {QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false}}));

    ChildProcess* source = x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                   {dropped, status, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("240"),
                                    QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("180")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    const QRect bottom(0, 1200 - 400, 1600, 400);
    const QRect row = settledBounds([&] { return drawnBounds(c, bottom); }, 30s);
    ASSERT_FALSE(row.isEmpty()) << "the program draws its dock";

    // Pressed in the source's window, the drag goes by steps, as a mouse moves, to the dock's row.
    QPoint at(200, 180);
    const auto glide = [&](QPoint to, int steps) {
        for (int step = 1; step <= steps; ++step) {
            const QPoint next = at + (to - at) / (steps - step + 1);
            const QPoint d = next - at;
            x.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(d.x()),
                       QString::number(d.y())});
            at = next;
            std::this_thread::sleep_for(20ms);
        }
    };
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    glide({224, 196}, 4);
    glide(row.center(), 12);
    QRect open;
    const bool opened = waitFor([&] {
        glide(at + QPoint(at.x() % 2 ? -1 : 1, 0), 1);  // a hand never rests quite still
        open = drawnBounds(c, bottom);
        return open.height() > row.height() + 20;
    }, 8s, 200ms);
    x.screenshot(QStringLiteral("filetray-drag-held"));
    x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(opened) << "the second tier opens: the dock was " << row.height() << " high, then " << open.height()
                        << "\nthe program logged:\n" << qPrintable(fileText(home.debugLog()));
    EXPECT_TRUE(waitFor([&] { return fileText(status).contains(u"done"); }, 10s)) << qPrintable(fileText(status));
}

// With KDE Connect running and one paired phone in reach, a file dragged from another client onto
// the open shelf's send-to-device zone goes to that phone.
// Whether a dialog window of the process `pid` is mapped (an alert).
bool showsDialog(xcb_connection_t* c, qint64 pid) {
    using varomint::test::internAtom;
    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");
    const xcb_atom_t typeAtom = internAtom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dialog = internAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    std::vector<xcb_window_t> pending{xcb_setup_roots_iterator(xcb_get_setup(c)).data->root};
    while (!pending.empty()) {
        const xcb_window_t w = pending.back();
        pending.pop_back();
        const auto tree = varomint::test::owned(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            pending.insert(pending.end(), children, children + xcb_query_tree_children_length(tree.get()));
        }
        const auto attributes = varomint::test::owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        if (varomint::test::cardinalProperty(c, w, pidAtom) != pid) continue;
        const auto type = varomint::test::owned(xcb_get_property_reply(c, xcb_get_property(c, 0, w, typeAtom, XCB_ATOM_ATOM, 0, 8), nullptr));
        if (!type) continue;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get()));
        if (std::find(atoms, atoms + xcb_get_property_value_length(type.get()) / 4, dialog) != atoms + xcb_get_property_value_length(type.get()) / 4)
            return true;
    }
    return false;
}

// A phone that takes the file, and one whose share plug-in refuses it: that failure is told in an alert.
class X11SendToDevice : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Device, X11SendToDevice, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "refuses" : "takes"); });

TEST_P(X11SendToDevice, AFileDroppedOnTheSendToDeviceZoneGoesToThePairedDevice) {
    const bool refuses = GetParam();
    varomint::test::PrivateSessionBus bus;
    if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
    varomint::test::FakeKdeConnectProcess kdeconnect(bus.address());
    ASSERT_TRUE(kdeconnect.isReady());
    kdeconnect.send("device phone_1 Pixel 8");
    if (refuses) kdeconnect.send("refuse phone_1");

    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = varomint::test::rootPixels(c, QRect(800, 1190, 1, 1));
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (kGround & 0xffffff);
    }, 20s)) << "the desktop is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const QString dropped = home.filePath(QStringLiteral("Pictures/holiday.png"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dropped).path()));
    {
        QFile file(dropped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("png\n") == 4);
    }
    const QString status = home.filePath(QStringLiteral("drag-status.txt"));
    QList<varomint::DockItem> pinned;
    for (int i = 1; i <= 9; ++i) {
        const QString note = home.filePath(QStringLiteral("Documents/note %1.txt").arg(i));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(note).path()));
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("note\n") == 5);
        pinned.append(varomint::DockItem(varomint::DockItem::File{.path = note, .name = QFileInfo(note).fileName()}));
    }
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{pinned});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false},
                                    {K::showAirDropZone().name(), true},
                                    {QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false}}));
    ASSERT_NE(x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                      {dropped, status, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("240"),
                       QStringLiteral("160")}),
              nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("600")}));
    QStringList environment = home.environment(x.display()).filter(QRegularExpression(QStringLiteral("^(?!DBUS_SESSION_BUS_ADDRESS=)")));
    environment << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus.address();
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, environment);
    ASSERT_NE(program, nullptr);

    const QRect bottom(0, 1200 - 400, 1600, 400);
    const QRect row = settledBounds([&] { return drawnBounds(c, bottom); }, 30s);
    ASSERT_FALSE(row.isEmpty()) << "the program draws its dock";
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(row.center().x()), QString::number(row.center().y())}));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("6"), QStringLiteral("--delay"),
                           QStringLiteral("60"), QStringLiteral("4")}));
    QRect open;
    ASSERT_TRUE(waitFor([&] {
        open = settledBounds([&] { return drawnBounds(c, bottom); }, 5s);
        return open.height() > row.height() + 20;
    }, 20s, 200ms)) << "the second tier opens";
    x.screenshot(QStringLiteral("send-to-device-open"));

    // The zone's place on the page is the page's business: drops go along the zone until the
    // phone is handed the file (a drop on the tray section only adds it to the tray).
    const QString expected = QStringLiteral("shareUrl phone_1 ") + QUrl::fromLocalFile(dropped).toString();
    const int zoneY = open.bottom() - (open.height() - row.height()) / 2;
    bool sent = false;
    for (int px = open.left() + 30; px < open.right() && !sent; px += 40) {
        ASSERT_TRUE(dragFromSource(x, status, QPoint(px, zoneY))) << qPrintable(fileText(status));
        sent = waitFor([&] { return kdeconnect.calls().contains(expected); }, 1500ms);
    }
    x.screenshot(QStringLiteral("send-to-device-dropped"));
    ASSERT_TRUE(sent) << "the phone got the file; it heard:\n" << qPrintable(kdeconnect.calls().join(u'\n'))
                      << "\nthe source heard:\n" << qPrintable(fileText(status))
                      << "\nthe program logged:\n" << qPrintable(fileText(home.debugLog()));
    EXPECT_EQ(kdeconnect.calls().filter(QStringLiteral("shareUrl")), QStringList{expected}) << "sent once";
    EXPECT_TRUE(QFile::exists(dropped)) << "the user's file stays";
    if (refuses) {
        EXPECT_TRUE(waitFor([&] { return showsDialog(c, program->processId()); }, 10s)) << "the failed send is told";
        x.screenshot(QStringLiteral("send-to-device-refused"));
    } else {
        EXPECT_FALSE(showsDialog(c, program->processId()));
    }
    EXPECT_TRUE(program->isRunning());
}

// A side dock: the second tier opens between the row and the left screen edge, so the dock stays
// against the edge and its row moves away from it, from the plain wheel (button 4) and from a
// sideways turn away from the edge (button 7). The file tray page fits in the zone.
class X11SideDockFileTray : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Buttons, X11SideDockFileTray, ::testing::Values(4, 7),
                         [](const auto& paramInfo) { return std::string(paramInfo.param == 4 ? "wheel" : "sideways"); });

TEST_P(X11SideDockFileTray, WheelTurnsOverALeftDockOpenTheFooterZone) {
    const int button = GetParam();
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = varomint::test::rootPixels(c, QRect(10, 600, 1, 1));
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (kGround & 0xffffff);
    }, 20s)) << "the desktop is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    QList<varomint::DockItem> pinned;
    for (int i = 1; i <= 9; ++i) {
        const QString note = home.filePath(QStringLiteral("Documents/note %1.txt").arg(i));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(note).path()));
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("note\n") == 5);
        pinned.append(varomint::DockItem(varomint::DockItem::File{.path = note, .name = QFileInfo(note).fileName()}));
    }
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{pinned});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::dockPosition().name(), varomint::StoredForm<varomint::DockPosition>::encode(varomint::DockPosition::left)},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false},
                                    {QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false}}));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("600")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);

    const QRect left(0, 0, 400, 1200);
    const QRect row = settledBounds([&] { return drawnBounds(c, left); }, 30s);
    ASSERT_FALSE(row.isEmpty()) << "the program draws its dock";
    const std::string name = std::string("filetray-left-") + (button == 4 ? "wheel" : "sideways");

    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(row.center().x()), QString::number(row.center().y())}));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("6"), QStringLiteral("--delay"),
                           QStringLiteral("60"), QString::number(button)}));
    QRect open;
    const bool opened = waitFor([&] {
        open = settledBounds([&] { return drawnBounds(c, left); }, 5s);
        return open.width() > row.width() + 20;
    }, 20s, 200ms);
    if (!opened) x.screenshot(QString::fromStdString(name + "-unopened"));
    ASSERT_TRUE(opened) << "the second tier opens: the dock was " << row.width() << " wide, then " << open.width()
                        << "; the program logged:\n" << qPrintable(fileText(home.debugLog()));
    EXPECT_NEAR(open.left(), row.left(), 2) << "the dock stays against the screen edge";
    EXPECT_EQ(open.height(), row.height()) << "the zone runs along the row, no further";
    x.screenshot(QString::fromStdString(name + "-open"));
}

// A file dragged from another client onto the dock-end trash goes to the trash of the home it
// lies in; the source hears of a copy, so it deletes nothing itself.
TEST(X11DockTrash, AFileDraggedFromAnotherClientOntoTheTrashGoesToTheTrash) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = varomint::test::rootPixels(c, QRect(800, 1190, 1, 1));
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (kGround & 0xffffff);
    }, 20s)) << "the desktop is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const QString dropped = home.filePath(QStringLiteral("Documents/old draft.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dropped).path()));
    {
        QFile file(dropped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("draft\n") == 6);
    }
    const QString status = home.filePath(QStringLiteral("drag-status.txt"));
    const QString trashed = home.filePath(QStringLiteral("data/Trash/files/old draft.txt"));
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), true},
                                    {K::showProfileButton().name(), false},
                                    {QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false}}));
    ChildProcess* source = x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                   {dropped, status, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("240"),
                                    QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("600")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    const QRect bottom(0, 1200 - 400, 1600, 400);
    const QRect row = settledBounds([&] { return drawnBounds(c, bottom); }, 30s);
    ASSERT_FALSE(row.isEmpty()) << "the program draws its dock";

    const auto move = [&](int px, int py) {
        return x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(py)});
    };
    // The trash is the row's last tile, by its trailing end.
    const QPoint at(row.right() - row.height() / 2, row.center().y());
    move(200, 180);
    x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) move(200 + 6 * step, 180 + 4 * step);
    for (int step = 1; step <= 8; ++step) move(206 + (at.x() - 206) * step / 8, 196 + (at.y() - 196) * step / 8);
    std::this_thread::sleep_for(300ms);
    x.screenshot(QStringLiteral("trash-drop-over"));
    x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"done"); }, 10s)) << qPrintable(fileText(status));
    EXPECT_TRUE(waitFor([&] { return QFile::exists(trashed); }, 5s))
        << "the file is in the home's trash; the source heard:\n" << qPrintable(fileText(status));
    EXPECT_FALSE(QFile::exists(dropped));
    EXPECT_TRUE(fileText(status).trimmed().endsWith(u"done copy")) << qPrintable(fileText(status));
}

}  // namespace
