#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/dock/RunningAppsProfileExclusionMenu.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace settingsdock_test {
namespace {

using varomint::DockProfile;
using varomint::RunningAppsProfileExclusionMenu;
namespace K = varomint::SettingsKeys;

QList<DockProfile> profiles(int n) {
    QList<DockProfile> out;
    for (int i = 0; i < n; ++i) out.append(DockProfile(QString::number(i), QStringLiteral("P%1").arg(i), {}));
    return out;
}

TEST(RunningAppsProfileExclusionMenuTest, CountsOnlyListedProfilesAndSumsThemUp) {
    struct Case {
        QSet<QString> ids;
        qsizetype count;
        QString text;
    };
    const QList<Case> cases{
        {{}, 0, "None"},
        {{"1"}, 1, "1 Profile"},
        {{"0", "1", "2"}, 3, "3 Profiles"},
        {{"2", "gone", "also-gone"}, 1, "1 Profile"},
    };
    for (const Case& c : cases) {
        const qsizetype count = RunningAppsProfileExclusionMenu::selectedCount(profiles(4), c.ids);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(RunningAppsProfileExclusionMenu::summaryText(count), c.text);
    }
}

TEST(RunningAppsProfileExclusionMenuTest, TheListGrowsThirtyTwoPointsAProfileUpTo288) {
    for (const auto& [n, height] : QList<std::pair<int, double>>{{1, 32}, {9, 288}, {10, 288}, {40, 288}})
        EXPECT_EQ(RunningAppsProfileExclusionMenu::listHeight(n), height) << n;
}

TEST(RunningAppsProfileExclusionMenuTest, EachTickIsStoredAtOnceDisabledProfilesIncluded) {
    platform::test::SimScope sim;
    QWidget owner;
    QList<DockProfile> listed = profiles(3);
    listed[2].isEnabled = false;
    RunningAppsProfileExclusionMenu menu(listed, varomint::settingValue(&owner, K::runningAppsExcludedProfileIds()));
    EXPECT_EQ(menu.button()->title(), "None");
    EXPECT_TRUE(menu.checkBoxes().isEmpty());
    menu.setPickerPresented(true);
    ASSERT_EQ(menu.checkBoxes().size(), 3);
    menu.checkBoxes()[2]->click();
    EXPECT_EQ(varomint::Defaults::standard().get(K::runningAppsExcludedProfileIds()), QSet<QString>{"2"});
    EXPECT_EQ(menu.button()->title(), "1 Profile");
    menu.checkBoxes()[2]->click();
    EXPECT_TRUE(varomint::Defaults::standard().get(K::runningAppsExcludedProfileIds()).isEmpty());
    EXPECT_EQ(menu.button()->title(), "None");
    // A change made elsewhere shows on the button and the boxes.
    ASSERT_TRUE(varomint::Defaults::standard().set(K::runningAppsExcludedProfileIds(), {"0", "1"}));
    sim.exec().runUntilIdle();
    EXPECT_EQ(menu.button()->title(), "2 Profiles");
    EXPECT_TRUE(menu.checkBoxes()[0]->isChecked());
    menu.setPickerPresented(false);
    EXPECT_FALSE(menu.isPickerPresented());
}

}  // namespace
}  // namespace settingsdock_test
