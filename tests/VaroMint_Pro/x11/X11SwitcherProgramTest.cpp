// The switcher as a user meets it: the built program on the test's X server with openbox (which
// binds only Alt-Escape, as for a user who unbound Alt-Tab for the switcher), real client
// windows, keys typed into the server, the switcher turned on in the settings file.
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "support/FileContents.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::fileBytes;

// The deadline only ends a wait that would fail: a loaded machine may take its time.
constexpr std::chrono::seconds kDeadline{60};

// Tests a condition until it holds or the time is up.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout = kDeadline) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class X11SwitcherProgramTest : public ::testing::Test {
protected:
    explicit X11SwitcherProgramTest(XSession::WindowManagerKeys keys = XSession::WindowManagerKeys::altEscapeOnly)
        : x(keys) {}

    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        auto opened = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        watcher = *opened;
        ASSERT_TRUE(home.writeSettings({{QStringLiteral("enableAltTabWindowSwitcher"), true},
                                        {QStringLiteral("windowSwitcherPreviewTiming"), QStringLiteral("immediate")},
                                        {QStringLiteral("debugModeEnabled"), true}}));
    }

    // A managed window of a process of its own, once the window manager shows it.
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
            kDeadline);
        return id;
    }
    // An application of its own: copies of one program named alike would be one.
    quint32 open(const QString& title, QRect geometry) {
        return open(x.startTestWindow(title, "#406080", geometry, 1, QStringLiteral("VaroMint%1").arg(++opened_)));
    }
    bool waitFor(const std::function<bool()>& done) { return watcher->waitFor(done, kDeadline); }
    int opened_ = 0;
    quint32 active() { return watcher->clients().activeWindow(); }
    std::string describe() {
        QStringList titles;
        for (const auto& w : watcher->clients().windows()) titles.append(w.title);
        return QStringLiteral("desktop %1, active %2, front to back: %3")
            .arg(watcher->clients().currentDesktop())
            .arg(active())
            .arg(titles.join(u", "))
            .toStdString();
    }

    std::unique_ptr<ChildProcess> startProgram() {
        return ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    }
    QString logPath() const { return home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log"); }
    // Whether the debug log comes to hold `text` `count` times.
    bool logShows(const QByteArray& text, int count = 1) {
        return eventually([&] { return fileBytes(logPath()).count(text) >= count; });
    }
    // Started, and the windows found: the switcher lists them all from now on.
    std::unique_ptr<ChildProcess> startProgramAndWait() {
        auto program = startProgram();
        if (program && !logShows("Full scan complete")) ADD_FAILURE() << "the program did not finish its window scan";
        return program;
    }
    // Alt held and Tab typed, until the session holds the keyboard: the panel is shown (at once,
    // by the settings) in the same turn as the hold is taken, after the windows are fetched.
    bool openSession(int sessionNumber = 1) {
        return x.xdotool({QStringLiteral("keydown"), QStringLiteral("Alt_L"), QStringLiteral("key"), QStringLiteral("Tab")}) &&
               logShows(kSessionShown, sessionNumber);
    }
    static constexpr const char* kSessionShown = "[Switcher] showPanel";
    // Logged once per session that ends; "[Switcher] finish" may come twice.
    static constexpr const char* kSessionHidden = "[Panel] hide - id=window-switcher";
    bool releaseAlt() { return x.xdotool({QStringLiteral("keyup"), QStringLiteral("Alt_L")}); }

    XSession x;
    varomint::test::ProgramHome home;
    std::shared_ptr<platform::x11::X11Session> watcher;
};

TEST_F(X11SwitcherProgramTest, TheFirstAltTabAfterStartGoesToTheWindowUsedBeforeTheActiveOne) {
    const quint32 first = open(QStringLiteral("First"), {60, 60, 400, 300});
    const quint32 second = open(QStringLiteral("Second"), {500, 60, 400, 300});
    const quint32 third = open(QStringLiteral("Third"), {940, 60, 400, 300});
    const quint32 fourth = open(QStringLiteral("Fourth"), {60, 500, 400, 300});
    ASSERT_TRUE(first && second && third && fourth);
    // The user went back through the windows to the first: the second is the one used before
    // it, though others were opened later.
    for (const quint32 id : {third, second, first}) {
        ASSERT_TRUE(watcher->activate(id));
        ASSERT_TRUE(waitFor([&] { return active() == id && watcher->clients().windows().front().id == id; }))
            << describe();
    }

    const auto program = startProgramAndWait();
    ASSERT_TRUE(program);
    ASSERT_TRUE(openSession());
    ASSERT_TRUE(releaseAlt());
    EXPECT_TRUE(waitFor([&] { return active() == second; })) << describe();
}

TEST_F(X11SwitcherProgramTest, KeysTypedDuringASessionReachNeitherTheFocusedClientNorTheWindowManager) {
    ASSERT_TRUE(open(QStringLiteral("Other"), {700, 60, 400, 300}));
    QTemporaryDir folder;
    const QString received = folder.filePath(QStringLiteral("received"));
    // Everything the terminal receives goes to the file at once.
    const quint32 terminal = open(x.start(
        QStringLiteral("xterm"), {QStringLiteral("-T"), QStringLiteral("Echo"), QStringLiteral("-geometry"),
                                  QStringLiteral("60x12+60+60"), QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("stty raw -echo; exec cat > '%1'").arg(received)}));
    ASSERT_TRUE(terminal) << "xterm is installed";
    ASSERT_TRUE(waitFor([&] { return active() == terminal; })) << describe();
    ASSERT_TRUE(x.xdotool({QStringLiteral("type"), QStringLiteral("x")}));
    ASSERT_TRUE(eventually([&] { return fileBytes(received) == "x"; })) << "the terminal echoes what it receives";

    const auto program = startProgramAndWait();
    ASSERT_TRUE(program);
    ASSERT_TRUE(openSession());
    ASSERT_TRUE(x.xdotool({QStringLiteral("type"), QStringLiteral("abc")}));
    // Alt-Escape: Escape ends the session; the window manager's binding must not fire.
    ASSERT_TRUE(x.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(releaseAlt());
    ASSERT_TRUE(logShows("[Switcher] finish"));

    // Keys arrive in order: once this one is there, any key of the session would be too.
    ASSERT_TRUE(x.xdotool({QStringLiteral("type"), QStringLiteral("y")}));
    EXPECT_TRUE(eventually([&] { return fileBytes(received).endsWith("y"); }, 10s))
        << "the terminal kept the focus; " << describe();
    // Between the two: at most Alt-Tab itself, which the terminal had before any session began.
    const QByteArray all = fileBytes(received);
    ASSERT_TRUE(all.startsWith('x') && all.endsWith('y'));
    const QByteArray during = all.mid(1, all.size() - 2);
    EXPECT_TRUE(during.isEmpty() || during == "\t" || during == "\x1b\t" || during == "\xc2\x89" || during == "\x89")
        << "the terminal received " << during.toHex().constData();
    EXPECT_EQ(active(), terminal) << describe();
    for (const auto& w : watcher->clients().windows()) {
        if (w.pid == qint32(program->processId())) continue;  // the switcher's own windows, going
        EXPECT_EQ(w.id, terminal) << "not sent to the bottom; " << describe();
        break;
    }
}

TEST_F(X11SwitcherProgramTest, ChoosingAWindowOnTheSecondDesktopShowsThatDesktopWithTheWindowActive) {
    ASSERT_TRUE(x.setDesktopCount(2));
    ASSERT_TRUE(waitFor([&] { return watcher->clients().desktopCount() == 2; }));
    const quint32 faraway = open(QStringLiteral("Faraway"), {60, 60, 400, 300});
    const quint32 here = open(QStringLiteral("Here"), {500, 60, 400, 300});
    ASSERT_TRUE(faraway && here);
    ASSERT_TRUE(watcher->moveToDesktop(faraway, 1));
    ASSERT_TRUE(waitFor([&] {
        const auto w = watcher->clients().window(faraway);
        return w && w->desktop == 1 && !w->viewable && active() == here;
    })) << describe();

    const auto program = startProgramAndWait();
    ASSERT_TRUE(program);
    ASSERT_TRUE(openSession());
    ASSERT_TRUE(releaseAlt());
    EXPECT_TRUE(waitFor([&] { return watcher->clients().currentDesktop() == 1 && active() == faraway; })) << describe();
}

TEST_F(X11SwitcherProgramTest, ASecondStartLeavesTheRunningInstancesDebugLogIntact) {
    ASSERT_TRUE(open(QStringLiteral("One"), {60, 60, 400, 300}));
    ASSERT_TRUE(open(QStringLiteral("Two"), {500, 60, 400, 300}));
    const auto running = startProgramAndWait();
    ASSERT_TRUE(running);
    const QByteArray before = fileBytes(logPath());
    ASSERT_TRUE(before.contains("Session Start"));

    const auto second = startProgram();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->waitForExit(kDeadline), 0) << "it hands over to the running instance";
    EXPECT_TRUE(fileBytes(logPath()).startsWith(before));
    EXPECT_FALSE(QFile::exists(home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.previous.log")));
    // The running instance answers the second start with its settings window, in its own time:
    // the session below begins once that window is there, not while it comes.
    const qint32 runningPid = qint32(running->processId());
    EXPECT_TRUE(waitFor([&] {
        for (const auto& w : watcher->clients().windows())
            if (w.pid == runningPid && w.viewable && w.title == QLatin1StringView("VaroMint Pro")) return true;
        return false;
    })) << describe();

    // The running instance still writes into the file that is there.
    ASSERT_TRUE(openSession());
    EXPECT_TRUE(releaseAlt());
    EXPECT_TRUE(running->isRunning());
}

// A window manager that keeps its own Alt-Tab holds the keyboard while it cycles: the session
// cannot hold it, says so once, and runs as before.
class X11SwitcherWithTheWindowManagersAltTab : public X11SwitcherProgramTest {
protected:
    X11SwitcherWithTheWindowManagersAltTab() : X11SwitcherProgramTest(XSession::WindowManagerKeys::standard) {}

    // Alt and Tab held until the session has asked for the keyboard. The window manager's binding
    // holds the keyboard from the press of Tab for as long as Tab is down, so it still does when the
    // session asks, however slowly either of them runs; a Tab let go at once could free it first.
    bool openSessionWhileTheWindowManagerHoldsTheKeyboard(int sessionNumber) {
        return x.xdotool({QStringLiteral("keydown"), QStringLiteral("Alt_L"), QStringLiteral("keydown"), QStringLiteral("Tab")}) &&
               logShows(kSessionShown, sessionNumber) && x.xdotool({QStringLiteral("keyup"), QStringLiteral("Tab")});
    }
};

TEST_F(X11SwitcherWithTheWindowManagersAltTab, ARefusedHoldIsLoggedOnceAndTheSessionsRunAsBefore) {
    ASSERT_TRUE(open(QStringLiteral("One"), {60, 60, 400, 300}));
    ASSERT_TRUE(open(QStringLiteral("Two"), {500, 60, 400, 300}));
    const auto program = startProgramAndWait();
    ASSERT_TRUE(program);
    for (int session = 1; session <= 2; ++session) {
        ASSERT_TRUE(openSessionWhileTheWindowManagerHoldsTheKeyboard(session));
        ASSERT_TRUE(releaseAlt());
        ASSERT_TRUE(logShows(kSessionHidden, session));
    }
    // A refusal is written before the panel of its session is shown, so both are in the file.
    EXPECT_EQ(fileBytes(logPath()).count("[Switcher] keyboard not held"), 1);
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
