#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XSession.h"
#include "support/KeptPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;

// Set in the child process that shows the dock window: "plain" or "composited".
constexpr const char* kModeVariable = "VAROMINT_DOCK_WINDOW_MODE";
constexpr const char* kBelowTitle = "DockBelow";
constexpr const char* kFocusTitle = "DockFocus";

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_connection_t* qtConnection() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// A 32-bit list property: atoms, cardinals or window ids.
QList<quint32> listProperty(xcb_connection_t* c, xcb_window_t window, const char* name) {
    const auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QList<quint32>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

// The child of the root window holding `window`.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window) {
    while (true) {
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

// The root's children, bottom to top.
QList<xcb_window_t> stacking(xcb_connection_t* c) {
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, rootOf(c)), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

QRect rootGeometry(xcb_connection_t* c, xcb_window_t window) {
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto at = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootOf(c), 0, 0), nullptr));
    if (!geometry || !at) return {};
    return {at->dst_x, at->dst_y, geometry->width, geometry->height};
}

QList<QRect> inputShape(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = owned(xcb_shape_get_rectangles_reply(
        c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr));
    if (!reply) return {};
    QList<QRect> out;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        out.append(QRect(r[i].x, r[i].y, r[i].width, r[i].height));
    return out;
}

xcb_window_t activeWindow(xcb_connection_t* c) {
    const QList<quint32> active = listProperty(c, rootOf(c), "_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? XCB_NONE : active.first();
}

bool settle(const std::function<bool()>& done) { return varomint::test::pumpMainLoopUntil(done, 5s); }

// The window-list entry titled `title`, through the platform's window server.
platform::ValueMap windowInfo(const QString& title) {
    const platform::Value list = platform::Platform::current().windowServer().copyWindowInfo(
        platform::kCGWindowListOptionOnScreenOnly | platform::kCGWindowListExcludeDesktopElements, 0);
    for (const platform::Value& entry : list.list())
        if (entry[QString(platform::kCGWindowName)].toString() == title) return entry.map();
    return {};
}

// The dock's own look: a rounded background along the bottom of its window, drawn translucent
// when the screen composes and opaque (the window cut to its outline) when it does not.
class DockContent : public QWidget {
public:
    static constexpr QRect kBackground{100, 100, 1000, 104};

    explicit DockContent(bool translucent) : translucent_(translucent) {}
    QList<QPoint> presses;

    QPainterPath outline() const {
        QPainterPath path;
        path.addRoundedRect(QRectF(kBackground), 24, 24);
        return path;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(outline(), translucent_ ? QColor(40, 60, 90, 150) : QColor(40, 60, 90));
        p.fillRect(QRect(300, 130, 600, 60), QColor(230, 180, 60));  // where the icons would be
    }
    void mousePressEvent(QMouseEvent* e) override { presses.append(e->position().toPoint()); }

private:
    bool translucent_;
};

class X11DockWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        // The window the dock stands over, and one that has the focus before the clicks.
        ASSERT_NE(x.startXterm(QString::fromLatin1(kBelowTitle), {100, 800, 1400, 380}), nullptr);
        ASSERT_NE(x.startTestWindow(QString::fromLatin1(kFocusTitle), QStringLiteral("#2e7d32"), {1100, 100, 300, 200}),
                  nullptr);
    }

    ::testing::AssertionResult runChild(const QString& mode) {
        QTemporaryDir folder;
        const QString report = folder.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QString::fromLatin1(kModeVariable), mode);
        env.remove(QStringLiteral("XAUTHORITY"));
        auto child = ChildProcess::start(QCoreApplication::applicationFilePath(),
                                         {QStringLiteral("--gtest_filter=X11DockWindowOnTheServer.*"),
                                          QStringLiteral("--gtest_output=json:") + report},
                                         env.toStringList(), ChildProcess::StandardError::kept);
        if (!child) return ::testing::AssertionFailure() << "the child did not start";
        const std::optional<int> code = child->waitForExit(60s);
        QFile file(report);
        const QByteArray details = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no report");
        if (code == 0 && !details.contains("\"SKIPPED\"")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the child ended with " << (code ? *code : -1) << ":\n"
                                             << details.constData();
    }

    XSession x;
};

TEST_F(X11DockWindowTest, WithoutACompositingManagerTheDockIsOpaqueAndClicksBesideItsHitRegionPassThrough) {
    EXPECT_TRUE(runChild(QStringLiteral("plain")));
}

TEST_F(X11DockWindowTest, WithACompositingManagerTheDockIsTranslucentAndClicksBesideItsHitRegionPassThrough) {
    ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
    EXPECT_TRUE(runChild(QStringLiteral("composited")));
}

// The child's part: a dock window over the bottom of the 1600 x 1200 screen, its hit region the
// middle of its background, over an xterm, while another window has the focus.
TEST(X11DockWindowOnTheServer, ADockWindowWithAShapedInputRegion) {
    const QByteArray mode = qgetenv(kModeVariable);
    if (mode.isEmpty()) GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const bool composited = mode == "composited";
    varomint::test::X11DefaultPlatform installed(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
    platform::Platform& platform = platform::Platform::current();
    ASSERT_TRUE(settle([&] { return platform.compositing().isTranslucencyAvailable() == composited; }));
    xcb_connection_t* c = qtConnection();
    const auto windowNumber = [](const char* title) {
        return xcb_window_t(windowInfo(QString::fromLatin1(title)).value(QString(platform::kCGWindowNumber)).toInteger().value_or(0));
    };
    ASSERT_TRUE(settle([&] { return windowNumber(kBelowTitle) && windowNumber(kFocusTitle); }));
    const xcb_window_t below = windowNumber(kBelowTitle);
    auto clickAtRoot = [](QPoint at) {
        const auto tool = ChildProcess::start(QStringLiteral("xdotool"),
                                              {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                               QStringLiteral("click"), QStringLiteral("1")},
                                              QProcessEnvironment::systemEnvironment().toStringList());
        return tool && tool->waitForExit(5s) == 0;
    };
    // The other window takes the focus with a click, whichever came up last.
    ASSERT_TRUE(clickAtRoot({1250, 200}));
    ASSERT_TRUE(settle([&] { return activeWindow(c) == windowNumber(kFocusTitle); }));
    const xcb_window_t focused = activeWindow(c);

    // A strip 204 points high along the bottom edge, from x 200 to 1400 (screen coordinates).
    DockContent dock(composited);
    dock.setWindowTitle(QStringLiteral("Dock"));
    const int level = platform.windowServer().windowLevelForKey(platform::kCGUtilityWindowLevelKey) - 1;
    platform::OwnWindows& own = platform.ownWindows();
    own.apply(&dock, platform::WindowAttributes::dockWindow(level));
    own.setFrame(&dock, QRectF(200, 0, 1200, 204));
    const QRect onServer(200, 1200 - 204, 1200, 204);
    if (!composited)
        platform.compositing().setShape(&dock, QRegion(dock.outline().toFillPolygon().toPolygon(), Qt::WindingFill));
    const QRect hit(300, 100, 600, 104);
    own.setInputRegion(&dock, QRegion(hit));
    own.orderFront(&dock);
    const auto window = xcb_window_t(dock.winId());
    ASSERT_TRUE(settle([&] { return rootGeometry(c, window) == onServer; })) << "at the frame it was given";

    // A dock window as the window manager knows one.
    EXPECT_EQ(listProperty(c, window, "_NET_WM_WINDOW_TYPE"), QList<quint32>{atom(c, "_NET_WM_WINDOW_TYPE_DOCK")});
    const QList<quint32> state = listProperty(c, window, "_NET_WM_STATE");
    // On every desktop: openbox says so with the desktop number alone, not the sticky state.
    for (const char* name : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(state.contains(atom(c, name))) << name;
    EXPECT_EQ(listProperty(c, window, "_NET_WM_DESKTOP"), QList<quint32>{0xFFFFFFFF});
    xcb_icccm_wm_hints_t hints{};
    ASSERT_TRUE(xcb_icccm_get_wm_hints_reply(c, xcb_icccm_get_wm_hints(c, window), &hints, nullptr));
    EXPECT_TRUE((hints.flags & XCB_ICCCM_WM_HINT_INPUT) && !hints.input) << "never takes the focus";
    // The window manager may still be taking the window in (reparenting it) when it is read.
    EXPECT_TRUE(settle([&] { return rootGeometry(c, topLevelOf(c, window)) == onServer; })) << "no frame around it";
    EXPECT_EQ(inputShape(c, window), QList<QRect>{hit});
    // Listed with its owner and the Dock's layer.
    ASSERT_TRUE(settle([&] { return !windowInfo(QStringLiteral("Dock")).isEmpty(); }));
    const platform::ValueMap listed = windowInfo(QStringLiteral("Dock"));
    EXPECT_EQ(listed.value(QString(platform::kCGWindowOwnerPID)).toInteger(), QCoreApplication::applicationPid());
    EXPECT_EQ(listed.value(QString(platform::kCGWindowLayer)).toInteger(),
              platform.windowServer().windowLevelForKey(platform::kCGDockWindowLevelKey));

    // A picture of the screen before the clicks, when asked for.
    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
        varomint::test::pumpMainLoopUntil([] { return false; }, 500ms);  // drawn
        const auto import = ChildProcess::start(
            QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), folder + QStringLiteral("/dock-window-%1.png").arg(QString::fromLatin1(mode))},
            QProcessEnvironment::systemEnvironment().toStringList());
        EXPECT_TRUE(import && import->waitForExit(20s) == 0);
    }

    // Clicks beside the hit region reach the xterm below, which takes the focus and comes up, and
    // still stays under the dock.
    const auto belowFrame = topLevelOf(c, below);
    auto clickAt = [&](QPoint inWindow) { return clickAtRoot(onServer.topLeft() + inWindow); };
    const QPoint inside = hit.center();
    ASSERT_TRUE(clickAt(inside));
    ASSERT_TRUE(settle([&] { return dock.presses.size() == 1; })) << "the hit region takes the click";
    EXPECT_EQ(dock.presses.first(), inside);
    EXPECT_FALSE(settle([&] { return activeWindow(c) != focused; }))
        << "nothing takes the focus: " << activeWindow(c) << " not " << focused << ", dock " << window << ", xterm " << below;

    for (const QPoint beside : {QPoint(150, 150) /* on the background */, QPoint(50, 20) /* above it */}) {
        SCOPED_TRACE(beside.x());
        ASSERT_TRUE(clickAtRoot({1250, 200}));
        ASSERT_TRUE(settle([&] { return activeWindow(c) == focused; }));
        ASSERT_TRUE(clickAt(beside));
        EXPECT_TRUE(settle([&] { return activeWindow(c) == below; })) << "the xterm took the click";
        EXPECT_EQ(dock.presses.size(), 1);
        const QList<xcb_window_t> order = stacking(c);
        EXPECT_LT(order.indexOf(belowFrame), order.indexOf(topLevelOf(c, window))) << "the dock stays above";
    }
}

}  // namespace
