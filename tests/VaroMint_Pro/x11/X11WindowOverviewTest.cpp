// App Exposé on a Linux desktop, in the built program on a private X server under openbox: files
// dragged from another application rest on its running tile, and the window manager's overview
// on the test's own session bus (a stand-in for KWin's window view effect) is asked to show that
// application's window.

#include "TrayedProgram.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/FileContents.h"
#include "support/PrivateSessionBus.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::fileText;
using varomint::test::waitFor;
using varomint::test::XSession;
namespace K = varomint::SettingsKeys;

const QString kPython = QFileInfo(QStringLiteral("/usr/bin/python3")).canonicalFilePath();
const QString kWindowViewScript = QStringLiteral(VAROMINT_FIXTURES_DIR "/overview/window_view1.py");

TEST(X11WindowOverview, FilesRestingOnARunningApplicationsTileShowItsWindowInTheWindowManagersOverview) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    varomint::test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
    const QDir base = QFileInfo(home.configFolder()).dir();
    const QString calls = base.filePath(QStringLiteral("window-view-calls"));
    const QString status = base.filePath(QStringLiteral("drag-status.txt"));
    const QString dragged = base.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(varomint::test::writeFile(dragged, "notes\n"));

    // Nothing pinned: the drag source's tile is the dock's only application tile.
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{});
    ASSERT_TRUE(home.writeSettings(
        {{K::dockExternalDropBehavior().name(),
          varomint::StoredForm<varomint::DockExternalDropBehavior>::encode(varomint::DockExternalDropBehavior::dragToAppExpose)},
         {K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
         {K::activeProfileId().name(), profile.id},
         {K::showProfileButton().name(), false},
         {K::showDockEndTrash().name(), false}}));
    QStringList environment = home.environment(x.display());
    environment << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus.address();
    const ChildProcess::Announced view = ChildProcess::startAnnouncing(
        kPython, {kWindowViewScript, QStringLiteral("--own"), calls, QStringLiteral("--ready"), QStringLiteral("%fd")},
        environment, 15s);
    ASSERT_TRUE(view.process && view.line.startsWith("ready")) << "the stand-in owns org.kde.KWin.Effect.WindowView1";

    ChildProcess* source = x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                   {QUrl::fromLocalFile(dragged).toString(), status, QStringLiteral("100"),
                                    QStringLiteral("100"), QStringLiteral("240"), QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, environment);
    ASSERT_NE(program, nullptr);
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const std::optional<QRect> outline =
        varomint::test::settled([&] { return varomint::test::dockOutline(c, program->processId()); }, 30s);
    ASSERT_TRUE(outline) << "the program maps its dock";

    // The drag begins in the source's window and goes along the dock, resting at each step
    // longer than the spring's delay, until the overview is asked; it ends away from the dock.
    const auto move = [&](int px, int py) {
        return x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(py)});
    };
    move(200, 180);
    x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) move(200 + 6 * step, 180 + 4 * step);
    const int y = outline->center().y();
    bool asked = false;
    for (int px = outline->left() + 8; px < outline->right() && !asked; px += 16) {
        move(px, y);
        asked = waitFor([&] { return !fileText(calls).isEmpty(); }, 1500ms);
    }
    x.screenshot(QStringLiteral("window-overview-drag-rests-on-tile"));
    move(400, 150);
    x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(asked) << "the overview is asked; the source heard:\n" << qPrintable(fileText(status));

    // Asked once, with the source's own window: the one whose process is the source's.
    const QStringList lines = fileText(calls).trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 1) << qPrintable(fileText(calls));
    bool ok = false;
    const xcb_window_t window = lines.front().trimmed().toUInt(&ok);
    ASSERT_TRUE(ok) << qPrintable(lines.front());
    EXPECT_EQ(varomint::test::cardinalProperty(c, window, varomint::test::internAtom(c, "_NET_WM_PID")),
              source->processId());
    EXPECT_TRUE(program->isRunning());
}

// Window-relative places in the settings window (1040 × 680): its search field, the first result,
// and the switch of "Show in Mission Control and App Exposé" where that result scrolls it
// (measured on its picture).
const QPoint kSearchField(101, 60), kFirstResult(153, 128), kRevealSwitch(973, 423);
// Where the switch sits when no note stands under its row (the page is scrolled to its end).
const QPoint kRevealSwitchWithoutNote(973, 448);

// Under openbox nothing tells when a window overview is open: the General page's "Show in Mission
// Control and App Exposé" row is dimmed with its reason under it, and a click on its switch
// changes nothing.
TEST(X11WindowOverview, TheRevealInMissionControlRowTakesNoClickUnderOpenbox) {
    varomint::test::TrayedProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start({{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)},
                                       {K::enableAutoHide().name(), platform::Value(true)}}));
    const qint64 pid = run.program->processId();
    ASSERT_NO_FATAL_FAILURE(run.chooseSettingsFromTheTray());
    std::optional<QRect> window;
    ASSERT_TRUE(waitFor([&] { return (window = run.server->managedWindow(pid, "VaroMint Pro")).has_value(); }, 20s))
        << "the settings window opens";
    std::this_thread::sleep_for(1s);
    run.click(window->topLeft() + kSearchField);
    run.x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Mission Control")});
    std::this_thread::sleep_for(1s);
    run.click(window->topLeft() + kFirstResult);
    std::this_thread::sleep_for(1500ms);
    run.x.screenshot(QStringLiteral("general-reveal-in-mission-control-unavailable"));
    for (const QPoint place : {kRevealSwitch, kRevealSwitchWithoutNote}) {
        run.click(window->topLeft() + place);
        std::this_thread::sleep_for(1s);
    }
    run.x.screenshot(QStringLiteral("general-reveal-in-mission-control-clicked"));
    const platform::Value stored = platform::Value(run.home.storedSettings())[K::autoHideRevealInMissionControl().name()];
    EXPECT_NE(stored.toBool(), std::optional<bool>(true)) << "the switch was turned on";
    const platform::Value above = platform::Value(run.home.storedSettings())[K::autoHideRevealOnlyInDockArea().name()];
    EXPECT_NE(above.toBool(), std::optional<bool>(false)) << "the click landed on the row above instead";
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
