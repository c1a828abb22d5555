#include "ScriptProgramFixture.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include <QSet>

namespace {

using namespace Qt::StringLiterals;
using varomint::PanelCoordinator;
using varomint::WindowSwitcherController;

// The desk (Finder, Mail frontmost with Inbox and the minimized Draft, Safari with two windows,
// Terminal with one, TextEdit without; the Dock and the program itself are not regular
// applications) with the program launched and answering on the test's bus.
class ApplicationScriptsProgramTest : public ScriptProgramTest {
protected:
    void SetUp() override {
        launch();
        sim.exec().advance(std::chrono::seconds(3));
        settle();
    }

    // Another application joins the desk.
    void start(qint64 pid, const QString& bundleIdentifier, const QString& name,
               platform::Application::ActivationPolicy policy = platform::Application::ActivationPolicy::regular) {
        platform::sim::ApplicationState app;
        app.pid = pid;
        app.bundleIdentifier = bundleIdentifier;
        app.name = name;
        app.path = u"/Applications/"_s + name + u".app"_s;
        app.policy = policy;
        ASSERT_TRUE(sim.desktop().launchApplication(app));
        settle();
    }

    WindowSwitcherController& switcher() { return delegate->windowSwitcherController(); }
    std::optional<QString> shownPanel() { return panels().currentlyDisplayedID(); }
    QSet<qint64> sessionWindows() { return {switcher().sessionWindowIDs().begin(), switcher().sessionWindowIDs().end()}; }
    static QVariantList previewOf(const QString& specifier, const QVariantMap& by = {}) { return {value(specifier), named(by)}; }
};

TEST_F(ApplicationScriptsProgramTest, ListAppsListsTheRegularApplicationsByNameWithTheirWindowCounts) {
    start(910, u"com.example.menuhelper"_s, u"Menu Helper"_s, platform::Application::ActivationPolicy::accessory);
    start(920, u"com.example.agent"_s, u"Agent"_s, platform::Application::ActivationPolicy::prohibited);
    start(930, u"com.example.archive"_s, u"archive 10"_s);
    start(940, u"com.example.archive2"_s, u"Archive 9"_s);
    const Answer answer = call(u"ListApps"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    auto app = [](const char* name, const char* bundle, int pid, int windows, bool active) {
        return u"{\"bundleIdentifier\":\""_s + QLatin1String(bundle) + u"\",\"isActive\":"_s + (active ? u"true"_s : u"false"_s) +
               u",\"isHidden\":false,\"name\":\""_s + QLatin1String(name) + u"\",\"pid\":"_s + QString::number(pid) +
               u",\"windowCount\":"_s + QString::number(windows) + u"}"_s;
    };
    const QStringList expected{
        app("Archive 9", "com.example.archive2", 940, 0, false), app("archive 10", "com.example.archive", 930, 0, false),
        app("Finder", "com.apple.finder", 180, 0, false),        app("Mail", "com.apple.mail", 412, 2, true),
        app("Safari", "com.apple.Safari", 523, 2, false),        app("Terminal", "com.apple.Terminal", 610, 1, false),
        app("TextEdit", "com.apple.TextEdit", 655, 0, false),
    };
    EXPECT_EQ(answer.text, u"{\"apps\":["_s + expected.join(u',') + u"]}"_s);
}

// The program stays out when it shows in the system's dock itself; hidden and active follow the
// desk; a Mail window closed counts no more.
TEST_F(ApplicationScriptsProgramTest, ListAppsFollowsTheDesk) {
    ASSERT_TRUE(sim.desktop().setActivationPolicy(777, platform::Application::ActivationPolicy::regular));
    ASSERT_TRUE(sim.desktop().setApplicationHidden(655, true));
    ASSERT_TRUE(sim.desktop().activateApplication(523));
    ASSERT_TRUE(sim.desktop().closeWindow(901));
    sim.exec().advance(std::chrono::seconds(3));
    settle();
    const Answer answer = call(u"ListApps"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    QStringList rows;
    for (const QJsonValue& app : answer.json()[u"apps"_s].toArray())
        rows.append(app[u"name"_s].toString() + u' ' + QString::number(app[u"windowCount"_s].toInt()) +
                    (app[u"isHidden"_s].toBool() ? u" hidden"_s : QString()) + (app[u"isActive"_s].toBool() ? u" active"_s : QString()));
    EXPECT_EQ(rows, (QStringList{u"Finder 0"_s, u"Mail 1"_s, u"Safari 2 active"_s, u"Terminal 1"_s, u"TextEdit 0 hidden"_s}));
}

TEST_F(ApplicationScriptsProgramTest, ShowSwitcherOpensTheSwitcherPanelAfterAnswering) {
    const Answer answer = call(u"ShowSwitcher"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    EXPECT_EQ(answer.text, u"{\"command\":\"show switcher\",\"status\":\"ok\"}"_s);
    EXPECT_NE(shownPanel(), QString(WindowSwitcherController::kPanelID)) << "the answer does not wait for the panel";
    settle();
    EXPECT_EQ(shownPanel(), QString(WindowSwitcherController::kPanelID));
    EXPECT_TRUE(sessionWindows().contains(1401)) << "Terminal's window on the second display too";
    EXPECT_TRUE(sessionWindows().contains(1201));
}

TEST_F(ApplicationScriptsProgramTest, ShowPreviewNamesOneApplicationAndShowsItsWindows) {
    struct Case {
        QString specifier;
        QVariantMap by;
        QString text;
        QSet<qint64> windows;
    };
    const QString safari = uR"({"bundleIdentifier":"com.apple.Safari","command":"show preview","isActive":false,)"
                           uR"("isHidden":false,"name":"Safari","pid":523,"status":"ok","windowCount":2})"_s;
    const QString terminal = uR"({"bundleIdentifier":"com.apple.Terminal","command":"show preview","isActive":false,)"
                             uR"("isHidden":false,"name":"Terminal","pid":610,"status":"ok","windowCount":1})"_s;
    const Case cases[] = {
        {u"Safari"_s, {}, safari, {1201, 1202}},
        {u" safari\n"_s, {{u"by"_s, u"name"_s}}, safari, {1201, 1202}},
        {u"COM.APPLE.SAFARI"_s, {}, safari, {1201, 1202}},
        {u"com.apple.Safari"_s, {{u"by"_s, u"bundleid"_s}}, safari, {1201, 1202}},
        {u"610"_s, {}, terminal, {1401}},
        {u"610"_s, {{u"by"_s, u" PID "_s}}, terminal, {1401}},
        {u"Terminal"_s, {{u"By"_s, u"pid"_s}}, terminal, {1401}},  // not a number: by name
    };
    for (const Case& c : cases) {
        const Answer answer = call(u"ShowPreview"_s, previewOf(c.specifier, c.by));
        ASSERT_TRUE(answer.ok) << c.specifier.toStdString() << ": " << answer.message.toStdString();
        EXPECT_EQ(answer.text, c.text)
            << c.specifier.toStdString();
        settle();
        EXPECT_EQ(shownPanel(), QString(WindowSwitcherController::kPanelID)) << c.specifier.toStdString();
        EXPECT_EQ(sessionWindows(), c.windows) << c.specifier.toStdString();
        EXPECT_TRUE(call(u"HidePreview"_s).ok);
        settle();
    }
}

TEST_F(ApplicationScriptsProgramTest, ShowPreviewErrorsShowNothing) {
    start(950, u"com.apple.Safari"_s, u"Safari"_s);  // a second copy
    start(960, u"com.example.menuhelper"_s, u"Menu Helper"_s, platform::Application::ActivationPolicy::accessory);
    struct Case {
        QVariantList arguments;
        QString error;
        QString message;
    };
    const Case cases[] = {
        {{value(7), named({})}, u"InvalidParameter"_s, u"show preview requires an app name, bundle id, or pid."_s},
        {previewOf(u"  "_s), u"InvalidParameter"_s, u"Application specifier cannot be empty."_s},
        {previewOf(u"99999"_s), u"NotFound"_s, u"No running application matches \"99999\"."_s},
        {previewOf(u"99999"_s, {{u"by"_s, u"pid"_s}}), u"NotFound"_s, u"No running application has pid 99999."_s},
        {previewOf(u"Mail"_s, {{u"by"_s, u"bundle"_s}}), u"NotFound"_s, u"No running application has bundle id \"Mail\"."_s},
        {previewOf(u"com.apple.safari"_s), u"CommandFailed"_s, u"Multiple running applications have bundle id \"com.apple.safari\"."_s},
        {previewOf(u"Safari"_s), u"CommandFailed"_s, u"Multiple running applications are named \"Safari\". Use a bundle id or pid."_s},
        {previewOf(u"Menu Helper"_s), u"NotFound"_s, u"No running application matches \"Menu Helper\"."_s},
        {previewOf(u"290"_s, {{u"by"_s, u"pid"_s}}), u"NotFound"_s, u"No running application has pid 290."_s},  // the Dock
        {previewOf(u"VaroMint Pro"_s), u"NotFound"_s, u"No running application matches \"VaroMint Pro\"."_s},
        {previewOf(u"Mail"_s, {{u"by"_s, u"bundle id"_s}}), {}, {}},  // two words: by name, found
    };
    for (const Case& c : cases) {
        const Answer answer = call(u"ShowPreview"_s, c.arguments);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(answer.ok) << answer.message.toStdString();
            EXPECT_EQ(answer.json()[u"pid"_s].toInteger(), 412);
            continue;
        }
        EXPECT_FALSE(answer.ok) << c.message.toStdString();
        EXPECT_EQ(answer.errorName, errorName(c.error)) << c.message.toStdString();
        EXPECT_EQ(answer.message, c.message);
        settle();
        EXPECT_EQ(shownPanel(), std::nullopt) << c.message.toStdString();
    }
    // A copy of an ambiguous application by its pid.
    const Answer copy = call(u"ShowPreview"_s, previewOf(u"950"_s));
    ASSERT_TRUE(copy.ok) << copy.message.toStdString();
    EXPECT_EQ(copy.json()[u"pid"_s].toInteger(), 950);
    EXPECT_EQ(copy.json()[u"windowCount"_s].toInteger(), 0);
}

TEST_F(ApplicationScriptsProgramTest, HidePreviewClosesWhatIsShownAndAnswersWhenNothingIs) {
    const QString hidden = u"{\"command\":\"hide preview\",\"status\":\"ok\"}"_s;
    const Answer idle = call(u"HidePreview"_s);
    ASSERT_TRUE(idle.ok) << idle.message.toStdString();
    EXPECT_EQ(idle.text, hidden);

    ASSERT_TRUE(call(u"ShowSwitcher"_s).ok);
    settle();
    ASSERT_EQ(shownPanel(), QString(WindowSwitcherController::kPanelID));
    ASSERT_TRUE(switcher().isActive());
    const Answer answer = call(u"HidePreview"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    EXPECT_EQ(answer.text, hidden);
    EXPECT_EQ(shownPanel(), std::nullopt) << "hidden before the answer";
    EXPECT_FALSE(switcher().isActive());
    settle();
    EXPECT_EQ(shownPanel(), std::nullopt);
}

}  // namespace
