#include "fixtures/settings/AppPickerSheetDriver.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/dock/UngroupedWindowAppsSection.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <gtest/gtest.h>

namespace dockgroups_test {
namespace {

using varomint::SettingsAppListRows;
namespace K = varomint::SettingsKeys;

class UngroupedWindowAppsSectionTest : public ::testing::Test {
protected:
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    QSet<QString> stored() { return defaults().get(K::ungroupedWindowApps()); }
    QStringList titles(const SettingsAppListRows& rows) {
        QStringList out;
        for (const corvalle::SettingsRow* row : rows.appRows()) out << row->title();
        return out;
    }

    platform::test::SimScope sim;
    QWidget owner;
};

TEST_F(UngroupedWindowAppsSectionTest, TheListFollowsTheSettingSortedByNameWithClearAllOnlyWhileItHoldsAny) {
    varomint::UngroupedWindowAppsSection section(varomint::settingValue(&owner, K::ungroupedWindowApps(), defaults()),
                                                 varomint::settingValue(&owner, K::ungroupedWindowTitleLabels(), defaults()));
    SettingsAppListRows& rows = section.appList();
    EXPECT_TRUE(rows.appRows().isEmpty());
    EXPECT_TRUE(rows.clearAllButton()->isHidden());
    EXPECT_EQ(rows.headerRow()->title(), "Ungrouped Windows");

    // An application that is not installed is listed by its identifier; case plays no part.
    ASSERT_TRUE(defaults().set(K::ungroupedWindowApps(), {"com.apple.Safari", "com.apple.mail", "org.example.zed"}));
    settle();
    const QString mail = varomint::appDisplayNameForBundleID("com.apple.mail");
    const QString safari = varomint::appDisplayNameForBundleID("com.apple.Safari");
    ASSERT_NE(mail, "com.apple.mail") << "the desktop knows Mail";
    EXPECT_EQ(titles(rows), (QStringList{mail, "org.example.zed", safari}));
    EXPECT_FALSE(rows.clearAllButton()->isHidden());

    rows.remove("org.example.zed");
    settle();
    EXPECT_EQ(stored(), (QSet<QString>{"com.apple.Safari", "com.apple.mail"}));
    EXPECT_EQ(titles(rows), (QStringList{mail, safari}));
    rows.clearAll();
    settle();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(rows.appRows().isEmpty());
    EXPECT_TRUE(rows.clearAllButton()->isHidden());
    EXPECT_TRUE(defaults().get(K::ungroupedWindowTitleLabels())) << "the title switch keeps its value";
}

TEST_F(UngroupedWindowAppsSectionTest, ChosenApplicationsAreAddedOnceAndAnExcludedOneNever) {
    SettingsAppListRows rows({.title = "Apps",
                              .bundleIds = varomint::settingValue(&owner, K::ungroupedWindowApps(), defaults()),
                              .rowId = "test.apps",
                              .pickerTitle = "Pick",
                              .excludedBundleIds = {"com.apple.finder"}});
    sim.modal().answerOpenPanel({QStringLiteral("/System/Applications/Mail.app"),
                                 QStringLiteral("/System/Library/CoreServices/Finder.app")});
    rows.pickApps();
    varomint::test::chooseThroughOpenPanel(sim, rows);
    EXPECT_FALSE(rows.showingAppPicker());
    EXPECT_EQ(stored(), (QSet<QString>{"com.apple.mail"}));
    EXPECT_EQ(rows.appRows().size(), 1);

    sim.modal().cancelOpenPanel();
    rows.pickApps();
    varomint::test::chooseThroughOpenPanel(sim, rows);
    EXPECT_FALSE(rows.showingAppPicker());
    EXPECT_EQ(stored(), (QSet<QString>{"com.apple.mail"}));
}

TEST(SettingsAppListRowsTest, AddingKeepsOnlyNewNonEmptyIdentifiersThatAreNotExcluded) {
    const QSet<QString> set{"a"};
    EXPECT_EQ(SettingsAppListRows::adding(set, {"com.apple.finder"}, {"com.apple.finder"}), set);
    EXPECT_EQ(SettingsAppListRows::adding(set, {"com.apple.finder", "b", "", "a"}, {"com.apple.finder"}),
              (QSet<QString>{"a", "b"}));
}

}  // namespace
}  // namespace dockgroups_test
