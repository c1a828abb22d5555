#include "DockDeskFixture.h"

#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dock/icons/AppSenseModifier.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include <QList>

#include <memory>
#include <optional>

namespace docklaunch_test {
namespace {

using varomint::AppSenseController;
using varomint::AppSenseModifier;
using varomint::AppSenseSettings;
namespace K = varomint::SettingsKeys;

// The controller with its profile rules recorded: which frontmost processes reached them
// (0: none was frontmost) and how often the switch record was dropped.
class AppSenseModifierTest : public DockDeskTest {
protected:
    AppSenseModifierTest() {
        startTracking();
        controller = std::make_unique<AppSenseController>(
            AppSenseSettings::current(defaults()),
            AppSenseController::Rules{.frontmostChanged =
                                          [this](const platform::RunningApplicationRef& app) {
                                              handled.append(app ? app->processIdentifier() : 0);
                                          },
                                      .resetSession = [this] { ++resets; }});
    }
    ~AppSenseModifierTest() override {
        windows.clear();
        controller.reset();
    }

    // One more dock window carrying the modifier.
    AppSenseModifier& addWindow() {
        windows.push_back(std::make_unique<AppSenseModifier>(facade(), *controller, defaults(), sim.exec().main()));
        return *windows.back();
    }
    void activate(qint32 pid) {
        ASSERT_TRUE(desk().activateApplication(pid));
        settle();
    }
    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(defaults().set(key, value).has_value());
        settle();
    }

    std::unique_ptr<AppSenseController> controller;
    std::vector<std::unique_ptr<AppSenseModifier>> windows;
    QList<qint32> handled;
    int resets = 0;
};

TEST_F(AppSenseModifierTest, AChangeOfTheFrontmostProcessReachesTheControllerOnceWhateverTheWindows) {
    set(K::enableAppSense(), true);
    addWindow();
    addWindow();
    EXPECT_TRUE(handled.isEmpty());  // the process frontmost when shown is not evaluated

    activate(kSafari);
    desk().raiseWindow(kDocumentation);  // a window change inside the frontmost process
    settle();
    activate(kTerminal);

    // Another process of an application handed over before is a change of its own.
    platform::sim::ApplicationState secondSafari;
    secondSafari.pid = 5230;
    secondSafari.bundleIdentifier = QStringLiteral("com.apple.Safari");
    secondSafari.name = QStringLiteral("Safari");
    ASSERT_TRUE(desk().launchApplication(secondSafari));
    settle();
    activate(kSafari);
    activate(5230);
    EXPECT_EQ(handled, (QList<qint32>{kSafari, kTerminal, kSafari, 5230}));
}

TEST_F(AppSenseModifierTest, WithAppSenseOffNoChangeReachesTheController) {
    addWindow();
    addWindow();
    activate(kSafari);
    activate(kMail);
    EXPECT_TRUE(handled.isEmpty());

    // Turned on: the application frontmost now is not evaluated; the next change is, even back
    // to a process handed over before.
    set(K::enableAppSense(), true);
    EXPECT_TRUE(handled.isEmpty());
    activate(kSafari);
    activate(kMail);
    set(K::enableAppSense(), false);
    activate(kSafari);
    set(K::enableAppSense(), true);
    activate(kMail);
    EXPECT_EQ(handled, (QList<qint32>{kSafari, kMail, kMail}));
}

TEST_F(AppSenseModifierTest, SettingsFollowTheStoreAndASwitchOffDropsThePendingReturn) {
    set(K::enableAppSense(), true);
    set(K::enableAppSenseReturn(), true);
    addWindow();
    addWindow();
    EXPECT_EQ(resets, 0);  // nothing written at creation

    set(K::appSenseReturnDelay(), 7.5);
    EXPECT_EQ(controller->settings().returnDelay, 7.5);
    EXPECT_EQ(windows.front()->settings().returnDelay, 7.5);
    EXPECT_EQ(resets, 0);  // a pending return stays

    set(K::enableAppSenseReturn(), false);
    EXPECT_FALSE(controller->settings().returnEnabled);
    EXPECT_EQ(resets, 2);  // once per window; a second drop finds nothing

    set(K::enableAppSenseReturn(), true);
    resets = 0;
    set(K::enableAppSense(), false);
    EXPECT_EQ(resets, 2);
}

TEST_F(AppSenseModifierTest, AWindowBuiltAfterAChangeStartsWithTheCurrentSettingsAndWritesNothing) {
    set(K::appSenseReturnProfileId(), QStringLiteral("work"));
    AppSenseModifier& late = addWindow();
    EXPECT_EQ(late.settings().returnProfileId, QStringLiteral("work"));
    EXPECT_EQ(controller->settings().returnProfileId, std::nullopt);
    EXPECT_EQ(resets, 0);
}

TEST_F(AppSenseModifierTest, TheSharedWatchEndsWithTheLastWindow) {
    set(K::enableAppSense(), true);
    addWindow();
    addWindow();
    windows.clear();
    activate(kSafari);
    EXPECT_TRUE(handled.isEmpty());
    addWindow();
    activate(kTerminal);
    EXPECT_EQ(handled, (QList<qint32>{kTerminal}));
}

}  // namespace
}  // namespace docklaunch_test
