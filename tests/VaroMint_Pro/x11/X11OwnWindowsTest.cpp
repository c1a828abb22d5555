#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/KeptPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::owned;

// Set in the child process that shows the windows: "plain" or "composited".
constexpr const char* kModeVariable = "VAROMINT_OWN_WINDOWS_MODE";

xcb_connection_t* qtConnection() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The child of the root window holding `window`.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window) {
    while (true) {
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

bool isViewable(xcb_connection_t* c, xcb_window_t window) {
    const auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The root's children, bottom to top.
QList<xcb_window_t> stacking(xcb_connection_t* c) {
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, rootOf(c)), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

QColor pixelAt(xcb_connection_t* c, QPoint point) {
    const QImage image = varomint::test::rootPixels(c, QRect(point, QSize(1, 1)));
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

bool near(const QColor& a, const QColor& b, int tolerance = 4) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Runs the main loop while the server draws; whether `done` came to hold.
bool settle(const std::function<bool()>& done) { return varomint::test::pumpMainLoopUntil(done, 5s); }

// On a test's X server (openbox, with or without xcompmgr), each own window shows as the screen
// allows. The windows must be Qt's own on that server, so the cases run in a child process of
// this program whose Qt shows there; the parent only starts the server and reads the verdict.
class X11OwnWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error()); }

    ::testing::AssertionResult runChild(const QString& mode) {
        QTemporaryDir folder;
        const QString report = folder.filePath(QStringLiteral("report.json"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QString::fromLatin1(kModeVariable), mode);
        env.remove(QStringLiteral("XAUTHORITY"));
        auto child = ChildProcess::start(QCoreApplication::applicationFilePath(),
                                         {QStringLiteral("--gtest_filter=X11OwnWindowsOnTheServer.*"),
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

TEST_F(X11OwnWindowsTest, WithoutACompositingManagerThePanelIsOpaqueAndShaped) {
    EXPECT_TRUE(runChild(QStringLiteral("plain")));
}

TEST_F(X11OwnWindowsTest, WithACompositingManagerThePanelIsTranslucent) {
    ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
    EXPECT_TRUE(runChild(QStringLiteral("composited")));
}

// The child's part: a panel and its background window over an opaque red window.
TEST(X11OwnWindowsOnTheServer, ThePanelAndItsBackground) {
    const QByteArray mode = qgetenv(kModeVariable);
    if (mode.isEmpty()) GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const bool composited = mode == "composited";
    varomint::test::X11DefaultPlatform installed(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
    platform::Platform& platform = platform::Platform::current();
    ASSERT_TRUE(settle([&] { return platform.compositing().isTranslucencyAvailable() == composited; }));
    xcb_connection_t* c = qtConnection();

    // Screen frames have their origin at the bottom left of the 1600 x 1200 screen.
    const QRectF frame(300, 400, 480, 300);
    const QRect onServer(300, 1200 - 400 - 300, 480, 300);
    QWidget below(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    below.setPalette(red);
    below.setAutoFillBackground(true);
    below.setGeometry(onServer.adjusted(-50, -50, 50, 50));
    below.show();
    ASSERT_TRUE(settle([&] { return pixelAt(c, onServer.center()) == QColor(Qt::red); }));

    varomint::PanelWindow panel(QStringLiteral("OwnWindowsPanel"));
    panel.setFrame(frame);
    auto* content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    panel.setContentView(content);
    panel.orderFront();
    varomint::PanelBackgroundAttachment background(varomint::DockBackgroundConfiguration{},
                                                   varomint::PanelBackgroundPresentation::staticPresentation(),
                                                   varomint::ColorScheme::dark);
    background.backgroundWindow().setFrame(frame);
    // The background comes once the content has its size, after the panel is on screen.
    ASSERT_TRUE(settle([&] { return isViewable(c, xcb_window_t(panel.winId())); }));
    background.orderBelowPanel(&panel, frame);

    // Never above the panel: at once, and while the windows come on screen and are drawn.
    const xcb_window_t panelWindow = topLevelOf(c, xcb_window_t(panel.winId()));
    const xcb_window_t backgroundWindow = topLevelOf(c, xcb_window_t(background.backgroundWindow().winId()));
    QElapsedTimer watched;
    watched.start();
    bool bothSeen = false;
    do {
        const QList<xcb_window_t> order = stacking(c);
        ASSERT_TRUE(order.contains(panelWindow) && order.contains(backgroundWindow));
        ASSERT_LT(order.indexOf(backgroundWindow), order.indexOf(panelWindow)) << "after " << watched.elapsed() << " ms";
        bothSeen = bothSeen || (isViewable(c, panelWindow) && isViewable(c, backgroundWindow));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (watched.elapsed() < 500);
    EXPECT_TRUE(bothSeen);

    const QColor opaque = varomint::opaqueDockBackgroundColor(varomint::DockBackgroundConfiguration{},
                                                              varomint::DockBackgroundSurface::panel,
                                                              varomint::ColorScheme::dark);
    const QPoint middle = onServer.center();
    const QPoint corner = onServer.topLeft() + QPoint(1, 1);
    EXPECT_EQ(panel.isTranslucent(), composited);
    const auto extents =
        owned(xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, xcb_window_t(panel.winId())), nullptr));
    ASSERT_TRUE(extents);
    if (composited) {
        EXPECT_FALSE(extents->bounding_shaped) << "the rounded corners are drawn smooth, the window whole";
        // The red below shows through the material.
        EXPECT_TRUE(settle([&] {
            const QColor seen = pixelAt(c, middle);
            return seen.red() > opaque.red() + 40 && seen.green() < opaque.green() + 8;
        })) << qPrintable(pixelAt(c, middle).name());
    } else {
        EXPECT_TRUE(extents->bounding_shaped);
        EXPECT_TRUE(settle([&] { return near(pixelAt(c, middle), opaque); }))
            << qPrintable(pixelAt(c, middle).name()) << " for " << qPrintable(opaque.name());
        // Cut away, the corner shows the window below, not black.
        EXPECT_TRUE(settle([&] { return pixelAt(c, corner) == QColor(Qt::red); })) << qPrintable(pixelAt(c, corner).name());
    }

    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
        QDir().mkpath(folder);
        varomint::test::rootPixels(c, QRect(0, 0, 1600, 1200))
            .save(folder + QStringLiteral("/own-windows-%1.png").arg(QString::fromLatin1(mode)));
    }
}

}  // namespace
