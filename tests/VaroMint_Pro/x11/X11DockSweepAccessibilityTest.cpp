// The built program's calls on the accessibility bus while the pointer sweeps along its dock:
// the program and two accessible applications (one with a menu bar, one without) on a private X
// server and accessibility bus, a dbus-monitor counting every method call on that bus.

#include "fixtures/atspi/AccessibleDesktop.h"
#include "fixtures/atspi/BusMonitor.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::AccessibleDesktop;
using varomint::test::BusMonitor;
using varomint::test::ChildProcess;
using varomint::test::MenuTestAppProcess;
using varomint::test::waitFor;

class X11DockSweepAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.error().isEmpty()) << qPrintable(desk.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(folder.isValid());
        c_ = xcb_connect(qPrintable(desk.x().display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
    }
    void TearDown() override {
        if (c_) xcb_disconnect(c_);
    }

    // The menu test application under a name of its own, so that each copy is an application.
    std::unique_ptr<MenuTestAppProcess> startApp(const QString& name, const QStringList& arguments) {
        const QString copy = folder.filePath(name);
        if (!QFile::copy(QStringLiteral(VAROMINT_TEST_MENU_APP), copy)) return nullptr;
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
        return std::make_unique<MenuTestAppProcess>(
            MenuTestAppProcess::Options{desk.x().display(), desk.bus().clientEnvironment(), arguments, copy});
    }

    int dockWidth() {
        const auto outline = varomint::test::dockOutline(c_, program->processId());
        return outline ? outline->width() : 0;
    }

    // Along the tiles and back, resting on each long enough for its hover to take.
    void sweep() {
        const int y = dock.center().y();
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= 40; ++i) {
                const int step = pass == 0 ? i : 40 - i;
                const int x = dock.left() + 8 + (dock.width() - 16) * step / 40;
                desk.x().xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
                std::this_thread::sleep_for(25ms);
            }
        desk.x().xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    }

    AccessibleDesktop desk;
    varomint::test::ProgramHome home;
    QTemporaryDir folder;
    std::unique_ptr<ChildProcess> program;
    QRect dock;
    xcb_connection_t* c_ = nullptr;
};

// Hovering a tile asks the application for its menu bar ahead of its actions panel; once the
// program has its answer, sweeping again asks nothing more of either application, whether it
// has a menu bar or none.
TEST_F(X11DockSweepAccessibilityTest, SweepingAgainAsksTheApplicationsNothingMore) {
    ASSERT_TRUE(home.writeSettings({{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)}}));
    desk.x().xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(desk.x().display()));
    ASSERT_NE(program, nullptr);
    const auto before = varomint::test::settledDockOutline(c_, program->processId(), 30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    const auto withMenu = startApp(QStringLiteral("menuapp"), {});
    const auto withoutMenu = startApp(QStringLiteral("plainapp"), {QStringLiteral("--no-menu")});
    ASSERT_TRUE(withMenu && withoutMenu);
    ASSERT_TRUE(desk.waitForRegistration(withMenu->processId()));
    ASSERT_TRUE(desk.waitForRegistration(withoutMenu->processId()));
    ASSERT_TRUE(waitFor([&] { return dockWidth() > before->width() + 80; }, 20s)) << "both applications get tiles";
    const auto settled = varomint::test::settledDockOutline(c_, program->processId(), 10s);
    ASSERT_TRUE(settled);
    dock = *settled;
    desk.x().screenshot(QStringLiteral("dock-sweep-accessible-apps"));

    BusMonitor monitor(desk.bus().accessibilityBusAddress());
    ASSERT_TRUE(monitor.isWatching());
    sweep();
    const int first = monitor.waitForQuiet(1500ms, 30s);
    EXPECT_GT(first, 0) << "the first sweep reads the menu bar";

    monitor.reset();
    for (int i = 0; i < 3; ++i) sweep();
    const int again = monitor.waitForQuiet(1500ms, 30s);
    QStringList seen;
    for (const auto& [member, count] : monitor.callsByMember().asKeyValueRange())
        seen << QStringLiteral("%1 × %2").arg(count).arg(member);
    EXPECT_EQ(again, 0) << "calls during three more sweeps (" << first << " in the first):\n"
                        << qPrintable(seen.join(u'\n'));
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
