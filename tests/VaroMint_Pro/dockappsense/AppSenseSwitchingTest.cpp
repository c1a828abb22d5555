#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dock/icons/AppSenseModifier.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include <memory>

namespace dockappsense_test {
namespace {

using namespace docklaunch_test;
using varomint::AppSenseController;
using varomint::AppSenseModifier;
using varomint::AppSenseSettings;
using varomint::AppSenseSwitcher;
using varomint::DockConfiguration;
using varomint::DockProfile;
using varomint::DockProfileManager;
namespace K = varomint::SettingsKeys;
using Mapping = QMap<QString, QString>;

// Two displays, "home" active on the first and "side" on the second; Safari is linked to "web",
// Terminal to "term", TextEdit only to a disabled profile. AppSense reaches the controller
// through a dock window's modifier, as it does in the program.
class AppSenseSwitchingTest : public DockDeskTest {
protected:
    AppSenseSwitchingTest() {
        startTracking();
        manager = std::make_unique<DockProfileManager>(
            defaults(), DockProfileManager::Dependencies{.attachedDisplays = [] { return displays(); }});
        manager->setProfiles({profile("home", {}), profile("side", {}), profile("web", {"com.apple.Safari"}),
                              profile("term", {"com.apple.Terminal"}),
                              profile("off", {"com.apple.TextEdit"}, false)});
        manager->setActiveProfile(QStringLiteral("home"));
        setMapping(userMapping());
        set(K::enableAppSense(), true);
        set(K::enableAppSenseReturn(), true);
        controller = std::make_unique<AppSenseController>(
            AppSenseSettings::current(defaults()),
            AppSenseSwitcher::Environment{.profiles = *manager,
                                          .defaults = defaults(),
                                          .facade = facade(),
                                          .main = sim.exec().main(),
                                          .attachedDisplays = [] { return displays(); },
                                          .settings = {}});
        modifier = std::make_unique<AppSenseModifier>(facade(), *controller, defaults(), sim.exec().main());
    }
    ~AppSenseSwitchingTest() override {
        modifier.reset();
        controller.reset();
    }

    static QList<varomint::DisplayKey> displays() { return {QStringLiteral("d1"), QStringLiteral("d2")}; }
    static Mapping userMapping() { return {{"d1", "home"}, {"d2", "side"}}; }
    static DockProfile profile(const char* id, const QStringList& linked, bool enabled = true) {
        DockProfile p(QString::fromLatin1(id), QString::fromLatin1(id), DockConfiguration{});
        p.setLinkedAppBundleIds(linked);
        p.isEnabled = enabled;
        return p;
    }
    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(defaults().set(key, value).has_value());
        settle();
    }
    void setMapping(const Mapping& mapping) { set(K::displayProfileMapping(), mapping); }
    Mapping mapping() { return defaults().get(K::displayProfileMapping()); }
    QString active() const { return manager->activeProfileId(); }
    void activate(qint32 pid) {
        ASSERT_TRUE(desk().activateApplication(pid));
        settle();
    }
    const AppSenseSwitcher& switcher() const { return *controller->switcher(); }

    std::unique_ptr<DockProfileManager> manager;
    std::unique_ptr<AppSenseController> controller;
    std::unique_ptr<AppSenseModifier> modifier;
};

TEST_F(AppSenseSwitchingTest, ALinkedApplicationInFrontSwitchesEveryDisplayAndAnUnlinkedOneReturnsAfterTheDelay) {
    activate(kSafari);
    EXPECT_EQ(active(), "web");
    EXPECT_EQ(mapping(), (Mapping{{"d1", "web"}, {"d2", "web"}}));

    activate(kTextEdit);  // linked only to a disabled profile
    EXPECT_TRUE(switcher().returnPending());
    advance(2900ms);
    settle();
    EXPECT_EQ(active(), "web");
    advance(200ms);
    settle();
    EXPECT_EQ(active(), "home");
    EXPECT_EQ(mapping(), userMapping());
    EXPECT_FALSE(switcher().session().has_value());
}

TEST_F(AppSenseSwitchingTest, AReturnKeepsTheAssignmentsTheUserMadeMeanwhile) {
    activate(kSafari);
    activate(kTerminal);  // a second switch keeps what the first one remembered
    EXPECT_EQ(active(), "term");
    Mapping edited = mapping();
    edited.insert("projector", "side");  // a display not attached now, assigned by the user
    setMapping(edited);

    activate(kTextEdit);
    advance(3s);
    settle();
    EXPECT_EQ(active(), "home");
    EXPECT_EQ(mapping(), (Mapping{{"d1", "home"}, {"d2", "side"}, {"projector", "side"}}));
}

TEST_F(AppSenseSwitchingTest, TheFirstSwitchRemembersTheAssignmentsWithoutAReturn) {
    set(K::enableAppSenseReturn(), false);
    activate(kSafari);
    EXPECT_EQ(mapping(), (Mapping{{"d1", "web"}, {"d2", "web"}}));
    EXPECT_FALSE(switcher().session().has_value());

    set(K::enableAppSenseReturn(), true);
    activate(kTerminal);
    activate(kTextEdit);
    advance(3s);
    settle();
    EXPECT_EQ(active(), "home");
    EXPECT_EQ(mapping(), userMapping());
}

TEST_F(AppSenseSwitchingTest, AProfileChosenByHandWinsOverAPendingReturn) {
    activate(kSafari);
    activate(kTextEdit);
    ASSERT_TRUE(manager->switchToProfile(QStringLiteral("side"), varomint::DirectProfileShortcutTarget::allDisplays));
    advance(3s);
    settle();
    EXPECT_EQ(active(), "side");
    EXPECT_EQ(mapping(), (Mapping{{"d1", "side"}, {"d2", "side"}}));
    EXPECT_FALSE(switcher().session().has_value());

    // The choice is the user's own now: the next return comes back to it.
    activate(kTerminal);
    activate(kMail);
    advance(3s);
    settle();
    EXPECT_EQ(active(), "side");
    EXPECT_EQ(mapping(), (Mapping{{"d1", "side"}, {"d2", "side"}}));
}

TEST_F(AppSenseSwitchingTest, WaitingForLinkedAppsReturnsOnlyAfterTheirLastWindowWent) {
    set(K::appSenseReturnWaitForLinkedApps(), true);
    set(K::appSenseReturnDelay(), 0.0);
    activate(kSafari);
    activate(kTextEdit);
    advance(5s);
    settle();
    EXPECT_EQ(active(), "web");  // Safari still has two windows

    ASSERT_TRUE(desk().closeWindow(kStartPage));
    advance(1s);
    settle();
    EXPECT_EQ(active(), "web");
    ASSERT_TRUE(desk().closeWindow(kDocumentation));
    advance(1s);
    settle();
    EXPECT_EQ(active(), "home");
    EXPECT_EQ(mapping(), userMapping());
}

TEST_F(AppSenseSwitchingTest, TheLinkedProfileIsTheFirstEnabledOneInStoredOrder) {
    QList<DockProfile> profiles = manager->profiles();
    profiles.insert(0, profile("early-off", {"com.apple.Safari"}, false));
    profiles.insert(2, profile("web-too", {"com.apple.Safari"}));
    manager->setProfiles(profiles);
    EXPECT_EQ(switcher().findLinkedProfile(QStringLiteral("com.apple.Safari"))->id, "web-too");
    EXPECT_FALSE(switcher().findLinkedProfile(QStringLiteral("com.apple.TextEdit")).has_value());
}

}  // namespace
}  // namespace dockappsense_test
