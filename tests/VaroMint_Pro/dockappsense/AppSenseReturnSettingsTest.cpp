#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/appsense/AppSenseReturnSettings.h"
#include "VaroMint_Pro/dock/appsense/AppSenseSettingsControls.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace dockappsense_test {
namespace {

using varomint::AppSenseReturnSettings;
using varomint::DockConfiguration;
using varomint::DockProfile;
namespace K = varomint::SettingsKeys;

DockProfile profile(const char* id, bool enabled = true) {
    DockProfile p(QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), DockConfiguration{});
    p.isEnabled = enabled;
    return p;
}

TEST(AppSenseReturnSettingsTest, TheReturnProfileIsOneOfTheEnabledProfilesOrThePreviousOne) {
    const QList<DockProfile> profiles{profile("home"), profile("off", false), profile("web")};
    EXPECT_EQ(AppSenseReturnSettings::returnProfileSelection(QStringLiteral("web"), profiles), "web");
    EXPECT_EQ(AppSenseReturnSettings::returnProfileSelection(QStringLiteral("off"), profiles), std::nullopt);
    EXPECT_EQ(AppSenseReturnSettings::returnProfileSelection(QStringLiteral("gone"), profiles), std::nullopt);
    EXPECT_EQ(AppSenseReturnSettings::returnProfileSelection(std::nullopt, profiles), std::nullopt);
    EXPECT_TRUE(AppSenseReturnSettings::isShown(true, profiles));
    EXPECT_FALSE(AppSenseReturnSettings::isShown(false, profiles));
    EXPECT_FALSE(AppSenseReturnSettings::isShown(true, {profile("home"), profile("off", false)}));
}

TEST(AppSenseReturnSettingsTest, TheOptionsFollowTheReturnSwitchAndThePickerWritesTheProfile) {
    platform::test::SimScope sim;
    varomint::Defaults& defaults = varomint::Defaults::standard();
    ASSERT_TRUE(defaults.set(K::appSenseReturnProfileId(), QStringLiteral("off")).has_value());
    AppSenseReturnSettings settings({profile("home"), profile("off", false), profile("web")}, defaults);
    EXPECT_TRUE(settings.returnOptions()->isHidden());

    // Written elsewhere: the options and the switch both follow.
    auto* returnSwitch = settings.findChild<corvalle::SettingsToggle*>()->toggle();
    EXPECT_FALSE(returnSwitch->isChecked());
    ASSERT_TRUE(defaults.set(K::enableAppSenseReturn(), true).has_value());
    sim.exec().runUntilIdle();
    EXPECT_FALSE(settings.returnOptions()->isHidden());
    EXPECT_TRUE(returnSwitch->isChecked());

    auto* picker = settings.findChild<corvalle::SettingsPicker*>();
    ASSERT_TRUE(picker);
    QStringList options;
    for (int i = 0; i < picker->menu()->count(); ++i) options.append(picker->menu()->itemText(i));
    EXPECT_EQ(options, (QStringList{"Previous Profile", "HOME", "WEB"}));
    EXPECT_EQ(picker->menu()->currentIndex(), 0);  // a disabled stored profile shows as the previous one
    EXPECT_EQ(defaults.get(K::appSenseReturnProfileId()), "off");  // and stays stored

    emit picker->menu()->activated(2);  // as a choice in the menu does
    EXPECT_EQ(defaults.get(K::appSenseReturnProfileId()), "web");
    emit picker->menu()->activated(0);
    EXPECT_EQ(defaults.get(K::appSenseReturnProfileId()), std::nullopt);

    ASSERT_TRUE(defaults.set(K::enableAppSenseReturn(), false).has_value());
    sim.exec().runUntilIdle();
    EXPECT_TRUE(settings.returnOptions()->isHidden());
}

}  // namespace
}  // namespace dockappsense_test

namespace dockappsense_test {
namespace {

// The return settings stand below the AppSense switch only while it is on and two profiles or
// more are enabled.
TEST(AppSenseSettingsControlsTest, TheReturnSettingsShowWithAppSenseOnAndTwoEnabledProfiles) {
    platform::test::SimScope sim;
    varomint::Defaults& defaults = varomint::Defaults::standard();
    varomint::DockProfileManager profiles(defaults);
    profiles.setProfiles({profile("home"), profile("off", false)});
    varomint::AppSenseSettingsControls controls(profiles, defaults);
    EXPECT_EQ(controls.returnSettings(), nullptr);
    auto* appSenseSwitch = controls.findChild<corvalle::SettingsToggle*>()->toggle();
    EXPECT_FALSE(appSenseSwitch->isChecked());

    ASSERT_TRUE(defaults.set(K::enableAppSense(), true).has_value());
    sim.exec().runUntilIdle();
    EXPECT_EQ(controls.returnSettings(), nullptr) << "one enabled profile";
    EXPECT_TRUE(appSenseSwitch->isChecked()) << "the switch follows a write made elsewhere";
    profiles.setProfiles({profile("home"), profile("off", false), profile("web")});
    ASSERT_NE(controls.returnSettings(), nullptr);

    ASSERT_TRUE(defaults.set(K::enableAppSense(), false).has_value());
    sim.exec().runUntilIdle();
    EXPECT_EQ(controls.returnSettings(), nullptr);
}

}  // namespace
}  // namespace dockappsense_test
