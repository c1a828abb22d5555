#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settingspages/interactions/FileManagerSettingsSection.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace settingsinteractions_test {
namespace {

using varomint::PreferredFileManager;
namespace K = varomint::SettingsKeys;

class FileManagerSectionTest : public ::testing::Test {
protected:
    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    static void pick(QComboBox& box, int position) {
        box.setCurrentIndex(position);
        emit box.activated(position);
    }

    platform::test::SimScope sim;
    QWidget owner;
};

// "Other App…" shows the row that names and chooses the application; leaving it hides the row
// and keeps the choice for when it is picked again.
TEST_F(FileManagerSectionTest, AnotherAppIsNamedAndChosenInItsOwnRowWhileOtherAppIsPicked) {
    varomint::FileManagerSettingsSection section(varomint::settingValue(&owner, K::preferredFileManager()),
                                                 varomint::settingValue(&owner, K::customFileManagerBundleId()));
    QComboBox& menu = *section.picker()->menu();
    EXPECT_EQ(menu.currentText(), "System Default");
    EXPECT_EQ(menu.count(), 3);
    EXPECT_EQ(section.chosenAppRow(), nullptr);
    EXPECT_TRUE(section.chosenAppPlacement()->isHidden());

    pick(menu, 2);
    settle();
    EXPECT_EQ(store().get(K::preferredFileManager()), PreferredFileManager::custom);
    ASSERT_NE(section.chosenAppRow(), nullptr);
    EXPECT_FALSE(section.chosenAppPlacement()->isHidden());
    EXPECT_EQ(section.chosenAppRow()->title(), "No App Selected");

    sim.modal().cancelOpenPanel();
    section.chooseApp();
    settle();
    EXPECT_TRUE(store().get(K::customFileManagerBundleId()).isEmpty()) << "a cancelled panel changes nothing";

    sim.modal().answerOpenPanel({QStringLiteral("/System/Applications/Mail.app")});
    section.chooseApp();
    settle();
    EXPECT_EQ(store().get(K::customFileManagerBundleId()), "com.apple.mail");
    ASSERT_NE(section.chosenAppRow(), nullptr);
    EXPECT_EQ(section.chosenAppRow()->title(), varomint::appDisplayNameForBundleID("com.apple.mail"));
    EXPECT_NE(section.chosenAppRow()->title(), "com.apple.mail");

    pick(menu, 1);
    settle();
    EXPECT_EQ(section.chosenAppRow(), nullptr);
    EXPECT_EQ(store().get(K::customFileManagerBundleId()), "com.apple.mail") << "the choice is kept";

    // An identifier no installed application answers to names none.
    store().set(K::customFileManagerBundleId(), QStringLiteral("org.example.gone"));
    pick(menu, 2);
    settle();
    ASSERT_NE(section.chosenAppRow(), nullptr);
    EXPECT_EQ(section.chosenAppRow()->title(), "No App Selected");
}

}  // namespace
}  // namespace settingsinteractions_test
