#include "AppShellFixture.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/app/MenuHandler.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimSingleInstance.h"
#include "Platform/sim/SimStatusBar.h"

#include <QWidget>

namespace K = varomint::SettingsKeys;
using platform::sim::SimSingleInstance;

namespace {

const QStringList kLaunchKinds{
    "application.activationPolicy", "instance.claim", "application.mainMenu", "application.appearance",
    "statusBar.createItem", "statusBar.image", "update.start"};
const QStringList kShutDownKinds{"statusBar.removeItem", "instance.release", "application.terminate"};

QString ownIdentifier(platform::Platform& p) { return p.bundles().mainBundle().bundleIdentifier().value_or(QString()); }

}  // namespace

TEST_F(AppShellTest, OnboardedLaunchStartsEverythingInOrderAndQuitsInOrder) {
    set(K::hasCompletedOnboarding(), true);
    set(K::debugModeEnabled(), true);
    set(K::appColorScheme(), varomint::AppColorSchemeOverride::dark);
    set(K::settingsWindowVisible(), true);

    varomint::AppDelegate& app = launch();

    EXPECT_EQ(kinds(kLaunchKinds), kLaunchKinds);
    EXPECT_TRUE(app.didInitializeApp());
    EXPECT_TRUE(settingsRequests.isEmpty());
    EXPECT_FALSE(get(K::settingsWindowVisible()));
    EXPECT_EQ(sim.application().appearance(), QStringLiteral("NSAppearanceNameDarkAqua"));
    EXPECT_TRUE(quellarix::Quellarix::loggingEnabled());
    EXPECT_TRUE(app.container().varoMintService->isTrackingActive());
    EXPECT_NE(app.updater(), nullptr);
    EXPECT_EQ(sim.statusBar().itemCount(), 1);
    const auto image = sim.journal().entries(QStringLiteral("statusBar.image"));
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(image[0].fields.value(QStringLiteral("name")), platform::Value(QStringLiteral("dock.rectangle")));

    sim.journal().clear();
    sim.platform().application().terminate();
    EXPECT_EQ(kinds(kShutDownKinds), kShutDownKinds);
    EXPECT_EQ(sim.statusBar().itemCount(), 0);
    EXPECT_EQ(app.statusBarItem(), nullptr);
    quellarix::Quellarix::setLoggingEnabled(false);
}

TEST_F(AppShellTest, WithoutOnboardingTheSetupPageOpensAndTheServicesWaitForIt) {
    varomint::AppDelegate& app = launch();

    EXPECT_EQ(settingsRequests, QStringList{QStringLiteral("page 14, intro")});
    EXPECT_FALSE(app.didInitializeApp());
    EXPECT_FALSE(get(K::hasCompletedOnboarding()));
    EXPECT_EQ(sim.journal().count(QStringLiteral("statusBar.createItem")), 0);
    EXPECT_FALSE(app.container().varoMintService->isTrackingActive());

    // Finishing onboarding starts them, once however often it is asked.
    app.initializeApp();
    app.initializeApp();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(app.container().varoMintService->isTrackingActive());
    EXPECT_EQ(sim.journal().count(QStringLiteral("statusBar.createItem")), 1);
    EXPECT_EQ(sim.journal().count(QStringLiteral("update.start")), 1);
}

TEST_F(AppShellTest, ATestHostStartsNothing) {
    sim.processInfo().setEnvironment(QStringLiteral("XCTestConfigurationFilePath"), QStringLiteral("/tmp/x"));
    set(K::hasCompletedOnboarding(), true);
    launch();
    EXPECT_EQ(kinds(kLaunchKinds + kShutDownKinds), (QStringList{"application.activationPolicy"}));
    EXPECT_TRUE(settingsRequests.isEmpty());
}

namespace {

struct SecondStart {
    const char* name;
    SimSingleInstance::Other other;
    bool newInstance;
    bool handsOver;
};

void PrintTo(const SecondStart& c, std::ostream* os) { *os << c.name; }

// Each start on a desk of its own: a start that hands over terminates its application.
class SecondStartTest : public AppShellTest, public ::testing::WithParamInterface<SecondStart> {};

TEST_P(SecondStartTest, ASecondStartHandsOverAndANewInstanceReplaces) {
    const SecondStart& c = GetParam();
    set(K::hasCompletedOnboarding(), true);
    sim.singleInstance().setOtherInstance(c.other);

    varomint::AppDelegate& app = launch({c.newInstance});

    EXPECT_EQ(app.handedOver(), c.handsOver);
    EXPECT_EQ(sim.singleInstance().isListening(), !c.handsOver);
    const auto claims = sim.journal().entries(QStringLiteral("instance.claim"));
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].fields.value(QStringLiteral("identifier")), platform::Value(ownIdentifier(sim.platform())));
    EXPECT_EQ(claims[0].fields.value(QStringLiteral("mode")),
              platform::Value(c.newInstance ? QStringLiteral("replace") : QStringLiteral("handOver")));
    // Handing over ends this start before anything is shown.
    EXPECT_EQ(sim.journal().count(QStringLiteral("statusBar.createItem")), c.handsOver ? 0 : 1);
    EXPECT_EQ(sim.platform().application().isTerminating(), c.handsOver);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, SecondStartTest,
    ::testing::Values(SecondStart{"first start", SimSingleInstance::Other::none, false, false},
                      SecondStart{"second start", SimSingleInstance::Other::answering, false, true},
                      SecondStart{"restarted instance", SimSingleInstance::Other::answering, true, false},
                      SecondStart{"stale channel", SimSingleInstance::Other::stale, false, false},
                      SecondStart{"stale channel, new instance", SimSingleInstance::Other::stale, true, false}));

}  // namespace

TEST_F(AppShellTest, RequestsThroughTheChannelReopenOrReplace) {
    set(K::hasCompletedOnboarding(), true);
    launch();

    sim.singleInstance().reopenFrom(std::nullopt);
    sim.singleInstance().reopenFrom(4242);
    EXPECT_EQ(settingsRequests.size(), 2);
    EXPECT_EQ(settingsRequests[0], QStringLiteral("no page"));
    EXPECT_FALSE(sim.platform().application().isTerminating());

    sim.singleInstance().requestReplace();
    EXPECT_TRUE(sim.platform().application().isTerminating());
    EXPECT_EQ(sim.statusBar().itemCount(), 0);
}

class ReopenTest : public AppShellTest {
protected:
    static platform::sim::Scenario scenario() {
        auto parsed = platform::sim::Scenario::parse(R"({"format": "varomint-sim-scenario/1", "name": "reopen",
            "applications": [
              {"pid": 310, "name": "intelligencecontextd", "path": "/System/Library/PrivateFrameworks/IntelligenceContext.framework"},
              {"pid": 311, "name": "intelligencecontextd-helper", "path": "/Applications/Helper.app"}]})");
        EXPECT_TRUE(parsed.has_value()) << (parsed ? "" : parsed.error().toStdString());
        return parsed.value_or(platform::sim::Scenario{});
    }
    ReopenTest() : AppShellTest(scenario()) {}
};

TEST_F(ReopenTest, TheContextDaemonsReopenIsIgnoredEveryOtherOpensSettings) {
    struct Case {
        const char* name;
        std::optional<qint64> sender;
        bool opens;
    };
    const Case cases[] = {
        {"no sender", std::nullopt, true},
        {"non-positive sender", 0, true},
        {"context daemon", 310, false},
        {"name only contains it", 311, true},
        {"unknown process", 9999, true},
    };
    varomint::AppDelegate& app = make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settingsRequests.clear();
        EXPECT_FALSE(app.applicationShouldHandleReopen(false, c.sender));
        EXPECT_EQ(settingsRequests.size(), c.opens ? 1 : 0);
    }
}

class OtherInstancesTest : public AppShellTest {
protected:
    static platform::sim::Scenario scenario() {
        const QString base = QStringLiteral("com.varomintpro.VaroMintPro");
        const QString json = QStringLiteral(R"({"format": "varomint-sim-scenario/1", "name": "instances",
            "applications": [
              {"pid": 501, "bundleIdentifier": "%1.debug", "name": "VaroMint Pro Dev", "path": "/Applications/Dev.app"},
              {"pid": 502, "bundleIdentifier": "%1", "name": "VaroMint Pro Old", "path": "/Applications/Old.app"},
              {"pid": 503, "bundleIdentifier": "com.varomintpro.debug.VaroMintPro", "name": "Other", "path": "/Applications/Other.app"},
              {"pid": 504, "bundleIdentifier": "%1.DEBUG", "name": "Upper", "path": "/Applications/Upper.app"}]})")
                                 .arg(base);
        auto parsed = platform::sim::Scenario::parse(json.toUtf8());
        EXPECT_TRUE(parsed.has_value()) << (parsed ? "" : parsed.error().toStdString());
        return parsed.value_or(platform::sim::Scenario{});
    }
    OtherInstancesTest() : AppShellTest(scenario()) {}
};

TEST_F(OtherInstancesTest, EveryOtherRunningCopyOfOurIdentifierIsAskedToQuit) {
    ASSERT_EQ(varomint::AppDelegate::baseIdentifier(ownIdentifier(sim.platform())),
              QStringLiteral("com.varomintpro.VaroMintPro"));
    launch();
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_FALSE(sim.desktop().application(501).has_value());
    EXPECT_FALSE(sim.desktop().application(502).has_value());
    EXPECT_TRUE(sim.desktop().application(503).has_value());
    EXPECT_TRUE(sim.desktop().application(504).has_value());
}

TEST(AppDelegateRules, BaseIdentifierAndEditMenu) {
    EXPECT_EQ(varomint::AppDelegate::baseIdentifier(QStringLiteral("a.b.debug")), QStringLiteral("a.b"));
    EXPECT_EQ(varomint::AppDelegate::baseIdentifier(QStringLiteral("a.b.Debug")), QStringLiteral("a.b.Debug"));
    EXPECT_EQ(varomint::AppDelegate::baseIdentifier(QStringLiteral("a.debug.b")), QStringLiteral("a.debug.b"));

    const QList<platform::MainMenuItem> menu = varomint::AppDelegate::editMenu();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0].title, QStringLiteral("Edit"));
    EXPECT_TRUE(menu[0].action.isEmpty());
    QStringList items;
    for (const auto& item : menu[0].submenu) items << item.title + u'|' + item.action + u'|' + item.keyEquivalent;
    EXPECT_EQ(items, (QStringList{"Cut|cut:|x", "Copy|copy:|c", "Paste|paste:|v", "Select All|selectAll:|a"}));
}

TEST_F(AppShellTest, WithNoSettingsWindowToOnboardInTheServicesStartAtOnce) {
    make().setSettingsWindowOpener({});
    delegate->applicationDidFinishLaunching();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(delegate->didInitializeApp());
    EXPECT_FALSE(get(K::hasCompletedOnboarding()));
    EXPECT_EQ(sim.statusBar().itemCount(), 1);
}

TEST_F(AppShellTest, QuittingHidesAnOpenSharedPanelFirst) {
    set(K::hasCompletedOnboarding(), true);
    launch();
    varomint::PanelCoordinator& panel = panels();
    varomint::PanelCoordinator::Show request;
    request.id = QStringLiteral("open-at-quit");
    request.anchorRect = QRectF(700, 10, 40, 40);
    request.screen.frame = request.screen.visibleFrame = QRectF(0, 0, 1440, 900);
    request.playsHaptic = false;
    int dismissed = 0;
    request.onDismiss = [&dismissed] { ++dismissed; };
    auto content = std::make_unique<QWidget>();
    content->resize(200, 120);
    panel.show(request, std::move(content));
    sim.exec().advance(std::chrono::seconds(1));
    ASSERT_EQ(panel.currentlyDisplayedID(), QStringLiteral("open-at-quit"));

    sim.platform().application().terminate();
    EXPECT_FALSE(panel.currentlyDisplayedID().has_value());
    EXPECT_FALSE(panel.isUp());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AppShellTest, TheSwitcherRunsFromInitializationToQuitAndABareKeyShortcutKeepsTheKeyTapOn) {
    set(K::hasCompletedOnboarding(), true);
    varomint::AppDelegate& app = launch();
    varomint::AppContainer& container = app.container();
    ASSERT_NE(container.keyboardInputRouter, nullptr);
    ASSERT_NE(container.windowSwitcherController, nullptr);
    EXPECT_TRUE(container.windowSwitcherController->lifecycle().keyboardRegistration.has_value());
    // The switcher's and the dock's keyboard navigation.
    EXPECT_EQ(container.keyboardInputRouter->handlers().size(), 2);
    EXPECT_FALSE(container.keyboardInputRouter->keyMonitor().isEnabled());

    sim.platform().shortcuts().setShortcut(QStringLiteral("hideActiveWindow"), platform::Shortcut{4, 0});
    sim.exec().runUntilIdle();
    EXPECT_TRUE(container.keyboardInputRouter->keyMonitor().isEnabled());

    sim.platform().application().terminate();
    EXPECT_TRUE(container.keyboardInputRouter->handlers().isEmpty()) << "the switcher and the dock stop at quit";
}
