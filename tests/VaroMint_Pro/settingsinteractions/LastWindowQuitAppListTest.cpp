#include "fixtures/settings/AppPickerSheetDriver.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"
#include "VaroMint_Pro/settingspages/interactions/LastWindowQuitAppListSettings.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace settingsinteractions_test {
namespace {

using varomint::LastWindowQuitAppListSettings;
using Mode = LastWindowQuitAppListSettings::Mode;
namespace K = varomint::SettingsKeys;

TEST(LastWindowQuitSummaryTest, TheSummaryCountsTheStoredIdentifiersInTheModesWords) {
    struct Case {
        qsizetype count;
        Mode mode;
        const char* text;
    };
    for (const Case& c : {Case{0, Mode::selected, "No apps selected"}, Case{1, Mode::selected, "1 app selected"},
                          Case{2, Mode::selected, "2 apps selected"}, Case{0, Mode::excluded, "No apps excluded"},
                          Case{1, Mode::excluded, "1 app excluded"}, Case{12, Mode::excluded, "12 apps excluded"}})
        EXPECT_EQ(LastWindowQuitAppListSettings::summary(c.count, c.mode), QString::fromLatin1(c.text));
}

class LastWindowQuitListTest : public ::testing::Test {
protected:
    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }

    platform::test::SimScope sim;
};

// Each scope edits its own key under the one search id; Finder is never added, and the
// summary follows what is stored.
TEST_F(LastWindowQuitListTest, EachScopeEditsItsOwnListAndFinderNeverEntersEither) {
    store().set(K::quitAppWhenLastWindowClosed(), true);
    store().set(K::quitAppWhenLastWindowClosedScope(), varomint::LastWindowQuitScope::selectedApps);
    store().set(K::quitAppWhenLastWindowClosedExcludedBundleIds(), {"org.example.kept"});
    varomint::InteractionsSettingsPage page;
    LastWindowQuitAppListSettings* selected = page.shownQuitList();
    ASSERT_NE(selected, nullptr);
    varomint::SettingsAppListRows& rows = selected->rows();
    EXPECT_EQ(rows.headerRow()->title(), "Applications");
    EXPECT_EQ(rows.headerRow()->description(), "No apps selected");
    EXPECT_TRUE(page.mountedTargetIDs().contains(LastWindowQuitAppListSettings::kRowId));

    sim.modal().answerOpenPanel({QStringLiteral("/System/Library/CoreServices/Finder.app")});
    rows.pickApps();
    varomint::test::chooseThroughOpenPanel(sim, page);
    EXPECT_TRUE(store().get(K::quitAppWhenLastWindowClosedBundleIds()).isEmpty()) << "Finder alone adds nothing";

    sim.modal().answerOpenPanel({QStringLiteral("/System/Library/CoreServices/Finder.app"),
                                 QStringLiteral("/System/Applications/Mail.app")});
    rows.pickApps();
    varomint::test::chooseThroughOpenPanel(sim, page);
    EXPECT_EQ(store().get(K::quitAppWhenLastWindowClosedBundleIds()), (QSet<QString>{"com.apple.mail"}));
    EXPECT_EQ(rows.headerRow()->description(), "1 app selected");
    ASSERT_EQ(rows.appRows().size(), 1);
    EXPECT_EQ(rows.appRows().front()->description(), "com.apple.mail") << "rows show the identifier";
    store().set(K::quitAppWhenLastWindowClosedBundleIds(), {"com.apple.mail", "com.apple.Safari"});
    settle();
    EXPECT_EQ(rows.headerRow()->description(), "2 apps selected");

    // The other scope shows the other key's list; both keep their contents.
    auto* scope = qobject_cast<corvalle::SettingsPicker*>(page.row("interactions.quitAfterLastWindowClosesScope"));
    ASSERT_NE(scope, nullptr);
    scope->menu()->setCurrentIndex(2);
    emit scope->menu()->activated(2);
    settle();
    LastWindowQuitAppListSettings* excluded = page.shownQuitList();
    ASSERT_NE(excluded, nullptr);
    EXPECT_EQ(excluded->mode(), Mode::excluded);
    EXPECT_EQ(excluded->rows().headerRow()->description(), "1 app excluded");
    excluded->rows().clearAll();
    settle();
    EXPECT_TRUE(store().get(K::quitAppWhenLastWindowClosedExcludedBundleIds()).isEmpty());
    EXPECT_EQ(store().get(K::quitAppWhenLastWindowClosedBundleIds()).size(), 2);
    EXPECT_EQ(excluded->rows().headerRow()->description(), "No apps excluded");
    EXPECT_TRUE(page.mountedTargetIDs().contains(LastWindowQuitAppListSettings::kRowId));
}

}  // namespace
}  // namespace settingsinteractions_test
