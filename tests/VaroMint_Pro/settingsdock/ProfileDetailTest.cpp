#include "DockPageTestFixture.h"
#include "fixtures/settings/PictureLightness.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppPicker.h"
#include "VaroMint_Pro/dock/appsense/AppSenseLinkedAppsSheet.h"
#include "VaroMint_Pro/dock/appsense/LinkedAppRow.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settingspages/SettingsInlineActionLabel.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/settingspages/dock/ProfileDetailView.h"
#include "VaroMint_Pro/settingspages/dock/SettingsEditorCard.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"
#include "fixtures/TestPictures.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <gtest/gtest.h>

namespace settingsdock_test {
namespace {

using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfile;
using varomint::ProfileDetailView;
namespace K = varomint::SettingsKeys;

DockItem app(const char* bundle, const char* name) { return appItem(bundle, name); }

class ProfileDetailTest : public DockPageTest {
protected:
    ProfileDetailTest() {
        store().setProfiles({DockProfile(QStringLiteral("default"), QStringLiteral("Default"), {}),
                             DockProfile(QStringLiteral("work"), QStringLiteral("Work"),
                                         DockConfiguration{{app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari")}})});
        store().setActiveProfile(QStringLiteral("default"));
    }
    ProfileDetailView& open(const QString& profileId) {
        page = std::make_unique<varomint::DockSettingsPage>(nullptr, store(), dockProfiles.screenMemory());
        page->setSelectedProfileId(profileId);
        settle();
        auto* detail = page->detailPane()->findChild<ProfileDetailView*>();
        EXPECT_NE(detail, nullptr);
        return *detail;
    }
    std::optional<DockProfile> profile(const QString& id) {
        for (const DockProfile& p : store().profiles())
            if (p.id == id) return p;
        return std::nullopt;
    }
};

TEST_F(ProfileDetailTest, WithoutASelectedProfileOnlyThePromptIsShown) {
    ProfileDetailView& detail = open(QStringLiteral("gone"));
    ASSERT_NE(detail.placeholder(), nullptr);
    EXPECT_EQ(detail.placeholder()->text(), "Select a dock profile");
    EXPECT_EQ(detail.nameLabel(), nullptr);
    EXPECT_EQ(detail.pinnedItemsRow(), nullptr);

    // Selecting a profile replaces the prompt with the profile's rows.
    page->setSelectedProfileId(QStringLiteral("work"));
    settle();
    EXPECT_EQ(detail.placeholder(), nullptr);
    ASSERT_NE(detail.nameLabel(), nullptr);
    EXPECT_EQ(detail.shownName(), "Work");
}

TEST_F(ProfileDetailTest, TheItemCountLeavesZoneBoundariesOut) {
    struct Case {
        const char* name;
        QList<DockItem> items;
        QString text;
    };
    QList<DockItem> twelve;
    for (int i = 0; i < 12; ++i) twelve.append(app(("com.example." + std::to_string(i)).c_str(), "App"));
    twelve.insert(3, DockItem(DockItem::ZoneBoundary{varomint::DockZoneEdge::leading}));
    const QList<Case> cases{
        {"only boundaries",
         {DockItem(DockItem::ZoneBoundary{varomint::DockZoneEdge::leading}),
          DockItem(DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing})},
         "No items pinned"},
        {"one item", {app("com.apple.mail", "Mail")}, "1 item"},
        {"twelve items and a boundary", twelve, "12 items"},
    };
    ProfileDetailView& detail = open(QStringLiteral("work"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().itemEdits().replaceConfiguration(QStringLiteral("work"), DockConfiguration{c.items});
        settle();
        ASSERT_NE(detail.pinnedItemsRow(), nullptr);
        EXPECT_EQ(detail.pinnedItemsRow()->description(), c.text) << "follows the store without a rebuild";
    }
}

TEST_F(ProfileDetailTest, TheSwitchSetsTheFlagItShowsAndARepeatedWriteChangesNothing) {
    store().setActiveProfile(QStringLiteral("work"));
    ProfileDetailView& detail = open(QStringLiteral("work"));
    ASSERT_NE(detail.enabledSwitch(), nullptr);

    detail.enabledSwitch()->click();
    settle();
    EXPECT_FALSE(profile("work")->isEnabled);
    EXPECT_EQ(store().activeProfileId(), "default") << "a disabled profile stops being the active one";

    // Asking again for "off" must not turn the profile back on.
    ProfileDetailView::setProfileEnabled(store(), QStringLiteral("work"), false);
    EXPECT_FALSE(profile("work")->isEnabled);

    detail.enabledSwitch()->click();
    settle();
    EXPECT_TRUE(profile("work")->isEnabled);
    EXPECT_EQ(store().activeProfileId(), "default") << "turning it on again restores nothing";
    ProfileDetailView::setProfileEnabled(store(), QStringLiteral("work"), true);
    EXPECT_TRUE(profile("work")->isEnabled);
    // A profile the store no longer has is left alone.
    ProfileDetailView::setProfileEnabled(store(), QStringLiteral("gone"), false);
    EXPECT_EQ(store().profiles().size(), 2);
}

TEST_F(ProfileDetailTest, RenameStartsFromTheCurrentName) {
    ProfileDetailView& detail = open(QStringLiteral("work"));
    page->setRenameText(QStringLiteral("stale"));
    detail.rename();
    settle();
    EXPECT_EQ(page->renameText(), "Work");
    EXPECT_TRUE(page->isRenaming());
}

TEST_F(ProfileDetailTest, DuplicateSelectsACopyWithTheItemsAndTheNewProfileSymbol) {
    store().profileEdits().setProfileIcon(QStringLiteral("work"), QStringLiteral("briefcase"));
    ProfileDetailView& detail = open(QStringLiteral("work"));
    ASSERT_NE(detail.duplicateButton(), nullptr);
    detail.duplicateButton()->click();
    settle();
    ASSERT_EQ(store().profiles().size(), 3);
    const DockProfile copy = store().profiles().last();
    EXPECT_EQ(page->selectedProfileId(), copy.id);
    EXPECT_EQ(copy.name, "Work Copy");
    EXPECT_EQ(copy.icon, "square.grid.2x2");
    EXPECT_EQ(copy.configuration, profile("work")->configuration);
    ASSERT_NE(detail.nameLabel(), nullptr);
    EXPECT_EQ(detail.shownName(), "Work Copy") << "the detail shows the copy";
}

TEST_F(ProfileDetailTest, TheAppSenseLinksFollowTheSettingWithoutReopening) {
    defaults().set(K::enableAppSense(), false);
    ProfileDetailView& detail = open(QStringLiteral("work"));
    ASSERT_NE(detail.appSenseLinks(), nullptr);
    EXPECT_TRUE(detail.appSenseLinks()->isHidden());
    defaults().set(K::enableAppSense(), true);
    settle();
    EXPECT_FALSE(detail.appSenseLinks()->isHidden());

    // Its add button opens the page's picker for this profile.
    EXPECT_EQ(detail.appSenseLinks()->buttonTitles(), (QStringList{"Choose App..."}));
    const auto buttons = detail.appSenseLinks()->findChildren<corvalle::SettingsSecondaryButton*>();
    const auto add = std::ranges::find_if(buttons, [](auto* b) { return b->title() == "Choose App..."; });
    ASSERT_NE(add, buttons.end());
    (*add)->click();
    const varomint::AppPickerContext wanted{varomint::AppPickerContext::AppSense{QStringLiteral("work")}};
    EXPECT_EQ(page->pickerContext(), wanted);
}

// Removing a link in the sheet closes the rows up on the default spring: the rows stay, the
// one below carried to the removed one's place; at once where animations are off.
TEST_F(ProfileDetailTest, TheLinksSheetClosesUpOverARemovedLinkUnderTheAnimationSpeed) {
    defaults().set(K::enableAppSense(), true);
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{2.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        defaults().set(K::globalAnimationSpeed(), speed);
        DockProfile work = *profile(QStringLiteral("work"));
        work.setLinkedAppBundleIds({QStringLiteral("org.example.a"), QStringLiteral("org.example.b"),
                                    QStringLiteral("org.example.c")});
        store().setProfiles({*profile(QStringLiteral("default")), work});
        ProfileDetailView& detail = open(QStringLiteral("work"));
        ASSERT_NE(detail.appSenseLinks(), nullptr);
        detail.appSenseLinks()->setManagingLinkedApps(true);
        settle();
        varomint::AppSenseLinkedAppsSheet* sheet = detail.appSenseLinks()->sheetContent();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->rows().size(), 3);
        corvalle::SettingsReorderableList& list = sheet->list();
        const QPointer<QWidget> c = list.rowFor(QStringLiteral("org.example.c"));
        const int bTop = list.restingTopOf(QStringLiteral("org.example.b"));
        const int cTop = c->y();
        ASSERT_GT(cTop, bTop);
        sheet->rows()[1]->removeButton()->click();
        sim.processQtEvents();
        EXPECT_EQ(profile(QStringLiteral("work"))->linkedAppBundleIds(),
                  (QStringList{QStringLiteral("org.example.a"), QStringLiteral("org.example.c")}));
        ASSERT_EQ(list.rowFor(QStringLiteral("org.example.c")), c.data()) << "the row that stays is the same row";
        EXPECT_EQ(list.restingTopOf(QStringLiteral("org.example.c")), bTop);
        EXPECT_EQ(c->y() == cTop, animates);
        settle();
        EXPECT_EQ(c->y(), bTop);
        detail.appSenseLinks()->setManagingLinkedApps(false);
        page.reset();
    }
}

TEST_F(ProfileDetailTest, EditOpensTheEditorAtOnceWhenAnimationsAreOff) {
    struct Case {
        double speed;
        bool animates;
    };
    for (const Case& c : {Case{4, false}, Case{1, true}}) {
        SCOPED_TRACE(c.speed);
        defaults().set(K::globalAnimationSpeed(), c.speed);
        page.reset();
        ProfileDetailView& detail = open(QStringLiteral("work"));
        ASSERT_NE(detail.editLabel(), nullptr);
        EXPECT_EQ(detail.editLabel()->title(), "Edit");
        EXPECT_EQ(detail.editLabel()->systemImage(), "pencil");
        EXPECT_EQ(detail.editorCard(), nullptr);
        detail.editButton()->click();
        EXPECT_TRUE(page->isManagingItems());
        ASSERT_NE(detail.editorCard(), nullptr);
        EXPECT_EQ(detail.isEditorAnimating(), c.animates);
        EXPECT_EQ(detail.editorCard()->height() == int(ProfileDetailView::kEditorHeight), !c.animates);
        EXPECT_TRUE(detail.helpNote()->isHidden());
        EXPECT_EQ(detail.editLabel()->title(), "Done");
        EXPECT_EQ(detail.editLabel()->systemImage(), "checkmark");
        settle();
        EXPECT_FALSE(detail.isEditorAnimating());
        EXPECT_EQ(detail.editorCard()->height(), int(ProfileDetailView::kEditorHeight));
        EXPECT_EQ(detail.editorCard()->cornerRadius(), ProfileDetailView::kEditorCornerRadius);

        detail.editButton()->click();
        settle();
        EXPECT_FALSE(page->isManagingItems());
        EXPECT_EQ(detail.editorCard(), nullptr) << "gone once it has moved out";
        EXPECT_FALSE(detail.helpNote()->isHidden());
    }
}

TEST_F(ProfileDetailTest, TheEditorStaysOpenAcrossProfilesAndShowsTheNewOnesItems) {
    defaults().set(K::globalAnimationSpeed(), 4.0);
    ProfileDetailView& detail = open(QStringLiteral("work"));
    detail.toggleManagingItems();
    settle();
    ASSERT_NE(detail.editor(), nullptr);
    EXPECT_EQ(detail.editor()->listedIds(), (QStringList{"app:com.apple.mail", "app:com.apple.Safari"}));
    page->setSelectedProfileId(QStringLiteral("default"));
    settle();
    EXPECT_TRUE(page->isManagingItems());
    ASSERT_NE(detail.editor(), nullptr);
    EXPECT_TRUE(detail.editor()->listedIds().isEmpty());
}

TEST_F(ProfileDetailTest, ASearchedPinnedItemOpensTheEditorSelectsItAndScrollsItIntoView) {
    QList<DockItem> many;
    for (int i = 0; i < 30; ++i) many.append(app(("com.example." + std::to_string(i)).c_str(), "App"));
    store().itemEdits().replaceConfiguration(QStringLiteral("work"), DockConfiguration{many});
    defaults().set(K::globalAnimationSpeed(), 4.0);
    ProfileDetailView& detail = open(QStringLiteral("default"));
    page->resize(900, 1200);
    page->show();
    settle();
    EXPECT_TRUE(page->mountedTargetIDs().contains(QStringLiteral("dock.appGroup")));

    page->handleScrollTarget(QStringLiteral("apps.item.work:app:com.example.29"));
    settle();
    EXPECT_EQ(page->selectedProfileId(), "work");
    EXPECT_TRUE(page->isManagingItems());
    EXPECT_EQ(page->selectedItemId(), QStringLiteral("app:com.example.29"));
    ASSERT_NE(detail.editor(), nullptr);
    ASSERT_NE(detail.editor()->listScroller(), nullptr);
    const QScrollBar* bar = detail.editor()->listScroller()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the last item is scrolled to the bottom";
    EXPECT_EQ(page->pendingScrollItemId(), std::nullopt) << "asked for once";
}

TEST_F(ProfileDetailTest, TheDetailsSearchTargetsAreOnThePage) {
    open(QStringLiteral("work"));
    const QSet<QString> mounted = page->mountedTargetIDs();
    for (const char* id : {"dock.profile", "dock.pinnedItems", "dock.appGroup", "dock.profileCustomIcon"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(mounted.contains(QString::fromLatin1(id)));
    }
}

TEST_F(ProfileDetailTest, IconAndBackgroundRowsWriteThroughTheStore) {
    ProfileDetailView& detail = open(QStringLiteral("work"));
    ASSERT_NE(detail.customIconRow(), nullptr);
    EXPECT_EQ(detail.customIconRow()->row()->title(), "Custom Profile Icon");
    EXPECT_EQ(detail.customIconRow()->configuredIconPath(), std::nullopt);
    EXPECT_TRUE(detail.customIconRow()->resetButton()->isHidden());

    // A path set elsewhere shows, and "Reset" clears it in the store.
    store().profileEdits().setProfileCustomIcon(QStringLiteral("work"), QStringLiteral("/nonexistent/icon.png"));
    settle();
    EXPECT_EQ(detail.customIconRow()->configuredIconPath(), QStringLiteral("/nonexistent/icon.png"));
    detail.customIconRow()->resetButton()->click();
    settle();
    EXPECT_EQ(profile("work")->customIconPath, std::nullopt);
    EXPECT_EQ(detail.customIconRow()->configuredIconPath(), std::nullopt);

    varomint::BackgroundImageSettingsRows* background = detail.backgroundImageRows();
    ASSERT_NE(background, nullptr);
    store().profileEdits().setBackgroundImagePath(QStringLiteral("work"), QStringLiteral("/pictures/dune.png"));
    settle();
    ASSERT_NE(background->opacitySlider(), nullptr);
    EXPECT_FALSE(background->opacityRow()->isHidden()) << "the sliders come with an image";
    background->opacitySlider()->setValue(background->opacitySlider()->minimum());
    settle();
    EXPECT_NE(profile("work")->backgroundImageOpacity, varomint::kDefaultBackgroundImageOpacity);
    EXPECT_EQ(profile("default")->backgroundImageOpacity, varomint::kDefaultBackgroundImageOpacity)
        << "only the shown profile";
}

}  // namespace
}  // namespace settingsdock_test

namespace settingsdock_test {
namespace {

// The detail with its editor open drawn in the light and dark appearances; the pictures go to
// VAROMINT_TEST_PICTURES when it is set.
class ProfileDetailPicturesTest : public ProfileDetailTest {
protected:
    ~ProfileDetailPicturesTest() override { qt.setAppearance({}); }
    QImage draw(const QString& appearance, const QString& name, bool editing, bool selecting = true) {
        qt.setAppearance(appearance);
        defaults().set(K::globalAnimationSpeed(), 4.0);
        defaults().set(K::dockStyle(), varomint::DockStyle::taskbar);
        store().itemEdits().replaceConfiguration(
            QStringLiteral("work"),
            DockConfiguration{{DockItem(DockItem::WidgetStackReference{varomint::WidgetStackConfig::defaultStacks().first().id}),
                               DockItem(DockItem::ZoneBoundary{varomint::DockZoneEdge::leading}), app("com.apple.mail", "Mail"),
                               DockItem(DockItem::AppGroup{.id = QStringLiteral("g"), .name = QStringLiteral("Tools"),
                                                           .items = {app("com.apple.Safari", "Safari"), app("com.apple.Notes", "Notes")}}),
                               DockItem(DockItem::Separator{QStringLiteral("s")}), DockItem(DockItem::RunningAppsAnchor{}),
                               DockItem(DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing}),
                               app("com.apple.Terminal", "Terminal")}});
        page = std::make_unique<varomint::DockSettingsPage>(nullptr, store(), dockProfiles.screenMemory());
        page->resize(900, 1400);
        page->show();
        settle();
        page->setSelectedProfileId(QStringLiteral("work"));
        page->setManagingItems(editing);
        if (editing && selecting) page->setSelectedItemId(QStringLiteral("app:com.apple.mail"));
        settle();
        const QImage picture = page->detailPane()->grab().toImage();
        varomint::test::keepPicture(picture, name);
        page.reset();
        return picture;
    }
    platform::QtApplication qt;
};

TEST_F(ProfileDetailPicturesTest, TheDetailAndTheOpenEditorAreDrawnInBothAppearances) {
    const QImage light = draw(QString(platform::kNSAppearanceNameAqua), QStringLiteral("profile-detail-light"), false);
    const QImage dark = draw(QString(platform::kNSAppearanceNameDarkAqua), QStringLiteral("profile-detail-dark"), false);
    const QImage lightEditor = draw(QString(platform::kNSAppearanceNameAqua), QStringLiteral("pinned-items-editor-light"), true);
    const QImage darkEditor = draw(QString(platform::kNSAppearanceNameDarkAqua), QStringLiteral("pinned-items-editor-dark"), true);
    const QImage unselected =
        draw(QString(platform::kNSAppearanceNameDarkAqua), QStringLiteral("pinned-items-editor-unselected-dark"), true, false);
    EXPECT_EQ(unselected.size(), darkEditor.size());
    ASSERT_FALSE(light.isNull());
    EXPECT_GT(varomint::test::meanLightness(light), varomint::test::meanLightness(dark) + 0.3);
    EXPECT_GT(varomint::test::meanLightness(lightEditor), varomint::test::meanLightness(darkEditor) + 0.3);
    EXPECT_GT(lightEditor.height(), light.height() + 300) << "the editor's 420 points come in";
}

TEST_F(ProfileDetailPicturesTest, TheLinksSheetIsDrawnInBothAppearances) {
    defaults().set(K::enableAppSense(), true);
    defaults().set(K::globalAnimationSpeed(), 4.0);
    DockProfile work = *profile(QStringLiteral("work"));
    work.setLinkedAppBundleIds({QStringLiteral("org.example.a"), QStringLiteral("org.example.b")});
    store().setProfiles({*profile(QStringLiteral("default")), work});
    QList<QImage> pictures;
    for (const auto& [appearance, name] : {std::pair{QString(platform::kNSAppearanceNameAqua), "appsense-links-light"},
                                           std::pair{QString(platform::kNSAppearanceNameDarkAqua), "appsense-links-dark"}}) {
        qt.setAppearance(appearance);
        page = std::make_unique<varomint::DockSettingsPage>(nullptr, store(), dockProfiles.screenMemory());
        page->setSelectedProfileId(QStringLiteral("work"));
        settle();
        auto* detail = page->detailPane()->findChild<ProfileDetailView*>();
        ASSERT_TRUE(detail && detail->appSenseLinks());
        detail->appSenseLinks()->setManagingLinkedApps(true);
        settle();
        ASSERT_NE(detail->appSenseLinks()->sheetContent(), nullptr);
        ASSERT_EQ(detail->appSenseLinks()->sheetContent()->rows().size(), 2);
        const QImage picture = detail->appSenseLinks()->sheetContent()->window()->grab().toImage();
        varomint::test::keepPicture(picture, QString::fromLatin1(name));
        pictures << picture;
        detail->appSenseLinks()->setManagingLinkedApps(false);
        page.reset();
    }
    EXPECT_GT(varomint::test::meanLightness(pictures[0]), varomint::test::meanLightness(pictures[1]) + 0.3);
}

}  // namespace
}  // namespace settingsdock_test
