// The dock as a user sees it after driving it from the keyboard: the built program on the test's
// X server, keys typed into the server, the dock's pixels read from the server.
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "support/FileContents.h"

#include <QFile>
#include <QHash>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::fileBytes;

class X11DockKeyboardNavigationTest : public ::testing::Test {
protected:
    X11DockKeyboardNavigationTest() : x(XSession::WindowManagerKeys::altEscapeOnly) {}

    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        auto opened = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        watcher = *opened;
        ASSERT_TRUE(home.writeSettings({{QStringLiteral("enableLetterNav"), true},
                                        {QStringLiteral("debugModeEnabled"), true}}));
    }

    quint32 open(ChildProcess* process) {
        if (!process) return 0;
        const qint32 pid = qint32(process->processId());
        quint32 id = 0;
        watcher->waitFor(
            [&] {
                for (const auto& w : watcher->clients().windows())
                    if (w.pid == pid && w.viewable) id = w.id;
                return id != 0;
            },
            30s);
        return id;
    }
    std::unique_ptr<ChildProcess> startProgramAndWait() {
        auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        const QString log = home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log");
        if (program && !watcher->waitFor([&] { return fileBytes(log).contains("Full scan complete"); }, 30s))
            ADD_FAILURE() << "the program did not finish its window scan";
        return program;
    }

    XSession x;
    varomint::test::ProgramHome home;
    std::shared_ptr<platform::x11::X11Session> watcher;
};

// The share, in percent, of a picture of the dock that shows its bare background (the colour
// most of it has): a tile that is not drawn leaves background where it stands.
int bareShare(const QImage& picture) {
    if (picture.isNull()) return 100;
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    qint64 most = 0;
    for (const qint64 count : counts) most = std::max(most, count);
    return int(100 * most / (qint64(picture.width()) * picture.height()));
}

// Each keyboard navigation of the dock dims the tiles it cannot open while it runs; once it ends
// every tile is drawn again, with the pointer far from the dock all along.
TEST_F(X11DockKeyboardNavigationTest, TheDockIsDrawnAsBeforeOnceKeyboardNavigationEnds) {
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
    // A window to preview, active.
    const quint32 window = open(x.startTestWindow(QStringLiteral("Previewed"), QStringLiteral("#406080"), {60, 60, 400, 300}));
    ASSERT_TRUE(window);
    const auto program = startProgramAndWait();
    ASSERT_TRUE(program);
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const qint64 pid = program->processId();
    const std::optional<QRect> outline = varomint::test::settledDockOutline(c, pid, 30s);
    ASSERT_TRUE(outline) << "the program maps its dock";
    const auto bare = [&] { return bareShare(varomint::test::rootPixels(c, *outline)); };
    const std::optional<int> before = varomint::test::settled([&] { return std::optional(bare()); }, 20s);
    x.screenshot(QStringLiteral("dock-before-navigation"));
    ASSERT_TRUE(before);

    struct Navigation {
        const char* name;
        QStringList begin;
        QStringList end;
    };
    const Navigation navigations[] = {
        {"letter-navigation", {"keydown", "Alt_L", "key", "g"}, {"keyup", "Alt_L", "key", "Escape"}},
        {"preview-navigator", {"keydown", "Alt_L", "key", "w"}, {"keyup", "Alt_L", "key", "Escape"}},
    };
    for (const Navigation& navigation : navigations) {
        ASSERT_TRUE(x.xdotool(navigation.begin));
        x.screenshot(QStringLiteral("dock-during-%1").arg(navigation.name));
        ASSERT_TRUE(x.xdotool(navigation.end));
        const std::optional<int> after = varomint::test::settled([&] { return std::optional(bare()); }, 20s);
        x.screenshot(QStringLiteral("dock-after-%1").arg(navigation.name));
        ASSERT_TRUE(after);
        EXPECT_LE(*after, *before + 3) << navigation.name << ": every tile is drawn again";
    }
    xcb_disconnect(c);
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
