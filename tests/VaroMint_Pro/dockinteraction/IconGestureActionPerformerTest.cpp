#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QStringList>

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::IconGestureAction;
using varomint::IconGestureActionPerformer;

class IconGestureActionPerformerTest : public DockDeskTest {
protected:
    IconGestureActionPerformerTest() {
        startTracking();
        performer = std::make_unique<IconGestureActionPerformer>(
            sim.exec().main(), facade(), screenMemory,
            IconGestureActionPerformer::Services{.report = [this](const QString& m) { reports << m; }});
    }
    ~IconGestureActionPerformerTest() override { performer.reset(); }

    platform::RunningApplicationRef app(qint32 pid) { return sim.platform().workspace().runningApplication(pid); }
    bool running(qint32 pid) { return desk().application(pid).has_value(); }
    bool minimized(quint32 window) { return desk().window(window).value_or(platform::sim::WindowState{}).minimized; }
    qsizetype opens() { return desk().journal().count(QStringLiteral("workspace.openApplication")); }
    // An application that quits only when `refuses` is false; its bundle is known.
    void launchEditor(bool refuses) {
        platform::sim::ApplicationState editor;
        editor.pid = kEditor;
        editor.bundleIdentifier = QStringLiteral("com.example.Editor");
        editor.name = QStringLiteral("Editor");
        editor.path = QStringLiteral("/Applications/Editor.app");
        editor.refusesTerminate = refuses;
        ASSERT_TRUE(desk().launchApplication(editor));
        settle();
    }

    static constexpr qint32 kEditor = 902'002;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<IconGestureActionPerformer> performer;
    QStringList reports;
};

TEST_F(IconGestureActionPerformerTest, EachActionHasItsOutcome) {
    int previews = 0;
    performer->perform(app(kSafari), IconGestureAction::showWindowPreviews, [&] { ++previews; });
    performer->perform(app(kSafari), IconGestureAction::showWindowPreviews);  // previews off: nothing
    EXPECT_EQ(previews, 1);

    performer->perform(app(kSafari), IconGestureAction::hide);
    settle();
    EXPECT_TRUE(desk().application(kSafari)->hidden);
    performer->perform(app(kSafari), IconGestureAction::hide);
    settle();
    EXPECT_FALSE(desk().application(kSafari)->hidden);

    performer->perform(app(kTerminal), IconGestureAction::quit);
    settle();
    EXPECT_FALSE(running(kTerminal));
    performer->perform(app(kTextEdit), IconGestureAction::forceQuit);
    settle();
    EXPECT_FALSE(running(kTextEdit));

    performer->perform(app(kSafari), IconGestureAction::none);
    settle();
    EXPECT_TRUE(running(kSafari));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(IconGestureActionPerformerTest, MinimizeAllRestoresOnlyWhenEveryWindowIsMinimized) {
    // Mail: Inbox shown, Draft minimized: every window is minimized, Draft included.
    performer->perform(app(kMail), IconGestureAction::minimizeAll);
    advance(3s);
    settle();
    EXPECT_TRUE(minimized(kInbox));
    EXPECT_TRUE(minimized(kDraft));
    performer->perform(app(kMail), IconGestureAction::minimizeAll);
    advance(3s);
    settle();
    EXPECT_FALSE(minimized(kInbox));
    EXPECT_FALSE(minimized(kDraft));

    performer->perform(app(kSafari), IconGestureAction::closeAll);
    advance(3s);
    settle();
    EXPECT_FALSE(desk().window(kStartPage));
    EXPECT_FALSE(desk().window(kDocumentation));
}

TEST_F(IconGestureActionPerformerTest, ARelaunchOpensTheApplicationOnlyOnceItHasEnded) {
    launchEditor(false);
    performer->perform(app(kEditor), IconGestureAction::relaunch);
    settle();
    EXPECT_FALSE(running(kEditor));
    EXPECT_EQ(opens(), 1);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(IconGestureActionPerformerTest, ARelaunchWaitsForALateQuitAndReportsOneThatNeverComes) {
    launchEditor(true);
    performer->perform(app(kEditor), IconGestureAction::relaunch);
    advance(1s);
    EXPECT_EQ(opens(), 0) << "still running: not opened yet";
    ASSERT_TRUE(desk().crashApplication(kEditor));  // it ends late
    advance(200ms);
    settle();
    EXPECT_EQ(opens(), 1);

    launchEditor(true);
    performer->perform(app(kEditor), IconGestureAction::relaunch);
    advance(10s);
    settle();
    EXPECT_EQ(opens(), 1) << "an application that never ended is not opened again";
    EXPECT_TRUE(running(kEditor));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Editor"))) << reports[0].toStdString();
}

TEST_F(IconGestureActionPerformerTest, ARelaunchWithoutABundleNeitherQuitsNorOpens) {
    platform::sim::ApplicationState bare;
    bare.pid = kEditor;
    bare.name = QStringLiteral("bare");
    ASSERT_TRUE(desk().launchApplication(bare));
    settle();
    if (app(kEditor)->bundleURL()) GTEST_SKIP() << "the simulated application has a bundle after all";
    performer->perform(app(kEditor), IconGestureAction::relaunch);
    advance(6s);
    EXPECT_TRUE(running(kEditor));
    EXPECT_EQ(opens(), 0);
}

TEST_F(IconGestureActionPerformerTest, NewWindowSendsCommandNToTheApplicationsOwnProcessAfterActivatingIt) {
    performer->perform(app(kSafari), IconGestureAction::newWindow);
    settle();
    EXPECT_EQ(desk().frontmostPid(), kSafari);
    const auto keys = desk().journal().entries(QStringLiteral("windowServer.keyboardEvent"));
    ASSERT_EQ(keys.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("pid")), platform::Value(qint64(kSafari)));
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("keyCode")), platform::Value(qint64(45)));
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("flags")), platform::Value(qint64(0x100000)));
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("keyDown")), platform::Value(i == 0)) << "down, then up";
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(IconGestureActionPerformerTest, ShowInFinderRevealsTheApplicationWithThePreferredFileManager) {
    performer->perform(app(kSafari), IconGestureAction::showInFinder);
    const auto reveals = desk().journal().entries(QStringLiteral("workspace.revealFiles"));
    ASSERT_EQ(reveals.size(), 1);
    EXPECT_EQ(reveals[0].fields.value(QStringLiteral("url")), platform::Value(QStringLiteral("file:///Applications/Safari.app")));

    // Another file manager gets the folder the application lies in.
    sim.workspace().setInstalledApplication(QStringLiteral("com.example.Files"), QStringLiteral("/Applications/Files.app"));
    (void)defaults().set(varomint::SettingsKeys::preferredFileManager(), varomint::PreferredFileManager::custom);
    (void)defaults().set(varomint::SettingsKeys::customFileManagerBundleId(), QStringLiteral("com.example.Files"));
    performer->perform(app(kSafari), IconGestureAction::showInFinder);
    const auto opened = desk().journal().entries(QStringLiteral("workspace.openURLs"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].fields.value(QStringLiteral("url")), platform::Value(QStringLiteral("file:///Applications/")));
    EXPECT_EQ(opened[0].fields.value(QStringLiteral("application")),
              platform::Value(QStringLiteral("file:///Applications/Files.app")));
    EXPECT_EQ(desk().journal().count(QStringLiteral("workspace.revealFiles")), 1);
}

TEST_F(IconGestureActionPerformerTest, ShowExposeAsksTheSystemDocksItemWithoutHoldingUpTheMainQueue) {
    sim.bundles().addBundle(platform::Bundle(QStringLiteral("/Applications/Safari.app"),
                                             {{QString(platform::kCFBundleIdentifierKey), QStringLiteral("com.apple.Safari")}}));
    // The Dock takes a second to answer its first read.
    sim.faults().on(QStringLiteral("ax.copyAttributeValue")).where({{QStringLiteral("pid"), qint64(290)}}).delay(1s).times(1);
    const platform::Duration before = sim.platform().clock().uptime();
    performer->perform(app(kSafari), IconGestureAction::showExpose);
    EXPECT_EQ(sim.platform().clock().uptime(), before) << "the main queue waited for the Dock";
    EXPECT_EQ(desk().journal().count(QStringLiteral("dock.showExpose")), 0);
    settle();
    const auto shown = desk().journal().entries(QStringLiteral("dock.showExpose"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("bundleIdentifier")), platform::Value(QStringLiteral("com.apple.Safari")));
    EXPECT_TRUE(reports.isEmpty());

    // An application the Dock holds no item for: this desktop cannot, and says so.
    launchEditor(false);
    performer->perform(app(kEditor), IconGestureAction::showExpose);
    settle();
    EXPECT_EQ(desk().journal().count(QStringLiteral("dock.showExpose")), 1);
    EXPECT_EQ(reports.size(), 1);
}

}  // namespace
}  // namespace dockinteraction_test
