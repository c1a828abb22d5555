// A confirmation the dock asks for opens where the user is looking: over the dock's screen,
// clear of the desktop's panels, its title bar included.

#include "TrayedProgram.h"

#include "support/KeptPicture.h"

#include <QByteArray>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::owned;
using varomint::test::TrayedProgram;
using varomint::test::waitFor;

const platform::ValueMap kOnboarded{{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)}};

// The part of the screen no panel covers, as the window manager gives it, and the frame the
// window manager put around `w`.
struct Desk {
    xcb_connection_t* c;
    xcb_window_t root;

    explicit Desk(const QString& display) : c(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~Desk() { xcb_disconnect(c); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    std::optional<QRect> workArea() {
        const auto reply = owned(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, varomint::test::internAtom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < 16) return std::nullopt;
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }
    // The program's mapped top-level windows, but for its docks, in root coordinates.
    std::vector<QRect> programWindows(qint64 pid) {
        std::vector<QRect> found;
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
        if (!tree) return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            if (varomint::test::cardinalProperty(c, w, atom("_NET_WM_PID")) != pid ||
                varomint::test::cardinalProperty(c, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) == dock)
                continue;
            const auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
            const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry && geometry->width >= 40)
                found.push_back(QRect(geometry->x, geometry->y, geometry->width, geometry->height));
        }
        return found;
    }
    // The program's managed window but for its docks (it has no other while the dock asks), with the frame the window manager put around
    // it (its title bar included), in root coordinates.
    std::optional<QRect> framedWindow(qint64 pid) {
        const auto list = owned(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list) return std::nullopt;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            if (varomint::test::cardinalProperty(c, ids[i], atom("_NET_WM_PID")) != pid ||
                varomint::test::cardinalProperty(c, ids[i], atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) ==
                    atom("_NET_WM_WINDOW_TYPE_DOCK"))
                continue;
            xcb_window_t top = ids[i];
            for (;;) {
                const auto up = owned(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
                if (!up || up->parent == root || up->parent == XCB_NONE) break;
                top = up->parent;
            }
            const auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
            const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry)
                return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char* text) { return varomint::test::internAtom(c, text); }
};

TEST(X11Confirmation, RemoveFromDockAsksOverTheDocksScreenClearOfThePanel) {
    TrayedProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start(kOnboarded));
    const qint64 pid = run.program->processId();
    const std::optional<QRect> dock = run.server->settledDock(pid);
    ASSERT_TRUE(dock) << "the program maps its dock";
    ASSERT_TRUE(waitFor([&] { return run.server->trayIcon().has_value(); }, 30s)) << "the panel holds the tray";
    Desk desk(run.x.display());
    const std::optional<QRect> work = desk.workArea();
    ASSERT_TRUE(work);
    ASSERT_GT(work->top(), 0) << "the panel at the top keeps its strip from the work area";

    // The pinned file manager's tile, the last but the trash: its actions panel, then its last
    // row, "Remove from Dock".
    const QPoint tile(dock->right() - 5 - 48 - 4 - 24, dock->center().y());
    run.x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())});
    std::this_thread::sleep_for(300ms);
    run.x.xdotool({QStringLiteral("click"), QStringLiteral("3")});
    std::optional<QRect> panel;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const QRect& w : desk.programWindows(pid))
                if (w.bottom() <= dock->bottom() && w.top() < dock->top() && w.width() >= 200) panel = w;
            return panel.has_value();
        },
        15s))
        << "the actions panel opens";
    std::this_thread::sleep_for(1s);  // past its opening animation
    run.x.screenshot(QStringLiteral("confirmation-actions-panel"));
    // Its first row, a third of the way down the drawn panel.
    run.click(QPoint(panel->center().x(), panel->top() + panel->height() * 3 / 10));

    std::optional<QRect> frame;
    ASSERT_TRUE(waitFor([&] { return (frame = desk.framedWindow(pid)).has_value(); }, 15s))
        << "the confirmation opens";
    std::this_thread::sleep_for(1s);
    frame = desk.framedWindow(pid);
    ASSERT_TRUE(frame);
    run.x.screenshot(QStringLiteral("confirmation-remove-from-dock"));
    SCOPED_TRACE(testing::Message() << "frame " << frame->x() << "," << frame->y() << " " << frame->width() << "x"
                                    << frame->height() << " in the work area " << work->x() << "," << work->y() << " "
                                    << work->width() << "x" << work->height());
    EXPECT_TRUE(work->contains(*frame)) << "the whole window, title bar too, is clear of the panel";
    EXPECT_LE(std::abs(frame->center().x() - work->center().x()), 2) << "centred across the dock's screen";
    EXPECT_LE(std::abs(frame->center().y() - work->center().y()), work->height() / 4) << "in the screen's middle";
    EXPECT_TRUE(run.server->managedWindow(pid, "VaroMint Pro")) << "its title bar names the program, not its executable";

    // Cancelled, the tile stays.
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitFor([&] { return !desk.framedWindow(pid); }, 10s)) << "Escape cancels";
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
