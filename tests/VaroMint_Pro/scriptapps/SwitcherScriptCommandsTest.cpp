#include "tests/VaroMint_Pro/switcher/SwitcherFixture.h"

#include "Platform/screens/Screens.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/scripting/ApplicationScriptCommands.h"
#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptCommands.h"
#include "VaroMint_Pro/scripting/ScriptingHost.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QWidget>

namespace {

using namespace switcher_test;
using namespace Qt::StringLiterals;
using varomint::PanelCoordinator;

// The running program as the commands reach it: the fixture's switcher, preview service and
// shared panel.
class FixtureHost final : public varomint::ScriptingHost {
public:
    FixtureHost(WindowSwitcherController& switcher, PreviewService& service, PanelCoordinator& panels)
        : switcher_(switcher), service_(service), panels_(panels) {}
    varomint::ScreenCoordinator* windowsManager() const override { return nullptr; }
    WindowSwitcherController& windowSwitcherController() override { return switcher_; }
    PreviewService& varoMintService() override { return service_; }
    PanelCoordinator& panels() override { return panels_; }

private:
    WindowSwitcherController& switcher_;
    PreviewService& service_;
    PanelCoordinator& panels_;
};

// The previews desk (Mail frontmost with Inbox and the minimized Draft, Safari with two
// windows, Terminal with one, Finder and TextEdit without) with the switcher started.
class SwitcherScriptCommandsTest : public SwitcherTest {
protected:
    QSet<qint64> sessionWindows() { return {c().sessionWindowIDs().begin(), c().sessionWindowIDs().end()}; }
    static QJsonObject object(const varomint::ScriptAnswer& answer) {
        EXPECT_TRUE(answer.has_value()) << answer.error().message.toStdString();
        return QJsonDocument::fromJson(answer.value_or(QString()).toUtf8()).object();
    }
    // One command as a script sends it, through the program's command factory.
    std::unique_ptr<varomint::ScriptCommand> command(const QString& method, varomint::ScriptingHost* with) {
        const varomint::ScriptCommandEntry* entry = varomint::scriptCommandForMethod(method);
        EXPECT_TRUE(entry) << method.toStdString();
        return entry ? varomint::makeScriptCommand(*entry, with, profiles, windowLibrary(), screenMemory) : nullptr;
    }

    PanelCoordinator panels{screenMemory};
    FixtureHost host{*controller, svc(), panels};
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
};

TEST_F(SwitcherScriptCommandsTest, ShowSwitcherAnswersFirstThenShowsEveryApplicationsWindows) {
    EXPECT_EQ(varomint::showSwitcherCommand(&host), u"{\"command\":\"show switcher\",\"status\":\"ok\"}"_s);
    EXPECT_FALSE(c().isActive()) << "the session starts after the answer";
    EXPECT_EQ(panel.shows, 0);
    settle();
    ASSERT_TRUE(c().isActive());
    EXPECT_EQ(panel.displayed, QString(WindowSwitcherController::kPanelID));
    EXPECT_EQ(c().sessionWindowIDs(), expectedList(false));
    EXPECT_TRUE(sessionWindows().contains(kShell)) << "not limited to the frontmost application";
}

struct PreviewCase {
    QString specifier;
    std::optional<QString> kind;
    qint32 pid;
    QSet<qint64> windows;
};

TEST_F(SwitcherScriptCommandsTest, ShowPreviewShowsOneApplicationsWindowsAndAnswersItsRecord) {
    const PreviewCase cases[] = {
        {u"Safari"_s, std::nullopt, kSafari, {kStartPage, kDocumentation}},
        {u"com.apple.terminal"_s, u"bundle"_s, kTerminal, {kShell}},
        {u"412"_s, u"pid"_s, kMail, {kInbox, kDraft}},
    };
    for (const PreviewCase& p : cases) {
        const QJsonObject answer = object(varomint::showPreviewCommand(&host, p.specifier, p.kind));
        EXPECT_EQ(answer[u"command"_s], u"show preview"_s);
        EXPECT_EQ(answer[u"status"_s], u"ok"_s);
        EXPECT_EQ(answer[u"pid"_s].toInteger(), p.pid);
        EXPECT_EQ(answer[u"windowCount"_s].toInt(), p.windows.size()) << p.specifier.toStdString();
        EXPECT_EQ(answer.size(), 8) << "the record's six fields beside status and command";
        EXPECT_FALSE(c().isActive() && sessionWindows() == p.windows) << "nothing shown before the answer";
        settle();
        ASSERT_TRUE(c().isActive()) << p.specifier.toStdString();
        EXPECT_EQ(sessionWindows(), p.windows) << p.specifier.toStdString();
        ASSERT_TRUE(varomint::hidePreviewCommand(&host).has_value());
        settle();
    }
}

TEST_F(SwitcherScriptCommandsTest, ShowPreviewOfAnApplicationWithoutWindowsAnswersAndShowsNothing) {
    const QJsonObject answer = object(varomint::showPreviewCommand(&host, u"TextEdit"_s, std::nullopt));
    EXPECT_EQ(answer[u"windowCount"_s], 0);
    EXPECT_EQ(answer[u"name"_s], u"TextEdit"_s);
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(panel.shows, 0);
}

TEST_F(SwitcherScriptCommandsTest, AFailedShowPreviewStartsNoSession) {
    c().showFromScript(c().fetchSessionPreviews(false));
    settle();
    ASSERT_TRUE(c().isActive());
    const QList<qint64> before = c().sessionWindowIDs();
    const auto answer = varomint::showPreviewCommand(&host, u"Nope"_s, std::nullopt);
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error().message, u"No running application matches \"Nope\"."_s);
    settle();
    EXPECT_TRUE(c().isActive());
    EXPECT_EQ(c().sessionWindowIDs(), before) << "the running session was left as it was";
}

TEST_F(SwitcherScriptCommandsTest, HidePreviewHidesTheSharedPanelRunningItsDismissalAndEndsTheSession) {
    int dismissed = 0;
    PanelCoordinator::Show show;
    show.id = u"preview-panel"_s;
    show.anchorRect = {700, 10, 40, 40};
    show.screen = sim.platform().screens().screens().first();
    show.playsHaptic = false;
    show.animated = false;
    show.onDismiss = [&dismissed] { ++dismissed; };
    panels.show(show, std::make_unique<QWidget>());
    settle();
    ASSERT_EQ(panels.currentlyDisplayedID(), u"preview-panel"_s);
    ASSERT_TRUE(varomint::showSwitcherCommand(&host).has_value());
    settle();
    ASSERT_TRUE(c().isActive());

    EXPECT_EQ(varomint::hidePreviewCommand(&host), u"{\"command\":\"hide preview\",\"status\":\"ok\"}"_s);
    EXPECT_FALSE(c().isActive()) << "ended before the answer";
    EXPECT_EQ(panel.displayed, std::nullopt);
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(dismissed, 1);
    settle();

    // Nothing shown: the same answer.
    EXPECT_EQ(varomint::hidePreviewCommand(&host), u"{\"command\":\"hide preview\",\"status\":\"ok\"}"_s);
}

// Before start-up has made the program, the commands that need it fail; hide preview still hides
// the shared panel; the missing direct parameter is told before anything else.
TEST_F(SwitcherScriptCommandsTest, WithoutTheProgramOnlyHidePreviewAnswers) {
    struct Case {
        QString method;
        QVariant direct;
        std::optional<QString> answer;
        int errorNumber;
        QString message;
    };
    const Case cases[] = {
        {u"ShowSwitcher"_s, {}, std::nullopt, -10000, u"VaroMint Pro is not initialized yet."_s},
        {u"ShowPreview"_s, u"Nope"_s, std::nullopt, -10000, u"VaroMint Pro is not initialized yet."_s},
        {u"ShowPreview"_s, u""_s, std::nullopt, -10000, u"VaroMint Pro is not initialized yet."_s},
        {u"ShowPreview"_s, {}, std::nullopt, -1700, u"show preview requires an app name, bundle id, or pid."_s},
        {u"ShowPreview"_s, 412, std::nullopt, -1700, u"show preview requires an app name, bundle id, or pid."_s},
        {u"HidePreview"_s, {}, u"{\"command\":\"hide preview\",\"status\":\"ok\"}"_s, 0, {}},
    };
    for (const Case& k : cases) {
        const auto made = command(k.method, nullptr);
        ASSERT_TRUE(made);
        made->setDirectParameter(k.direct);
        EXPECT_EQ(made->performDefaultImplementation(), k.answer) << k.method.toStdString();
        EXPECT_EQ(made->scriptErrorNumber(), k.errorNumber) << k.method.toStdString();
        EXPECT_EQ(made->scriptErrorString(), k.message) << k.method.toStdString();
    }
    settle();
    EXPECT_EQ(panel.shows, 0);
}

// The command objects read the direct parameter and the "by" argument the table names.
TEST_F(SwitcherScriptCommandsTest, ShowPreviewReadsItsKindFromBy) {
    const std::tuple<QString, QVariantMap, std::optional<qint32>, QString> cases[] = {
        {u"610"_s, {}, kTerminal, {}},
        {u"610"_s, {{u"by"_s, u"pid"_s}}, kTerminal, {}},
        {u"610"_s, {{u"BY"_s, u"bundle"_s}}, std::nullopt, u"No running application has bundle id \"610\"."_s},
        {u"com.apple.Safari"_s, {{u"by"_s, u"name"_s}}, std::nullopt, u"No running application matches \"com.apple.Safari\"."_s},
        {u" Terminal "_s, {{u"by"_s, u"name"_s}}, kTerminal, {}},
    };
    for (const auto& [direct, named, pid, message] : cases) {
        const auto made = command(u"ShowPreview"_s, &host);
        ASSERT_TRUE(made);
        made->setDirectParameter(direct);
        made->setEvaluatedArguments(named);
        const std::optional<QString> answer = made->performDefaultImplementation();
        EXPECT_EQ(answer.has_value(), pid.has_value()) << direct.toStdString();
        if (pid) {
            EXPECT_EQ(QJsonDocument::fromJson(answer.value_or(QString()).toUtf8()).object()[u"pid"_s].toInteger(), *pid);
        }
        EXPECT_EQ(made->scriptErrorString(), message);
        settle();
    }
}

}  // namespace
