// The window action and space commands of the running program, called over the test's bus on the
// desk: Mail frontmost with Inbox (901) and the minimized Draft (902), Safari's Start Page (1201)
// and Documentation (1202, on space 5), Terminal's zsh (1401) on the second display. The main
// display, 1440 x 900 with its menu bar of 24, shows space 1 of 1 and 5; the second one space 9.

#include "ScriptProgramFixture.h"

#include "Platform/sim/Desktop.h"
#include "tests/VaroMint_Pro/scriptactions/DeskWindowReads.h"

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using scriptactions_test::frameObject;
using scriptactions_test::serverFrame;

constexpr qint64 kMail = 412;
constexpr qint64 kSafari = 523;
constexpr qint64 kTerminal = 610;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;
constexpr quint32 kStartPage = 1201;
constexpr quint32 kDocumentation = 1202;
constexpr quint32 kShell = 1401;

const QString kMainUUID = u"6E1B1C2A-0001-4E4F-9A1B-3C5D7E9F0001"_s;
const QString kSecondUUID = u"6E1B1C2A-0002-4E4F-9A1B-3C5D7E9F0002"_s;

class WindowActionScriptsProgramTest : public ScriptProgramTest {
protected:
    WindowActionScriptsProgramTest() {
        // The window server names displays by UUID; the desk leaves them without one.
        QList<platform::sim::DisplayState> displays = sim.desktop().displays();
        displays[0].uuid = kMainUUID;
        displays[1].uuid = kSecondUUID;
        sim.desktop().setDisplays(displays);
        sim.input().moveTo(QPointF(700, 450));
    }
    void SetUp() override {
        launch();
        settle();
    }

    static QVariantList on(quint32 window) { return {value(QString::number(window))}; }
    static QVariantList on(const QString& specifier, const QVariantMap& arguments) {
        return {value(specifier), named(arguments)};
    }
    static QVariantList on(quint32 window, const QVariantMap& arguments) { return on(QString::number(window), arguments); }

    platform::sim::WindowState window(quint32 id) { return scriptactions_test::deskWindow(sim.desktop(), id); }
    bool hidden(qint64 pid) { return scriptactions_test::isApplicationHidden(sim.desktop(), pid); }
};

// One desk for the table: each row starts where the one before left the windows (the first,
// while Mail's Inbox is the active window).
TEST_F(WindowActionScriptsProgramTest, EachActionAnswersTheWindowAsItWasThenActs) {
    struct Case {
        const char* label;
        QString method;
        QVariantList arguments;
        QString command;
        quint32 window;
        QJsonObject fields;           // the answer's own
        std::function<bool()> acted;  // on the window server, after settle()
    };
    const Case cases[] = {
        {"set frame", u"SetWindowFrame"_s, on(u"active"_s, {{u"frame"_s, u"100, 100,900 600"_s}}),
         u"set window frame"_s, kInbox, {{u"targetFrame"_s, frameObject(100, 100, 900, 600)}},
         [&] { return window(kInbox).frame == QRectF(100, 100, 900, 600); }},
        {"minimize restores a minimized window", u"MinimizeWindow"_s, on(kDraft), u"minimize window"_s, kDraft, {},
         [&] { return !window(kDraft).minimized; }},
        {"close", u"CloseWindow"_s, on(kStartPage), u"close window"_s, kStartPage, {},
         [&] { return !sim.desktop().window(kStartPage); }},
        {"hide the application", u"HideWindow"_s, on(kDocumentation), u"hide window"_s, kDocumentation, {},
         [&] { return hidden(kSafari); }},
        {"show it again", u"HideWindow"_s, on(kDocumentation), u"hide window"_s, kDocumentation, {},
         [&] { return !hidden(kSafari); }},
        {"full screen", u"ToggleFullscreen"_s, on(kShell), u"toggle fullscreen"_s, kShell, {},
         [&] { return window(kShell).fullScreen; }},
        {"and out of it", u"ToggleFullscreen"_s, on(kShell), u"toggle fullscreen"_s, kShell, {},
         [&] { return !window(kShell).fullScreen; }},
        {"center on the second display", u"CenterWindow"_s, on(kShell), u"center window"_s, kShell,
         {{u"targetFrame"_s, frameObject(2115, 350, 570, 380)}}, [&] { return window(kShell).frame == QRectF(2115, 350, 570, 380); }},
        {"center", u"CenterWindow"_s, on(kInbox), u"center window"_s, kInbox,
         {{u"targetFrame"_s, frameObject(270, 162, 900, 600)}}, [&] { return window(kInbox).frame == QRectF(270, 162, 900, 600); }},
        {"set position, the size kept", u"SetWindowPosition"_s, on(kInbox, {{u"position"_s, u"-50, 20"_s}}),
         u"set window position"_s, kInbox, {{u"targetFrame"_s, frameObject(-50, 20, 900, 600)}},
         [&] { return window(kInbox).frame == QRectF(-50, 20, 900, 600); }},
        {"set size, the top left kept", u"SetWindowSize"_s, on(kInbox, {{u"Size"_s, u"800 500"_s}}), u"set window size"_s,
         kInbox, {{u"targetSize"_s, QJsonObject{{u"width"_s, 800}, {u"height"_s, 500}}}},
         [&] { return window(kInbox).frame == QRectF(-50, 20, 800, 500); }},
        {"maximize", u"MaximizeWindow"_s, on(kInbox), u"maximize window"_s, kInbox, {},
         [&] { return window(kInbox).frame == serverFrame(0, 0, 1440, 876); }},
        {"position top right", u"PositionWindow"_s, on(kInbox, {{u"to"_s, u" Top_Right "_s}}), u"position window"_s,
         kInbox, {{u"position"_s, u"top-right"_s}}, [&] { return window(kInbox).frame == serverFrame(720, 438, 720, 438); }},
        {"position full equals maximize", u"PositionWindow"_s, on(kInbox, {{u"destination"_s, u"FULL"_s}}),
         u"position window"_s, kInbox, {{u"position"_s, u"full"_s}},
         [&] { return window(kInbox).frame == serverFrame(0, 0, 1440, 876); }},
        {"minimize", u"MinimizeWindow"_s, on(kInbox), u"minimize window"_s, kInbox, {},
         [&] { return window(kInbox).minimized; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const platform::sim::WindowState before = window(c.window);
        const bool safariHidden = hidden(kSafari);
        const Answer answer = call(c.method, c.arguments);
        ASSERT_TRUE(answer.ok) << answer.message.toStdString();
        const QJsonObject json = answer.json().toObject();
        EXPECT_EQ(json.value(u"status"_s), u"ok"_s);
        EXPECT_EQ(json.value(u"command"_s), c.command);
        EXPECT_EQ(json.value(u"window"_s).toObject().value(u"id"_s).toInteger(), c.window) << answer.text.toStdString();
        EXPECT_EQ(json.size(), 3 + c.fields.size()) << answer.text.toStdString();
        for (const QString& key : c.fields.keys()) EXPECT_EQ(json.value(key), c.fields.value(key)) << key.toStdString();
        EXPECT_EQ(window(c.window), before) << "acted before answering";
        EXPECT_EQ(hidden(kSafari), safariHidden) << "acted before answering";
        settle();
        EXPECT_TRUE(c.acted()) << "no effect";
    }
}

TEST_F(WindowActionScriptsProgramTest, TogglesAnswerTheStateTheyStartedFrom) {
    const Answer restore = call(u"MinimizeWindow"_s, on(kDraft));
    ASSERT_TRUE(restore.ok) << restore.message.toStdString();
    EXPECT_EQ(restore.json()[u"window"_s][u"isMinimized"_s], true);
    settle();
    EXPECT_FALSE(window(kDraft).minimized);
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);
}

TEST_F(WindowActionScriptsProgramTest, FocusWindowBringsItForwardAfterTheAnswer) {
    const Answer answer = call(u"FocusWindow"_s, on(kShell));
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    EXPECT_EQ(answer.json()[u"command"_s], u"focus window"_s);
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail) << "focused before answering";
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), kTerminal);
    EXPECT_EQ(sim.desktop().focusedWindow(kTerminal), kShell);
}

TEST_F(WindowActionScriptsProgramTest, HideActiveWindowStashesTheFrontmostWindowBeforeAnswering) {
    const Answer answer = call(u"HideActiveWindow"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    EXPECT_EQ(answer.json()[u"command"_s], u"hide active window"_s);
    EXPECT_EQ(answer.json()[u"window"_s][u"id"_s], int(kInbox));
    EXPECT_TRUE(sim.desktop().isStashed(kInbox));
}

TEST_F(WindowActionScriptsProgramTest, WrongCallsAnswerTheirErrorsAndLeaveTheWindows) {
    struct Case {
        const char* label;
        QString method;
        QVariantList arguments;
        QString error;
        QString message;
    };
    const QString invalid = errorName(u"InvalidParameter"_s);
    const QString notFound = errorName(u"NotFound"_s);
    const QString failed = errorName(u"CommandFailed"_s);
    const QString notASpace = u"Space specifier must be a managed space id or \"current\"."_s;
    const Case cases[] = {
        {"no window", u"MinimizeWindow"_s, {value(7)}, invalid, u"minimize window requires a window id or \"active\"."_s},
        {"no frame", u"SetWindowFrame"_s, on(kInbox, {}), invalid, u"set window frame requires \"x,y,width,height\"."_s},
        {"no destination", u"PositionWindow"_s, on(kInbox, {{u"where"_s, u"left"_s}}), invalid,
         u"position window requires a destination such as \"left\" or \"top-right\"."_s},
        {"no space", u"MoveWindow"_s, on(kInbox, {}), invalid, u"move window requires a managed space id or \"current\"."_s},
        {"an empty specifier", u"CloseWindow"_s, {value(u"  "_s)}, invalid, u"Window specifier cannot be empty."_s},
        {"a bad specifier before a bad frame", u"SetWindowFrame"_s, on(u"front"_s, {{u"to"_s, u"1,2"_s}}), invalid,
         u"Window specifier must be a numeric window id or \"active\"."_s},
        {"no such window", u"CenterWindow"_s, {value(u"424242"_s)}, notFound, u"No tracked window has id 424242."_s},
        {"an unknown area", u"PositionWindow"_s, on(kInbox, {{u"to"_s, u"center"_s}}), invalid,
         u"Unsupported window position \"center\"."_s},
        {"three numbers", u"SetWindowFrame"_s, on(kInbox, {{u"to"_s, u"100,100,900"_s}}), invalid,
         u"window frame requires 4 numeric values."_s},
        {"a piece that is no number", u"SetWindowFrame"_s, on(kInbox, {{u"to"_s, u"1,abc,2,3,4"_s}}), invalid,
         u"window frame requires 4 numeric values."_s},
        {"a width of zero", u"SetWindowFrame"_s, on(kInbox, {{u"to"_s, u"100,100,0,600"_s}}), invalid,
         u"window frame width and height must be greater than zero."_s},
        {"an endless frame", u"SetWindowFrame"_s, on(kInbox, {{u"to"_s, u"0,0,inf,inf"_s}}), invalid,
         u"window frame width and height must be greater than zero."_s},
        {"a negative height", u"SetWindowSize"_s, on(kInbox, {{u"to"_s, u"900,-1"_s}}), invalid,
         u"window size values must be greater than zero."_s},
        {"a position of no numbers", u"SetWindowPosition"_s, on(kInbox, {{u"to"_s, u"nan,nan"_s}}), invalid,
         u"window position requires 2 numeric values."_s},
        {"a fraction of a space", u"MoveWindow"_s, on(kInbox, {{u"toSpace"_s, u"7.0"_s}}), invalid, notASpace},
        {"a negative space", u"MoveWindow"_s, on(kInbox, {{u"to space"_s, u"-7"_s}}), invalid, notASpace},
        {"a word", u"MoveWindow"_s, on(kInbox, {{u"space"_s, u"next"_s}}), invalid, notASpace},
        {"two numbers", u"MoveWindow"_s, on(kInbox, {{u"to"_s, u"1 5"_s}}), invalid, notASpace},
        {"a space past 64 bits", u"MoveWindow"_s, on(kInbox, {{u"toSpace"_s, u"18446744073709551616"_s}}), invalid, notASpace},
        {"no such space", u"MoveWindow"_s, on(kInbox, {{u"toSpace"_s, 77}}), failed, u"Managed Desktop space 77 does not exist"_s},
    };
    const platform::sim::WindowState inbox = window(kInbox);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Answer answer = call(c.method, c.arguments);
        ASSERT_FALSE(answer.ok) << answer.text.toStdString();
        EXPECT_EQ(answer.errorName, c.error);
        EXPECT_EQ(answer.message, c.message);
        settle();
        EXPECT_EQ(window(kInbox), inbox);
    }
}

TEST_F(WindowActionScriptsProgramTest, ListSpacesAnswersEveryDisplayAndItsSpaces) {
    sim.input().moveTo(QPointF(2000, 300));
    const Answer answer = call(u"ListSpaces"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    const QJsonObject json = answer.json().toObject();
    EXPECT_EQ(json.keys(), (QStringList{u"currentSpace"_s, u"displays"_s})) << "no envelope";
    EXPECT_EQ(json.value(u"currentSpace"_s), 9) << "the display under the pointer";
    const QJsonArray displays = json.value(u"displays"_s).toArray();
    ASSERT_EQ(displays.size(), 2);
    struct Expected {
        QString identifier;
        int current;
        QList<int> spaces;
    };
    const Expected expected[] = {{kMainUUID, 1, {1, 5}}, {kSecondUUID, 9, {9}}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject display = displays.at(i).toObject();
        EXPECT_EQ(display.value(u"displayIdentifier"_s), expected[i].identifier);
        EXPECT_EQ(display.value(u"currentSpace"_s), expected[i].current);
        const QJsonArray spaces = display.value(u"spaces"_s).toArray();
        ASSERT_EQ(spaces.size(), expected[i].spaces.size());
        for (int s = 0; s < spaces.size(); ++s) {
            const QJsonObject space = spaces.at(s).toObject();
            EXPECT_EQ(space.value(u"id"_s), expected[i].spaces[s]);
            EXPECT_EQ(space.value(u"isCurrent"_s), expected[i].spaces[s] == expected[i].current);
            EXPECT_EQ(space.value(u"type"_s), 0);
            EXPECT_EQ(space.value(u"uuid"_s).toString().size(), 36);
        }
    }
    EXPECT_TRUE(answer.text.startsWith(u"{\"currentSpace\":9,\"displays\":[{\"currentSpace\":1,\"displayIdentifier\":"_s))
        << "sorted keys";
}

TEST_F(WindowActionScriptsProgramTest, MovesHappenBeforeTheAnswerAndTheCurrentSpaceGetsTheFocus) {
    // To another space: moved, the focus left where it was.
    const Answer away = call(u"MoveWindow"_s, on(kInbox, {{u"toSpace"_s, 5}}));
    ASSERT_TRUE(away.ok) << away.message.toStdString();
    EXPECT_EQ(window(kInbox).spaces, QList<quint64>{5}) << "moved before answering";
    EXPECT_EQ(away.json()[u"targetSpace"_s], 5);
    EXPECT_EQ(away.json()[u"window"_s][u"desktopSpace"_s], 1) << "the record as resolved";
    EXPECT_EQ(away.json()[u"window"_s][u"spaces"_s], QJsonArray{5}) << "the window server's, read after the move";
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);

    // To the current space by name: moved and focused.
    const Answer here = call(u"MoveWindow"_s, on(kDocumentation, {{u"to space"_s, u" Current "_s}}));
    ASSERT_TRUE(here.ok) << here.message.toStdString();
    EXPECT_EQ(here.json()[u"targetSpace"_s], 1);
    EXPECT_EQ(here.json()[u"command"_s], u"move window"_s);
    EXPECT_EQ(window(kDocumentation).spaces, QList<quint64>{1});
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail) << "focused before answering";
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), kSafari);

    // The current space of the display under the pointer.
    sim.input().moveTo(QPointF(2000, 300));
    const Answer there = call(u"MoveWindowToCurrentSpace"_s, on(kInbox));
    ASSERT_TRUE(there.ok) << there.message.toStdString();
    EXPECT_EQ(there.json()[u"command"_s], u"move window to current space"_s);
    EXPECT_EQ(there.json()[u"targetSpace"_s], 9);
    EXPECT_EQ(window(kInbox).spaces, QList<quint64>{9});
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);

    // Already there: nothing moves, and the current space still gets the focus.
    const Answer stay = call(u"MoveWindow"_s, on(kShell, {{u"toSpace"_s, u"+9"_s}}));
    ASSERT_TRUE(stay.ok) << stay.message.toStdString();
    EXPECT_EQ(window(kShell).spaces, QList<quint64>{9});
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), kTerminal);
}

TEST_F(WindowActionScriptsProgramTest, HideActiveWindowTellsWhyItCouldNot) {
    // Mail stays frontmost with both its windows minimized.
    ASSERT_TRUE(call(u"MinimizeWindow"_s, on(kInbox)).ok);
    settle();
    ASSERT_TRUE(window(kInbox).minimized);
    const Answer nothingShown = call(u"HideActiveWindow"_s);
    ASSERT_FALSE(nothingShown.ok) << nothingShown.text.toStdString();
    EXPECT_EQ(nothingShown.errorName, errorName(u"CommandFailed"_s));
    EXPECT_EQ(nothingShown.message, u"The frontmost application has no visible window to hide."_s);

    // Once the dock has stopped nothing can hide the active window.
    ASSERT_TRUE(call(u"MinimizeWindow"_s, on(kInbox)).ok);
    settle();
    delegate->stopDock();
    settle();
    const Answer stopped = call(u"HideActiveWindow"_s);
    ASSERT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.errorName, errorName(u"CommandFailed"_s));
    EXPECT_EQ(stopped.message, u"VaroMint Pro is not initialized yet."_s);
    EXPECT_FALSE(sim.desktop().isStashed(kInbox));
}

}  // namespace
