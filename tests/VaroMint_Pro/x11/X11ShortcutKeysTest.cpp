// The program's keyboard shortcuts as a user meets them on X11: the built program on the test's
// X server, a focused client that records every key event it gets (xev), keys typed into the
// server. A shortcut the program acts on reaches that client in no part; other keys do.
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/KeyRecorder.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "support/FileContents.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::KeyRecorder;
using varomint::test::XSession;
using varomint::test::fileBytes;

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout = 60s) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// openbox binds only Alt-Escape, as for a user who gave Alt-Tab to the switcher.
class X11ShortcutKeysTest : public ::testing::Test {
protected:
    X11ShortcutKeysTest() : x(XSession::WindowManagerKeys::altEscapeOnly) {}

    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        auto opened = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        watcher = *opened;
        ASSERT_TRUE(home.writeSettings({{QStringLiteral("enableAltTabWindowSwitcher"), true},
                                        {QStringLiteral("enableLetterNav"), true},
                                        {QStringLiteral("windowSwitcherPreviewTiming"), QStringLiteral("immediate")},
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
    bool waitFor(const std::function<bool()>& done) { return watcher->waitFor(done, 30s); }
    quint32 active() { return watcher->clients().activeWindow(); }
    bool type(const QStringList& arguments) { return x.xdotool(arguments); }

    QString logPath() const { return home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log"); }
    bool logShows(const QByteArray& text, int count = 1) {
        return eventually([&] { return fileBytes(logPath()).count(text) >= count; });
    }
    std::unique_ptr<ChildProcess> startProgramAndWait() {
        auto started = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        if (started && !logShows("Full scan complete")) ADD_FAILURE() << "the program did not finish its window scan";
        return started;
    }
    // Another window, then the recording client, focused, then the program.
    void startBesideARecordingClient() {
        other = open(x.startTestWindow(QStringLiteral("Other"), QStringLiteral("#406080"), {700, 60, 400, 300}));
        ASSERT_TRUE(other);
        recorder.emplace(x, folder.filePath(QStringLiteral("keys")), QStringLiteral("400x300+60+60"));
        client = open(recorder->process());
        ASSERT_TRUE(client) << "xev is installed";
        ASSERT_TRUE(waitFor([&] { return active() == client; }));
        program = startProgramAndWait();
        ASSERT_TRUE(program);
        ASSERT_TRUE(waitFor([&] { return active() == client; })) << "the program takes no focus";
    }

    XSession x;
    varomint::test::ProgramHome home;
    std::shared_ptr<platform::x11::X11Session> watcher;
    QTemporaryDir folder;
    std::optional<KeyRecorder> recorder;
    quint32 other = 0;
    quint32 client = 0;
    std::unique_ptr<ChildProcess> program;
};

TEST_F(X11ShortcutKeysTest, ShortcutsTheProgramActsOnNeverReachTheFocusedClientAndOtherKeysDo) {
    ASSERT_NO_FATAL_FAILURE(startBesideARecordingClient());

    // The drawer (Alt-C) and letter navigation (Alt-G, ended by Escape); then keys the program
    // does not bind. Keys reach the client in order: once the last is there, any of the
    // shortcuts' would be too.
    ASSERT_TRUE(type({"keydown", "Alt_L", "key", "c", "keyup", "Alt_L"}));
    x.screenshot(QStringLiteral("shortcut-keys-drawer"));
    ASSERT_TRUE(type({"keydown", "Alt_L", "key", "g", "keyup", "Alt_L"}));
    // Navigation has begun before Escape ends it: a letter typed while it runs is the navigation's own.
    ASSERT_TRUE(logShows("[Nav] startLetterNavigation"));
    x.screenshot(QStringLiteral("shortcut-keys-letter-navigation"));
    ASSERT_TRUE(type({"key", "Escape", "key", "x", "key", "alt+1"}));
    ASSERT_TRUE(eventually([&] { return recorder->got("KeyRelease", "1"); })) << recorder->output().constData();
    EXPECT_TRUE(recorder->got("KeyPress", "x") && recorder->got("KeyRelease", "x"))
        << "an unbound key reaches it; the client heard:\n" << recorder->output().constData();
    EXPECT_TRUE(recorder->got("KeyPress", "1")) << "so does Alt with a key the program does not take";
    EXPECT_FALSE(recorder->gotAny("c")) << "Alt-C opens the drawer only";
    EXPECT_FALSE(recorder->gotAny("g")) << "Alt-G starts letter navigation only";

    // Alt-Tab and its release: a session, then the other window.
    ASSERT_TRUE(type({"keydown", "Alt_L", "key", "Tab"}));
    ASSERT_TRUE(logShows("[Switcher] fetched"));
    ASSERT_TRUE(type({"keyup", "Alt_L"}));
    ASSERT_TRUE(waitFor([&] { return active() == other; }));
    ASSERT_TRUE(watcher->activate(client));
    ASSERT_TRUE(waitFor([&] { return active() == client; }));
    ASSERT_TRUE(type({"key", "y"}));
    ASSERT_TRUE(eventually([&] { return recorder->got("KeyRelease", "y"); })) << recorder->output().constData();
    EXPECT_FALSE(recorder->gotAny("Tab")) << "neither Tab's press nor its release";
    EXPECT_TRUE(program->isRunning());
}

// In the confirmation mode the panels opened from the keyboard stay once the modifier is up,
// until Escape closes them; the drawer stays in either mode.
class X11PanelEscapeTest : public X11ShortcutKeysTest {
protected:
    void SetUp() override {
        X11ShortcutKeysTest::SetUp();
        ASSERT_TRUE(home.writeSettings({{QStringLiteral("enableAltTabWindowSwitcher"), true},
                                        {QStringLiteral("enableLetterNav"), true},
                                        {QStringLiteral("enableWindowPreviews"), true},
                                        {QStringLiteral("windowCycleActivationMode"), QStringLiteral("onConfirmation")},
                                        {QStringLiteral("windowSwitcherPreviewTiming"), QStringLiteral("immediate")},
                                        {QStringLiteral("debugModeEnabled"), true}}));
    }
};

TEST_F(X11PanelEscapeTest, EscapeClosesEachPanelOpenedFromTheKeyboardAndReachesNoClient) {
    ASSERT_NO_FATAL_FAILURE(startBesideARecordingClient());

    struct Case {
        const char* panel;
        QStringList opening;
        QByteArray shown;
        QByteArray closed;
    };
    const Case cases[] = {
        {"the control panel drawer", {"keydown", "Alt_L", "key", "c", "keyup", "Alt_L"},
         "[Panel] show - id=profileButton", "[Panel] hide - id=profileButton"},
        {"letter navigation", {"keydown", "Alt_L", "key", "o", "keyup", "Alt_L"}, "[Nav] startLetterNavigation",
         "[Nav] onChange isActive - isActive=false"},
        {"the preview navigator", {"keydown", "Alt_L", "key", "w", "keyup", "Alt_L"},
         "[Nav] startPreviewNavigator - forward", "[Nav] onChange isActive - isActive=false"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ++round;
        ASSERT_TRUE(waitFor([&] { return active() == client; }));
        ASSERT_TRUE(type(c.opening));
        ASSERT_TRUE(logShows(c.shown));
        const int closed = int(fileBytes(logPath()).count(c.closed));
        const qsizetype heard = recorder->output().size();
        ASSERT_TRUE(type({"key", "Escape", "key", "x"}));
        // Keys reach the client in order: once x is there, Escape would be too.
        ASSERT_TRUE(eventually([&] { return recorder->output().count("(keysym 0x78, x)") >= 2 * round; }))
            << recorder->output().constData();
        EXPECT_FALSE(recorder->output().mid(heard).contains("Escape)"))
            << "Escape is the panel's; the client heard:\n" << recorder->output().mid(heard).constData();
        EXPECT_TRUE(logShows(c.closed, closed + 1)) << "Escape closes it";
    }
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
