// The window action bodies on the desk of the previews: each answers at once with the window as
// it was, and the simulated window server shows the action only once the main queue has run.

#include "DeskWindowReads.h"
#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "VaroMint_Pro/scripting/WindowActionGeometry.h"
#include "VaroMint_Pro/scripting/WindowActionScriptCommands.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

using namespace previews_test;
using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;
using varomint::WindowAction;

using scriptactions_test::frameObject;
using scriptactions_test::serverFrame;

class WindowActionCommandsTest : public PreviewServiceTest {
protected:
    WindowActionCommandsTest() {
        startSettled();
    }

    varomint::ScriptAnswer run(WindowAction action, const QString& name, quint32 window, const QString& argument = {}) {
        return varomint::windowActionCommand(windowLibrary(), action, name, QString::number(window), argument, nullptr);
    }
    static QJsonObject json(const varomint::ScriptAnswer& answer) {
        return answer ? QJsonDocument::fromJson(answer->toUtf8()).object() : QJsonObject();
    }
    platform::sim::WindowState window(quint32 id) { return scriptactions_test::deskWindow(sim.desktop(), id); }
    bool exists(quint32 id) { return sim.desktop().window(id).has_value(); }
    bool hidden(qint32 pid) { return scriptactions_test::isApplicationHidden(sim.desktop(), pid); }
};

// One desk for the whole table, so each row starts where the row before it left the window.
TEST_F(WindowActionCommandsTest, EachActionAnswersAtOnceAndActsOnceTheQueueRuns) {
    struct Case {
        const char* label;
        WindowAction action;
        QString name;
        quint32 window;
        QString argument;
        QJsonObject fields;           // the answer's own fields
        std::function<bool()> acted;  // on the window server
    };
    const Case cases[] = {
        {"minimize a minimized window restores it", WindowAction::minimize, u"minimize window"_s, kDraft, {}, {},
         [&] { return !window(kDraft).minimized; }},
        {"close", WindowAction::close, u"close window"_s, kStartPage, {}, {}, [&] { return !exists(kStartPage); }},
        {"hide", WindowAction::hide, u"hide window"_s, kDocumentation, {}, {}, [&] { return hidden(kSafari); }},
        {"full screen", WindowAction::toggleFullScreen, u"toggle fullscreen"_s, kShell, {}, {},
         [&] { return window(kShell).fullScreen; }},
        // The second display: (1440, -180, 1920, 1080) in screen coordinates, no menu bar.
        {"center on the second display", WindowAction::center, u"center window"_s, kShell, {},
         {{u"targetFrame"_s, frameObject(2115, 350, 570, 380)}}, [&] { return window(kShell).frame == QRectF(2115, 350, 570, 380); }},
        {"center on the main display", WindowAction::center, u"center window"_s, kInbox, {},
         {{u"targetFrame"_s, frameObject(220, 142, 1000, 640)}}, [&] { return window(kInbox).frame == QRectF(220, 142, 1000, 640); }},
        {"set position keeps the size", WindowAction::setPosition, u"set window position"_s, kInbox, u"-50 20"_s,
         {{u"targetFrame"_s, frameObject(-50, 20, 1000, 640)}},
         [&] { return window(kInbox).frame == QRectF(-50, 20, 1000, 640); }},
        {"set size keeps the top left corner", WindowAction::setSize, u"set window size"_s, kInbox, u"900,600"_s,
         {{u"targetSize"_s, QJsonObject{{u"width"_s, 900}, {u"height"_s, 600}}}},
         [&] { return window(kInbox).frame == QRectF(-50, 20, 900, 600); }},
        {"maximize fills the visible frame", WindowAction::maximize, u"maximize window"_s, kInbox, {}, {},
         [&] { return window(kInbox).frame == serverFrame(0, 0, 1440, 876); }},
        {"position top right", WindowAction::position, u"position window"_s, kInbox, u" Top_Right "_s,
         {{u"position"_s, u"top-right"_s}}, [&] { return window(kInbox).frame == serverFrame(720, 438, 720, 438); }},
        {"position bottom left", WindowAction::position, u"position window"_s, kInbox, u"bottomleft"_s,
         {{u"position"_s, u"bottomleft"_s}}, [&] { return window(kInbox).frame == serverFrame(0, 0, 720, 438); }},
        {"set frame", WindowAction::setFrame, u"set window frame"_s, kInbox, u"100, 100, 900, 600"_s,
         {{u"targetFrame"_s, frameObject(100, 100, 900, 600)}},
         [&] { return window(kInbox).frame == QRectF(100, 100, 900, 600); }},
        {"minimize", WindowAction::minimize, u"minimize window"_s, kInbox, {}, {}, [&] { return window(kInbox).minimized; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const platform::sim::WindowState before = window(c.window);
        const bool safariHidden = hidden(kSafari);
        const varomint::ScriptAnswer answer = run(c.action, c.name, c.window, c.argument);
        ASSERT_TRUE(answer) << answer.error().message.toStdString();
        const QJsonObject object = json(answer);
        EXPECT_EQ(object.value(u"status"_s), u"ok"_s);
        EXPECT_EQ(object.value(u"command"_s), c.name);
        EXPECT_EQ(object.value(u"window"_s).toObject().value(u"id"_s).toInteger(), c.window);
        for (const QString& key : c.fields.keys()) EXPECT_EQ(object.value(key), c.fields.value(key)) << key.toStdString();
        EXPECT_EQ(object.size(), 3 + c.fields.size()) << answer->toStdString();
        EXPECT_EQ(window(c.window), before) << "acted before the answer";
        EXPECT_EQ(hidden(kSafari), safariHidden) << "acted before the answer";
        settle();
        EXPECT_TRUE(c.acted()) << "did not act";
    }
}

// The answer tells the state the action started from: the toggles decide from it too.
TEST_F(WindowActionCommandsTest, TheAnswerDescribesTheWindowBeforeTheAction) {
    const QJsonObject restored = json(run(WindowAction::minimize, u"minimize window"_s, kDraft));
    EXPECT_TRUE(restored.value(u"window"_s).toObject().value(u"isMinimized"_s).toBool());
    settle();
    EXPECT_FALSE(window(kDraft).minimized);

    const QJsonObject moved = json(run(WindowAction::setFrame, u"set window frame"_s, kInbox, u"0,0,300,200"_s));
    EXPECT_EQ(moved.value(u"window"_s).toObject().value(u"frame"_s).toObject().value(u"width"_s), 1000);
}

TEST_F(WindowActionCommandsTest, RefusedCommandsStartNothing) {
    struct Case {
        const char* label;
        WindowAction action;
        QString name;
        QString specifier;
        QString argument;
        AutomationCommandError::Kind kind;
        QString message;
    };
    using Kind = AutomationCommandError::Kind;
    const QString inbox = QString::number(kInbox);
    const Case cases[] = {
        {"a bad specifier before a bad frame", WindowAction::setFrame, u"set window frame"_s, u"abc"_s, u"1,2"_s,
         Kind::invalidParameter, u"Window specifier must be a numeric window id or \"active\"."_s},
        {"no such window", WindowAction::setFrame, u"set window frame"_s, u"99999"_s, u"1,2"_s, Kind::notFound,
         u"No tracked window has id 99999."_s},
        {"three numbers", WindowAction::setFrame, u"set window frame"_s, inbox, u"1,2,3"_s, Kind::invalidParameter,
         u"window frame requires 4 numeric values."_s},
        {"a width of zero", WindowAction::setFrame, u"set window frame"_s, inbox, u"100,100,0,600"_s,
         Kind::invalidParameter, u"window frame width and height must be greater than zero."_s},
        {"an infinite size", WindowAction::setFrame, u"set window frame"_s, inbox, u"0,0,inf,inf"_s,
         Kind::invalidParameter, u"window frame width and height must be greater than zero."_s},
        {"a negative size", WindowAction::setSize, u"set window size"_s, inbox, u"900,-1"_s, Kind::invalidParameter,
         u"window size values must be greater than zero."_s},
        {"a position that is no number", WindowAction::setPosition, u"set window position"_s, inbox, u"nan,nan"_s,
         Kind::invalidParameter, u"window position requires 2 numeric values."_s},
        {"an unknown area", WindowAction::position, u"position window"_s, inbox, u"center"_s, Kind::invalidParameter,
         u"Unsupported window position \"center\"."_s},
    };
    const platform::sim::WindowState before = window(kInbox);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const varomint::ScriptAnswer answer = varomint::windowActionCommand(windowLibrary(), c.action, c.name, c.specifier, c.argument, nullptr);
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().kind, c.kind);
        EXPECT_EQ(answer.error().message, c.message);
        settle();
        EXPECT_EQ(window(kInbox), before);
    }
}

// Without the program's delegate focus window answers and focuses nothing.
TEST_F(WindowActionCommandsTest, FocusWithoutTheProgramAnswersAndLeavesTheFocus) {
    const varomint::ScriptAnswer answer = run(WindowAction::focus, u"focus window"_s, kShell);
    ASSERT_TRUE(answer);
    EXPECT_EQ(json(answer).value(u"command"_s), u"focus window"_s);
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);
}

// A failing operation is dropped in its task: the script has its "ok" already.
TEST_F(WindowActionCommandsTest, AWindowWithoutCloseButtonStaysOpenAfterItsOk) {
    platform::sim::ApplicationState mail = *sim.desktop().application(kMail);
    for (platform::sim::WindowState& w : mail.windows) w.hasCloseButton = false;
    ASSERT_TRUE(sim.desktop().updateApplication(mail));
    windowLibrary.reset();
    service.reset();
    startSettled();
    EXPECT_TRUE(run(WindowAction::close, u"close window"_s, kInbox));
    settle();
    EXPECT_TRUE(exists(kInbox));
}

TEST_F(WindowActionCommandsTest, TheCurrentSizeComesFromAccessibilityElseTheTrackedBounds) {
    const auto windows = await(facade().windowsForPID(kMail));
    const auto inbox = std::find_if(windows.cbegin(), windows.cend(), [](const CapturedWindow& w) { return w.id == kInbox; });
    ASSERT_NE(inbox, windows.cend());
    ASSERT_TRUE(sim.desktop().setWindowFrame(kInbox, QRectF(200, 120, 800, 500)));
    EXPECT_EQ(varomint::currentWindowSize(*inbox), QSizeF(800, 500)) << "read live";
    CapturedWindow gone = *inbox;
    gone.axElement = platform::AXElement();
    gone.bounds = QRectF(1, 2, 640, 480);
    EXPECT_EQ(varomint::currentWindowSize(gone), QSizeF(640, 480)) << "no element: the tracked bounds";
}

// The centring example: an 800 x 600 window in a visible frame of (0, 25, 1440, 875), on a main
// display of 924 with its menu bar of 24 and 25 kept at the bottom.
TEST_F(WindowActionCommandsTest, CentringUsesTheWindowsSizeAndTheVisibleFrame) {
    QList<platform::sim::DisplayState> displays = sim.desktop().displays();
    displays.first().bounds = QRectF(0, 0, 1440, 924);
    displays.first().insets = QMarginsF(0, 0, 0, 25);
    sim.desktop().setDisplays(displays);
    ASSERT_TRUE(sim.desktop().setWindowFrame(kInbox, QRectF(0, 0, 800, 600)));
    settle();
    const auto windows = await(facade().windowsForPID(kMail));
    const auto inbox = std::find_if(windows.cbegin(), windows.cend(), [](const CapturedWindow& w) { return w.id == kInbox; });
    ASSERT_NE(inbox, windows.cend());
    const auto centred = varomint::centeredWindowFrame(*inbox);
    ASSERT_TRUE(centred) << centred.error().message.toStdString();
    EXPECT_EQ(*centred, QRectF(320, 162.5, 800, 600));
}

}  // namespace
