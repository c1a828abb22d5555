#include "IdentityTestSupport.h"

#include "Platform/codec/Plist.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QFile>

using identity_test::IdentityFixture;
using platform::Application;
using varomint::AppRuntimeIdentity;
using varomint::DockItem;

namespace {

DockItem pinned(const char* bundleIdentifier, std::optional<QString> path = std::nullopt) {
    return DockItem::App{bundleIdentifier, "App", std::nullopt, std::move(path)};
}

class ProcessRootTest : public IdentityFixture {};

TEST_F(ProcessRootTest, ALauncherWithoutDockPresenceIsTheRootAndRegularParentsArePassedOver) {
    launch({.pid = 300, .bundleIdentifier = "com.example.launcher", .name = "Launcher",
            .bundle = "Applications/Launcher.app", .policy = Application::ActivationPolicy::accessory});
    launch({.pid = 310, .bundleIdentifier = "com.example.terminal", .name = "Terminal", .bundle = "Applications/Terminal.app"});
    const auto started = launch({.pid = 301, .bundleIdentifier = "com.example.game", .name = "Game",
                                 .bundle = "Applications/Game.app", .parent = 300});
    const auto fromTerminal = launch({.pid = 311, .bundleIdentifier = "com.example.cli", .name = "Cli",
                                      .bundle = "Applications/Cli.app", .parent = 310});
    const auto fromLaunchd = launch({.pid = 320, .bundleIdentifier = "com.example.solo", .name = "Solo",
                                     .bundle = "Applications/Solo.app"});

    const auto root = AppRuntimeIdentity::passthroughRoot(started);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->bundleIdentifier, "com.example.launcher");
    EXPECT_EQ(AppRuntimeIdentity::passthroughRoot(fromTerminal), std::nullopt);
    EXPECT_EQ(AppRuntimeIdentity::passthroughRoot(fromLaunchd), std::nullopt);

    // The verdict: the game stands for the pinned launcher, not for itself.
    EXPECT_TRUE(AppRuntimeIdentity::represents("com.example.launcher", std::nullopt, started));
    EXPECT_FALSE(AppRuntimeIdentity::represents("com.example.game", std::nullopt, started));
}

TEST_F(ProcessRootTest, AHelperInsideItsHostsBundleGetsNoRootFromTheHost) {
    launch({.pid = 400, .bundleIdentifier = "com.example.host", .name = "Host", .bundle = "Applications/Host.app",
            .coalition = 77});
    const auto helper = launch({.pid = 401, .bundleIdentifier = "com.example.host.helper", .name = "Helper",
                                .bundle = "Applications/Host.app/Contents/Helpers/Helper.app",
                                .policy = Application::ActivationPolicy::accessory, .parent = 400, .coalition = 77});
    EXPECT_EQ(AppRuntimeIdentity::passthroughRoot(helper), std::nullopt);
    // The innermost enclosing bundle names a nested executable.
    const auto root = AppRuntimeIdentity::bundleRootForProcess(401);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->bundleIdentifier, "com.example.host.helper");
}

TEST_F(ProcessRootTest, TheEarliestStartedCoalitionPartnerIsTheRoot) {
    const QString agentA = makeBundle("Applications/AgentA.app", "com.example.agent-a", QString(), false);
    const QString agentB = makeBundle("Applications/AgentB.app", "com.example.agent-b", QString(), false);
    process(700, agentA + "/Contents/MacOS/AgentA", 1, 42, 300);
    process(701, agentB + "/Contents/MacOS/AgentB", 1, 42, 900);  // started earlier
    process(702, "/usr/lib/Some.framework/Versions/A/Agent.app/Contents/MacOS/Agent", 1, 42, 5000);  // a framework's
    const auto app = launch({.pid = 710, .bundleIdentifier = "com.example.tool", .name = "Tool",
                             .bundle = "Applications/Tool.app", .coalition = 42});
    const auto root = AppRuntimeIdentity::coalitionRoot(app);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->bundleIdentifier, "com.example.agent-b");

    // The cached root is used while its process lives with the same start; once gone, the
    // coalition is searched again.
    sim.processInfo().setProcess(701, std::nullopt);
    const auto again = AppRuntimeIdentity::coalitionRoot(app);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->bundleIdentifier, "com.example.agent-a");
}

TEST_F(ProcessRootTest, AYoungProcessWithoutARootIsAskedAgainLater) {
    const auto app = launch({.pid = 720, .bundleIdentifier = "com.example.young", .name = "Young",
                             .bundle = "Applications/Young.app", .ageSeconds = 2, .coalition = 9});
    EXPECT_EQ(AppRuntimeIdentity::passthroughRoot(app), std::nullopt);
    EXPECT_FALSE(AppRuntimeIdentity::represents("com.example.agent", std::nullopt, app));
    // Its launcher's partner shows up a moment later.
    const QString agent = makeBundle("Applications/Agent.app", "com.example.agent", QString(), false);
    process(721, agent + "/Contents/MacOS/Agent", 1, 9, 60);
    sim.exec().advance(std::chrono::seconds(20));
    const auto root = AppRuntimeIdentity::passthroughRoot(app);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->bundleIdentifier, "com.example.agent");
    EXPECT_TRUE(AppRuntimeIdentity::represents("com.example.agent", std::nullopt, app))
        << "a verdict made while the process was young is made again";
}

class MatchingTest : public IdentityFixture {
protected:
    // A wrapper whose manifest names Mail and the data folder Mail is started with; empty when
    // it cannot be written.
    QString mailWrapper() {
        const QString wrapper = makeBundle("Applications/Mail Work.app", "com.example.mailwork", "Mail Work");
        const auto manifest = platform::plist::writeXml(platform::ValueMap{
            {"ParallAppBundleId", "com.example.mail"}, {"ParallDataStorage", "/Users/me/Parall/Mail Work"}});
        QFile file(wrapper + "/Contents/Info.plist");
        if (!manifest || !file.open(QIODevice::WriteOnly) || file.write(*manifest) != manifest->size()) return {};
        return wrapper;
    }
};

TEST_F(MatchingTest, ABrowserProfileCopyIsRepresentedByItsInstalledProfileApplication) {
    makeBundle("Applications/Browser Work.app", "com.example.browser.Work_2024a", "Browser Work");
    const auto browser = launch({.pid = 800, .bundleIdentifier = "com.example.browser", .name = "Browser",
                                 .bundle = "Applications/Browser.app",
                                 .arguments = {"Browser", "--profile-directory=Work_2024a"}});
    const auto item = AppRuntimeIdentity::representation(browser);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->appKey(), "com.example.browser.Work_2024a");
    EXPECT_EQ(item->displayName(), "Browser Work");
    EXPECT_TRUE(AppRuntimeIdentity::represents("com.example.browser.Work_2024a", std::nullopt, browser));
    EXPECT_FALSE(AppRuntimeIdentity::represents("com.example.browser.Home_2024b", std::nullopt, browser));
}

TEST_F(MatchingTest, AWrapperClaimsItsTargetBeforeTheTargetsOwnItemAndNoProcessServesTwo) {
    // A wrapper whose manifest names the target and a data folder the target is started with.
    const QString wrapper = mailWrapper();
    ASSERT_FALSE(wrapper.isEmpty());
    const auto target = launch({.pid = 900, .bundleIdentifier = "com.example.mail", .name = "Mail",
                                .bundle = "Applications/Mail.app",
                                .arguments = {"Mail", "--data=/Users/me/Parall/Mail Work/Data"}});
    const auto other = launch({.pid = 901, .bundleIdentifier = "com.example.notes", .name = "Notes",
                               .bundle = "Applications/Notes.app"});
    const QList<platform::RunningApplicationRef> running{target, other};

    const auto matches = AppRuntimeIdentity::matchRunningApps(
        {pinned("com.example.mail"), pinned("com.example.mailwork", wrapper), pinned("com.example.notes"),
         DockItem::Folder{"/Users/me/Documents", "Documents", std::nullopt}},
        running);
    ASSERT_TRUE(matches.contains("app:com.example.mailwork"));
    EXPECT_EQ(matches.value("app:com.example.mailwork"), target);
    EXPECT_FALSE(matches.contains("app:com.example.mail")) << "its only process went to the wrapper";
    EXPECT_EQ(matches.value("app:com.example.notes"), other);
    EXPECT_EQ(matches.size(), 2);

    // Counting representation claims nothing: the mail process counts for both items.
    EXPECT_EQ(AppRuntimeIdentity::representingProcessIdentifiers({pinned("com.example.mail"),
                                                                   pinned("com.example.mailwork", wrapper)},
                                                                  running),
              QSet<qint64>({900}));
}

// Among many unrelated applications, each indirect relation still finds its process, the first in
// the running order when two could: a browser profile, a wrapper's target, and a game standing for
// the launcher that started it.
TEST_F(MatchingTest, EveryIndirectRelationFindsTheFirstFittingProcessAmongManyOthers) {
    makeBundle("Applications/Browser Work.app", "com.example.browser.Work_2024a", "Browser Work");
    const QString wrapper = mailWrapper();
    ASSERT_FALSE(wrapper.isEmpty());
    launch({.pid = 300, .bundleIdentifier = "com.example.launcher", .name = "Launcher",
            .bundle = "Applications/Launcher.app", .policy = Application::ActivationPolicy::accessory});
    QList<platform::RunningApplicationRef> running;
    for (int i = 0; i < 30; ++i)
        running.append(launch({.pid = 400 + i, .bundleIdentifier = QStringLiteral("com.example.other%1").arg(i),
                               .name = QStringLiteral("Other %1").arg(i),
                               .bundle = QStringLiteral("Applications/Other %1.app").arg(i)}));
    const auto laterGame = launch({.pid = 302, .bundleIdentifier = "com.example.game2", .name = "Game 2",
                                   .bundle = "Applications/Game2.app", .parent = 300});
    const auto game = launch({.pid = 301, .bundleIdentifier = "com.example.game", .name = "Game",
                              .bundle = "Applications/Game.app", .parent = 300});
    const auto browser = launch({.pid = 800, .bundleIdentifier = "com.example.browser", .name = "Browser",
                                 .bundle = "Applications/Browser.app",
                                 .arguments = {"Browser", "--profile-directory=Work_2024a"}});
    const auto mail = launch({.pid = 900, .bundleIdentifier = "com.example.mail", .name = "Mail",
                              .bundle = "Applications/Mail.app",
                              .arguments = {"Mail", "--data=/Users/me/Parall/Mail Work/Data"}});
    running.insert(10, laterGame);  // before the other game in the running order
    running.insert(20, game);
    running.append({browser, mail});

    const auto matches = AppRuntimeIdentity::matchRunningApps(
        {pinned("com.example.browser.Work_2024a"), pinned("com.example.mailwork", wrapper),
         pinned("com.example.launcher"), pinned("com.example.other7"), pinned("com.example.absent")},
        running);
    EXPECT_EQ(matches.value("app:com.example.browser.Work_2024a"), browser);
    EXPECT_EQ(matches.value("app:com.example.mailwork"), mail);
    EXPECT_EQ(matches.value("app:com.example.launcher"), laterGame);
    EXPECT_EQ(matches.value("app:com.example.other7"), running[7]);
    EXPECT_FALSE(matches.contains("app:com.example.absent"));
    EXPECT_EQ(matches.size(), 4);
}

TEST_F(MatchingTest, ItemsSharingAnIdAreMatchedOnceAndGroupsOnlyWhenAsked) {
    const auto first = launch({.pid = 950, .bundleIdentifier = "com.example.editor", .name = "Editor",
                               .bundle = "Applications/Editor.app"});
    const auto second = launch({.pid = 951, .bundleIdentifier = "com.example.editor", .name = "Editor",
                                .bundle = "Applications/Editor2.app"});
    const QList<platform::RunningApplicationRef> running{first, second};
    const auto matches = AppRuntimeIdentity::matchRunningApps({pinned("com.example.editor"), pinned("com.example.editor")}, running);
    EXPECT_EQ(matches.size(), 1);
    EXPECT_EQ(matches.value("app:com.example.editor"), first);

    const DockItem group = DockItem::AppGroup{"g", "Group", {pinned("com.example.editor")}, std::nullopt};
    EXPECT_EQ(AppRuntimeIdentity::matchedProcessIdentifiers({group}, running, false), QSet<qint64>());
    EXPECT_EQ(AppRuntimeIdentity::matchedProcessIdentifiers({group}, running, true), QSet<qint64>({950}));
    EXPECT_EQ(AppRuntimeIdentity::representingProcessIdentifiers({group}, running), QSet<qint64>({950, 951}));
    EXPECT_TRUE(AppRuntimeIdentity::matchRunningApps({pinned("com.example.editor")}, {}).isEmpty());
}

}  // namespace
