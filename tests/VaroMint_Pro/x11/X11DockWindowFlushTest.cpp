#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "fixtures/x11/ChildTests.h"
#include "fixtures/x11/DamageWatch.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::test::DamageWatch;
using varomint::test::XSession;

// Set in the child process that shows the dock window.
constexpr const char* kChildVariable = "VAROMINT_DOCK_FLUSH_CHILD";

// Draws one opaque rectangle, as the dock draws its row, on a clear window.
class Drawing : public QWidget {
public:
    QRect drawn;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(drawn, Qt::white); }
};

// Runs the main loop for `time`, whatever comes.
void pumpFor(std::chrono::milliseconds time) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < time.count()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// On a server without a compositing manager the dock window is cut to what it draws: a drawing
// that takes in more of the window grows the shape, and the window is exposed where it grew a
// moment after the frame that drew it (with openbox, that frame may show none of that part).
// The exposed part is flushed, with the next frame at the latest: the window shows all of the new
// drawing.
TEST(X11DockWindowFlushOnTheServer, AGrownDrawingIsShownWhole) {
    if (qgetenv(kChildVariable).isEmpty()) GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    varomint::test::X11DefaultPlatform installed(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
    xcb_connection_t* c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    ASSERT_FALSE(varomint::test::compositingManagerRuns(c));

    // At the bottom of the 1600 x 1200 screen (screen frames start at its bottom left).
    const QRect onServer(0, 1200 - 204, 1600, 204);
    varomint::DockWindow window(QRectF(0, 0, 1600, 204));
    auto content = std::make_unique<Drawing>();
    Drawing* drawing = content.get();
    drawing->drawn = QRect(600, 120, 200, 60);
    window.setContent(std::move(content), {});
    window.show();
    ASSERT_TRUE(varomint::test::pumpMainLoopUntil([&] { return window.windowHandle()->isExposed(); }, 5s));
    pumpFor(500ms);
    DamageWatch damage(qEnvironmentVariable("DISPLAY"), xcb_window_t(window.winId()));
    ASSERT_TRUE(damage.ok());

    struct Case {
        const char* what;
        QRect drawn;
    };
    const Case cases[] = {
        {"wider", QRect(600, 120, 320, 60)},
        {"taller", QRect(600, 40, 320, 140)},
        {"moved along", QRect(700, 40, 320, 140)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        damage.take();
        drawing->drawn = k.drawn;
        drawing->update();
        pumpFor(400ms);
        QRegion flushed;
        for (const QRect& r : damage.take()) flushed += r;
        EXPECT_TRUE((QRegion(k.drawn) - flushed).isEmpty()) << "the new drawing is flushed";
        const QImage shown = varomint::test::rootPixels(c, k.drawn.translated(onServer.topLeft()));
        ASSERT_FALSE(shown.isNull());
        for (const QPoint p : {QPoint(0, 0), QPoint(shown.width() - 1, 0), QPoint(0, shown.height() - 1),
                               QPoint(shown.width() - 1, shown.height() - 1), QPoint(shown.width() / 2, shown.height() / 2)})
            EXPECT_EQ(shown.pixel(p) & 0xffffff, 0xffffffu) << "at " << p.x() << "," << p.y();
    }
}

// Without a compositing manager (openbox alone), the child shows the dock window and reads the
// server's reports; the parent starts the server and reads the verdict.
TEST(X11DockWindowFlush, AGrownDrawingIsShownWhole) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::expectOwnTestsPassOnServer(x.display(), QStringLiteral("X11DockWindowFlushOnTheServer.*"), kChildVariable, 60s);
}

}  // namespace
