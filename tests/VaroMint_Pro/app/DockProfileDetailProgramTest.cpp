// The profile detail and the pinned items editor of the running program's "Apps & Profiles"
// page, used as a user uses them: each edit reaches the running dock at once and is what the
// restarted program reads.

#include "DockSettingsPageProgramFixture.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/settingspages/dock/ProfileDetailView.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"
#include "fixtures/TestPictures.h"

#include <QFile>
#include <QLabel>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::DockProfile;
using varomint::DockSettingsPage;
using varomint::ProfileDetailView;

namespace {

class DockProfileDetailProgramTest : public DockSettingsPageProgramTest {
protected:
    DockProfileDetailProgramTest() {
        // Beside the desk's profile, the one the dock falls back to.
        withProfiles([](varomint::DockProfileManager& store) {
            QList<DockProfile> profiles = store.profiles();
            profiles.prepend(DockProfile(QStringLiteral("default"), QStringLiteral("Default"),
                                         varomint::DockConfiguration{{app("com.apple.Notes", "Notes")}}));
            store.setProfiles(profiles);
            store.setActiveProfile(QStringLiteral("desk"));
        });
        set(K::globalAnimationSpeed(), 4.0);
    }
    // The program started, its settings window on the page and the desk's profile in the detail.
    ProfileDetailView* openDetail() {
        start();
        page = openPage();
        if (!page) return nullptr;
        page->setSelectedProfileId(QStringLiteral("desk"));
        settle();
        return page->detailPane()->findChild<ProfileDetailView*>();
    }
    std::optional<DockProfile> stored(const QString& id) {
        for (const DockProfile& p : get(K::dockProfiles()))
            if (p.id == id) return p;
        return std::nullopt;
    }
    QStringList dockIds() {
        QStringList out;
        if (dock())
            for (const varomint::DockItem& item : dock()->inputs().dockConfig.pinnedItems) out << item.id();
        return out;
    }
    void savePicture(const QString& name) {
        varomint::test::keepPicture(*delegate->settingsWindow().manager()->window(), name);
    }

    DockSettingsPage* page = nullptr;
};

// The editor opened with "Edit": a drag and a row's remove control change the dock's tiles as
// they happen, and the restarted program's dock has the same list.
TEST_F(DockProfileDetailProgramTest, TheEditorsReorderAndDeleteReachTheDockAndSurviveARestart) {
    withProfiles([](varomint::DockProfileManager& profiles) {
        profiles.itemEdits().replaceConfiguration(
            QStringLiteral("desk"),
            varomint::DockConfiguration{{app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"),
                                         app("com.apple.Terminal", "Terminal")}});
    });
    ProfileDetailView* shown = openDetail();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->editButton(), nullptr);
    shown->editButton()->click();
    settle();
    varomint::PinnedItemsEditor* editor = shown->editor();
    ASSERT_NE(editor, nullptr);
    savePicture("program-pinned-items-editor");
    ASSERT_EQ(dockIds(), (QStringList{"app:com.apple.mail", "app:com.apple.Safari", "app:com.apple.Terminal"}));

    editor->list()->beginDrag(QStringLiteral("app:com.apple.Terminal"));
    editor->list()->dragEntered(QStringLiteral("app:com.apple.Safari"));
    editor->list()->dragEntered(QStringLiteral("app:com.apple.mail"));
    editor->list()->endDrag();
    settle();
    EXPECT_EQ(dockIds(), (QStringList{"app:com.apple.Terminal", "app:com.apple.mail", "app:com.apple.Safari"}));

    varomint::PinnedItemRow* safari = editor->rowFor(QStringLiteral("app:com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    safari->setHovered(true);
    for (auto* button : safari->findChildren<corvalle::SettingsGlyphButton*>())
        if (button->symbolName() == "xmark") button->click();
    settle();
    EXPECT_EQ(dockIds(), (QStringList{"app:com.apple.Terminal", "app:com.apple.mail"}));
    EXPECT_EQ(shown->pinnedItemsRow()->description(), "2 items");

    restart();
    EXPECT_EQ(dockIds(), (QStringList{"app:com.apple.Terminal", "app:com.apple.mail"}));
}

// The identity row's switch, "Duplicate", the custom icon's "Reset" and the background image:
// the dock and the store follow at once, and a restart finds them.
TEST_F(DockProfileDetailProgramTest, TheDetailsEditsReachTheDockAtOnceAndSurviveARestart) {
    const QString icon = sim.sandbox() + QStringLiteral("/profile-icon.png");
    const QString picture = sim.sandbox() + QStringLiteral("/dune.png");
    for (const QString& path : {icon, picture}) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path));
    }
    withProfiles(
        [icon](varomint::DockProfileManager& profiles) { profiles.profileEdits().setProfileCustomIcon(QStringLiteral("desk"), icon); });
    ProfileDetailView* shown = openDetail();
    ASSERT_NE(shown, nullptr);
    savePicture("program-profile-detail");
    ASSERT_EQ(dockIds(), (QStringList{"app:com.apple.mail", "app:com.apple.Safari"}));

    // Off: the shown profile leaves the dock, which falls back to the default one.
    shown->enabledSwitch()->click();
    settle();
    EXPECT_FALSE(stored("desk")->isEnabled);
    EXPECT_EQ(dockIds(), (QStringList{"app:com.apple.Notes"}));

    // Reset drops the custom icon in the store the dock reads.
    ASSERT_NE(shown->customIconRow(), nullptr);
    ASSERT_FALSE(shown->customIconRow()->resetButton()->isHidden());
    shown->customIconRow()->resetButton()->click();
    settle();
    EXPECT_EQ(stored("desk")->customIconPath, std::nullopt);

    // The background image comes from the open panel and is kept as the chosen file's path.
    sim.modal().answerOpenPanel({picture});
    shown->backgroundImageRows()->chooseImage();
    settle();
    EXPECT_EQ(stored("desk")->backgroundImagePath, picture);
    EXPECT_FALSE(shown->backgroundImageRows()->opacityRow()->isHidden());

    shown->duplicateButton()->click();
    settle();
    const QString copy = page->selectedProfileId();
    ASSERT_NE(copy, "desk");
    EXPECT_EQ(stored(copy)->name, "Desk Copy");
    EXPECT_EQ(stored(copy)->configuration, stored("desk")->configuration);
    EXPECT_EQ(shown->shownName(), "Desk Copy");

    restart();
    ASSERT_TRUE(stored("desk").has_value());
    EXPECT_FALSE(stored("desk")->isEnabled);
    EXPECT_EQ(stored("desk")->customIconPath, std::nullopt);
    EXPECT_EQ(stored("desk")->backgroundImagePath, picture);
    EXPECT_EQ(stored(copy)->name, "Desk Copy");
    EXPECT_EQ(dockIds(), (QStringList{"app:com.apple.Notes"})) << "still off after the restart";
}

}  // namespace
