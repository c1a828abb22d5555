#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppPicker.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"
#include "VaroMint_Pro/dock/appsense/LinkedAppRow.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace dockappsense_test {
namespace {

using varomint::AppSenseLinkedAppPicker;
using varomint::DockConfiguration;
using varomint::DockProfile;

class AppSenseLinkedAppPickerTest : public ::testing::Test {
protected:
    AppSenseLinkedAppPickerTest() {
        DockProfile web(QStringLiteral("web"), QStringLiteral("Web"), DockConfiguration{});
        web.setLinkedAppBundleIds({QStringLiteral("com.apple.Safari"), QStringLiteral("org.example.gone")});
        profiles.setProfiles({DockProfile(QStringLiteral("home"), QStringLiteral("Home"), DockConfiguration{}), web});
        picker.reset(AppSenseLinkedAppPicker::forProfile(QStringLiteral("web"), profiles, [this] { ++adds; }));
    }

    platform::test::SimScope sim;
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    std::unique_ptr<AppSenseLinkedAppPicker> picker;
    int adds = 0;
};

TEST_F(AppSenseLinkedAppPickerTest, TheSubtitleNamesOneAppCountsSeveralAndInvitesWithNone) {
    EXPECT_EQ(AppSenseLinkedAppPicker::subtitle({}), "Auto-activate this dock profile when linked apps are focused");
    EXPECT_EQ(AppSenseLinkedAppPicker::subtitle({"org.example.gone"}), "Linked to org.example.gone");
    EXPECT_EQ(AppSenseLinkedAppPicker::subtitle({"com.apple.Safari"}),
              "Linked to " + varomint::appDisplayNameForBundleID("com.apple.Safari"));
    EXPECT_EQ(AppSenseLinkedAppPicker::subtitle({"a", "b", "c"}), "Linked to 3 apps");
}

TEST_F(AppSenseLinkedAppPickerTest, TheSheetListsTheLinksAndRemovingTheLastShowsTheEmptyStateAndChooseAppAgain) {
    EXPECT_EQ(picker->row()->description(), "Linked to 2 apps");
    EXPECT_EQ(picker->buttonTitles(), (QStringList{"Add Apps...", "Manage"}));
    picker->setManagingLinkedApps(true);
    varomint::AppSenseLinkedAppsSheet* sheet = picker->sheetContent();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->rows().size(), 2);
    // Not installed: listed by its identifier, with the generic application icon.
    EXPECT_EQ(sheet->rows()[1]->info().name, "org.example.gone");
    EXPECT_FALSE(sheet->rows()[1]->info().icon.isNull());
    EXPECT_FALSE(sheet->clearAllButton()->isHidden());

    sheet->rows()[1]->removeButton()->click();
    EXPECT_EQ(profiles.profiles()[1].linkedAppBundleIds(), (QStringList{"com.apple.Safari"}));
    ASSERT_EQ(sheet->rows().size(), 1);
    sheet->rows()[0]->removeButton()->click();
    EXPECT_TRUE(profiles.profiles()[1].linkedAppBundleIds().isEmpty());
    EXPECT_TRUE(sheet->rows().isEmpty());
    EXPECT_FALSE(sheet->emptyState()->isHidden());
    EXPECT_TRUE(sheet->clearAllButton()->isHidden());
    EXPECT_EQ(picker->buttonTitles(), (QStringList{"Choose App..."}));
    EXPECT_EQ(picker->row()->description(), "Auto-activate this dock profile when linked apps are focused");
    EXPECT_EQ(adds, 0);
    EXPECT_TRUE(profiles.profiles()[0].linkedAppBundleIds().isEmpty()) << "other profiles keep theirs";
}

}  // namespace
}  // namespace dockappsense_test
