#include "AppShellFixture.h"

#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include "Platform/sim/Desktop.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QFile>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

// Two displays; Mail in front, Safari (523) running.
platform::sim::Scenario deskScenario() {
    QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/docklaunch/desk.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return platform::sim::Scenario::parse(file.readAll()).value_or(platform::sim::Scenario{});
}

constexpr qint32 kSafari = 523;
constexpr qint32 kTextEdit = 655;

class AppSenseProgramTest : public AppShellTest {
protected:
    AppSenseProgramTest() : AppShellTest(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
    }

    static varomint::DockProfile profile(const char* id, const QStringList& linked = {}) {
        varomint::DockProfile p(QString::fromLatin1(id), QString::fromLatin1(id), varomint::DockConfiguration{});
        p.setLinkedAppBundleIds(linked);
        return p;
    }
};

// The program makes the switching controller itself: a linked application coming to the front
// switches every attached display of the platform's screens to its profile.
TEST_F(AppSenseProgramTest, ALinkedApplicationInFrontSwitchesEveryAttachedDisplay) {
    set(K::hasCompletedOnboarding(), true);
    set(K::enableAppSense(), true);
    withProfiles([this](varomint::DockProfileManager& profiles) {
        profiles.setProfiles({profile("home"), profile("web", {QStringLiteral("com.apple.Safari")})});
        profiles.setActiveProfile(QStringLiteral("home"));
    });

    varomint::AppDelegate& app = launch();
    varomint::DockProfileManager& profiles = this->profiles();
    ASSERT_NE(app.appSenseController(), nullptr);
    ASSERT_NE(app.appSenseController()->switcher(), nullptr);
    const QList<varomint::DisplayKey> displays = profiles.attachedDisplays();
    ASSERT_EQ(displays.size(), 2);
    sim.exec().advance(3s);
    sim.exec().runUntilIdle();

    ASSERT_TRUE(sim.desktop().activateApplication(kSafari));
    sim.exec().runUntilIdle();
    EXPECT_EQ(profiles.activeProfileId(), "web");
    for (const varomint::DisplayKey& display : displays)
        EXPECT_EQ(profiles.profileForDisplay(display, get(K::displayProfileMapping())).id, "web")
            << display.stableIdentifier.toStdString();
    EXPECT_TRUE(app.appSenseController()->switcher()->isProfileActiveEverywhere(QStringLiteral("web")));

    sim.platform().application().terminate();
}

// A settings import drops the switch record with its pending return: the profile store reaches
// the program's controller.
TEST_F(AppSenseProgramTest, ASettingsImportDropsAPendingReturn) {
    set(K::hasCompletedOnboarding(), true);
    set(K::enableAppSense(), true);
    set(K::enableAppSenseReturn(), true);
    withProfiles([this](varomint::DockProfileManager& profiles) {
        profiles.setProfiles({profile("home"), profile("web", {QStringLiteral("com.apple.Safari")})});
        profiles.setActiveProfile(QStringLiteral("home"));
    });
    varomint::AppDelegate& app = launch();
    varomint::DockProfileManager& profiles = this->profiles();
    sim.exec().advance(3s);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(sim.desktop().activateApplication(kSafari));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(sim.desktop().activateApplication(kTextEdit));  // linked to nothing
    sim.exec().runUntilIdle();
    const varomint::AppSenseSwitcher& switcher = *app.appSenseController()->switcher();
    ASSERT_TRUE(switcher.returnPending());

    profiles.importHooks().resetAppSenseSession();
    EXPECT_FALSE(switcher.session().has_value());
    sim.exec().advance(5s);
    sim.exec().runUntilIdle();
    EXPECT_EQ(profiles.activeProfileId(), "web") << "no return after the import";

    sim.platform().application().terminate();
}

}  // namespace
