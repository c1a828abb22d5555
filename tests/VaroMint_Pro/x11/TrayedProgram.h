#pragma once

// The built program on a private X server with openbox and a system tray, and the test's reads
// of that server: the tray's icon and the program's managed windows.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace varomint::test {

using namespace std::chrono_literals;

// The test's reads of the server: the tray's icon and the program's managed windows.
class Server {
public:
    explicit Server(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Server() { xcb_disconnect(c_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }

    // The dock's outline once it holds still.
    std::optional<QRect> settledDock(qint64 pid) { return varomint::test::settledDockOutline(c_, pid, 20s); }

    // The program's window embedded somewhere inside the tray's: its status icon, in root
    // coordinates.
    std::optional<QRect> trayIcon() { return trayIconBelow(root_, false); }

    // The program's managed, mapped window titled `title`, in root coordinates.
    std::optional<QRect> managedWindow(qint64 pid, const QByteArray& title) {
        const std::optional<xcb_window_t> w = managedWindowId(pid, title);
        return w ? std::optional(rootRect(*w)) : std::nullopt;
    }

    // Whether that window has the keyboard focus, as the window manager says: keys typed now go to it.
    bool isActiveWindow(qint64 pid, const QByteArray& title) {
        const std::optional<xcb_window_t> w = managedWindowId(pid, title);
        return w && varomint::test::cardinalProperty(c_, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW) == qint64(*w);
    }

    // The program's mapped popups (menus, the dock's own override-redirect windows): the
    // override-redirect top-level windows of its process.
    std::vector<xcb_window_t> popups(qint64 pid) {
        std::vector<xcb_window_t> found;
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree) return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            if (attributes && attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                varomint::test::cardinalProperty(c_, w, atom("_NET_WM_PID")) == pid)
                found.push_back(w);
        }
        return found;
    }

    // A window's pixels as the server shows them; null when it is not on the screen.
    QImage pixelsOf(xcb_window_t w) {
        const std::optional<QRect> area = rootRect(w);
        return area && !area->isEmpty() ? varomint::test::rootPixels(c_, *area) : QImage();
    }

private:
    std::optional<xcb_window_t> managedWindowId(qint64 pid, const QByteArray& title) {
        const auto list = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list) return std::nullopt;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            const xcb_window_t w = ids[i];
            if (varomint::test::cardinalProperty(c_, w, atom("_NET_WM_PID")) != pid || text(w, atom("_NET_WM_NAME")) != title)
                continue;
            const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return w;
        }
        return std::nullopt;
    }

    std::optional<QRect> trayIconBelow(xcb_window_t parent, bool insideTray) {
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, parent), nullptr));
        if (!tree) return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            const QByteArray name = className(w);
            if (insideTray && name == "VaroMintPro") return rootRect(w);
            if (const std::optional<QRect> found = trayIconBelow(w, insideTray || name == "trayer")) return found;
        }
        return std::nullopt;
    }
    xcb_atom_t atom(const char* name) { return varomint::test::internAtom(c_, name); }
    QByteArray text(xcb_window_t w, xcb_atom_t property) {
        const auto reply = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (!reply) return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }
    // The second string of WM_CLASS.
    QByteArray className(xcb_window_t w) {
        const QList<QByteArray> parts = text(w, XCB_ATOM_WM_CLASS).split('\0');
        return parts.size() > 1 ? parts[1] : QByteArray();
    }
    std::optional<QRect> rootRect(xcb_window_t w) {
        const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        const auto origin = owned(xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
        if (!geometry || !origin) return std::nullopt;
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

// The built program, onboarded, on a private X server with openbox and a system tray in a panel
// along the top that keeps its strip from the work area, as a desktop's panel does.
struct TrayedProgram {
    explicit TrayedProgram(XSession::WindowManagerKeys keys = XSession::WindowManagerKeys::standard,
                           ProgramHome::Start start = ProgramHome::Start::returning)
        : x(keys), home(start) {}

    XSession x;
    std::unique_ptr<Server> server;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;

    void start(const platform::ValueMap& settings) {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        server = std::make_unique<Server>(x.display());
        ASSERT_TRUE(server->ok());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(home.writeSettings(settings));
        ASSERT_NE(x.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                    QStringLiteral("right"), QStringLiteral("--widthtype"),
                                                    QStringLiteral("request"), QStringLiteral("--height"),
                                                    QStringLiteral("24"), QStringLiteral("--SetDockType"),
                                                    QStringLiteral("true"), QStringLiteral("--SetPartialStrut"),
                                                    QStringLiteral("true")}),
                  nullptr)
            << "trayer is installed";
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("500")});
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
    }

    void click(QPoint at) {
        x.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        std::this_thread::sleep_for(200ms);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }

    // Opens the status menu from the tray icon and chooses its first item, "Settings...".
    void chooseSettingsFromTheTray() {
        std::optional<QRect> icon;
        ASSERT_TRUE(waitFor([&] { return (icon = server->trayIcon()).has_value(); }, 30s)) << "the tray shows the icon";
        const QPoint centre = icon->center();
        const qint64 pid = program->processId();
        const std::vector<xcb_window_t> before = server->popups(pid);
        x.xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        // Keys typed before the menu has the keyboard would go elsewhere: a loaded machine may take
        // a while. The menu is the popup the click mapped; once drawn, Down until its first row is
        // drawn highlighted, then Return chooses it.
        xcb_window_t menu = XCB_NONE;
        ASSERT_TRUE(waitFor(
            [&] {
                for (const xcb_window_t w : server->popups(pid))
                    if (std::find(before.begin(), before.end(), w) == before.end()) menu = w;
                return menu != XCB_NONE;
            },
            20s))
            << "the status menu opens";
        QImage unhighlighted;
        ASSERT_TRUE(waitFor(
            [&] {
                const QImage drawn = server->pixelsOf(menu);
                std::this_thread::sleep_for(100ms);
                unhighlighted = server->pixelsOf(menu);
                return !unhighlighted.isNull() && unhighlighted == drawn;
            },
            20s))
            << "the status menu is drawn";
        ASSERT_TRUE(waitFor(
            [&] {
                x.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
                return waitFor([&] { return server->pixelsOf(menu) != unhighlighted; }, 3s);
            },
            20s))
            << "the status menu takes the keyboard";
        x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }
};

}  // namespace varomint::test
