// The pinned item inspector of the running program's "Apps & Profiles" page, used as a user uses
// it: an item's edge, a folder's view style, badge and custom icon, a link's name and address, a
// group's name and its ungrouping reach the dock at once and are still there after a restart.

#include "DockSettingsPageProgramFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/shell/SettingsRootModel.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/dock/AppGroupEditor.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/FolderItemCountBadgeToggle.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/settingspages/dock/ProfileDetailView.h"
#include "VaroMint_Pro/settingspages/dock/WebLinkEditor.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "fixtures/TestPictures.h"
#include "support/KeyEvents.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::DockItem;
using varomint::DockSettingsPage;
using varomint::PinnedItemInspector;

namespace {

const QString kDownloads = QStringLiteral("/Users/test/Downloads");

DockItem downloads() { return DockItem::Folder{.path = kDownloads, .name = "Downloads"}; }
DockItem news() { return DockItem::Url{.urlString = "https://news.example", .name = "News"}; }
DockItem application(const char* bundle, const char* name) {
    return DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name)};
}
DockItem tools() {
    return DockItem::AppGroup{.id = "tools", .name = "Tools",
                              .items = {application("com.apple.Terminal", "Terminal"),
                                        application("com.apple.Notes", "Notes")}};
}

class DockItemInspectorProgramTest : public DockSettingsPageProgramTest {
protected:
    DockItemInspectorProgramTest()
        : DockSettingsPageProgramTest({app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"), downloads(), news(), tools()}) {
        set(K::dockStyle(), varomint::DockStyle::taskbar);
    }
    // The item selected in the pinned items editor, opened with "Edit" unless it is open, and
    // the inspector the editor shows for it.
    PinnedItemInspector* inspect(DockSettingsPage& page, const DockItem& item) {
        auto* detail = page.detailPane()->findChild<varomint::ProfileDetailView*>();
        if (!detail) return nullptr;
        if (!page.isManagingItems()) {
            detail->editButton()->click();
            settle();
        }
        page.setSelectedItemId(item.id());
        settle();
        return detail->editor() ? detail->editor()->inspector() : nullptr;
    }
    void savePicture(const QString& name) {
        varomint::test::keepPicture(*delegate->settingsWindow().manager()->window(), name);
    }
    QList<DockItem> shown() { return dock() ? dock()->inputs().dockConfig.pinnedItems : QList<DockItem>{}; }
    QList<DockItem> stored() {
        for (const varomint::DockProfile& p : get(K::dockProfiles()))
            if (p.id == QStringLiteral("desk")) return p.configuration.pinnedItems;
        return {};
    }
};

TEST_F(DockItemInspectorProgramTest, AnEdgeAFoldersStyleAndBadgeReachTheDockAtOnceAndSurviveARestart) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(dock(), nullptr);

    PinnedItemInspector* safari = inspect(*page, app("com.apple.Safari", "Safari"));
    ASSERT_TRUE(safari);
    ASSERT_TRUE(safari->itemZonePicker()) << "the taskbar style has edges";
    // Down from "Center", as the keyboard picks in a closed menu: the menu tells its choice
    // and goes on with its own work after it.
    QComboBox* edge = safari->itemZonePicker()->menu();
    ASSERT_EQ(edge->currentIndex(), int(varomint::DockZonePlacement::center));
    const QPointer<QComboBox> menu(edge);
    keyboard::press(*edge, Qt::Key_Down);
    EXPECT_TRUE(menu) << "the menu is not taken away while it tells its choice";
    settle();
    const QList<DockItem> moved{app("com.apple.mail", "Mail"), downloads(), news(), tools(),
                                DockItem::ZoneBoundary{.edge = varomint::DockZoneEdge::trailing},
                                app("com.apple.Safari", "Safari")};
    EXPECT_EQ(shown(), moved) << "the dock shows Safari at its trailing edge";
    EXPECT_EQ(page->selectedItemId(), app("com.apple.Safari", "Safari").id());

    PinnedItemInspector* folder = inspect(*page, downloads());
    ASSERT_TRUE(folder);
    savePicture("program-inspector-folder");
    corvalle::SettingsPicker* style = nullptr;
    for (auto* picker : folder->findChildren<corvalle::SettingsPicker*>())
        if (picker != folder->itemZonePicker()) style = picker;
    ASSERT_TRUE(style);
    style->menu()->activated(3);
    const auto badges = folder->findChildren<varomint::FolderItemCountBadgeToggle*>();
    ASSERT_EQ(badges.size(), 1);
    badges.front()->toggle()->click();
    settle();
    EXPECT_TRUE(dock()->inputs().settings.folderBadgeEnabledPaths.contains(kDownloads)) << "the tile shows the badge";
    EXPECT_EQ(get(K::folderViewStyleOverrides()).value(kDownloads), varomint::FolderViewStyle::accordion);

    restart();
    EXPECT_EQ(shown(), moved);
    EXPECT_TRUE(dock()->inputs().settings.folderBadgeEnabledPaths.contains(kDownloads));
    page = openPage();
    ASSERT_NE(page, nullptr);
    PinnedItemInspector* again = inspect(*page, downloads());
    ASSERT_TRUE(again);
    style = nullptr;
    for (auto* picker : again->findChildren<corvalle::SettingsPicker*>())
        if (picker != again->itemZonePicker()) style = picker;
    ASSERT_TRUE(style);
    EXPECT_EQ(style->menu()->currentText(), QStringLiteral("Accordion"));
    ASSERT_TRUE(again->itemZonePicker());
    EXPECT_EQ(again->itemZonePicker()->menu()->currentIndex(), int(varomint::DockZonePlacement::center));
    PinnedItemInspector* trailing = inspect(*page, app("com.apple.Safari", "Safari"));
    ASSERT_TRUE(trailing);
    EXPECT_EQ(trailing->itemZonePicker()->menu()->currentIndex(), int(varomint::DockZonePlacement::trailing));
}

TEST_F(DockItemInspectorProgramTest, ALinksNameAndAddressAndAGroupsNameAndUngroupingReachTheDockAndSurviveARestart) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(dock(), nullptr);

    PinnedItemInspector* link = inspect(*page, news());
    ASSERT_TRUE(link);
    savePicture("program-inspector-link");
    const auto editors = link->findChildren<varomint::WebLinkEditor*>();
    ASSERT_EQ(editors.size(), 1);
    type(*editors.front()->nameField()->field(), QStringLiteral("Daily"));
    type(*editors.front()->urlField()->field(), QStringLiteral("daily.example"));
    settle();
    const DockItem daily = DockItem::Url{.urlString = "https://daily.example", .name = "Daily"};
    EXPECT_EQ(shown().at(3), daily) << "every keystroke reached the dock, the scheme put in front once";
    EXPECT_EQ(editors.front()->urlField()->field()->text(), QStringLiteral("https://daily.example"));
    EXPECT_EQ(page->selectedItemId(), daily.id());
    EXPECT_TRUE(link->showsSelectedItem()) << "the inspector stays while the address changes";
    EXPECT_EQ(inspect(*page, daily), link) << "the editor kept it";

    PinnedItemInspector* group = inspect(*page, tools());
    ASSERT_TRUE(group);
    savePicture("program-inspector-group");
    const auto groupEditors = group->findChildren<varomint::AppGroupEditor*>();
    ASSERT_EQ(groupEditors.size(), 1);
    type(*groupEditors.front()->nameField()->field(), QStringLiteral("Work"));
    settle();
    ASSERT_TRUE(shown().at(4).is<DockItem::AppGroup>());
    EXPECT_EQ(shown().at(4).displayName(), QStringLiteral("Work"));

    restart();
    EXPECT_EQ(shown().at(3), daily);
    EXPECT_EQ(shown().at(4).displayName(), QStringLiteral("Work"));
    page = openPage();
    ASSERT_NE(page, nullptr);
    PinnedItemInspector* regrouped = inspect(*page, DockItem::AppGroup{.id = "tools"});
    ASSERT_TRUE(regrouped);
    const auto again = regrouped->findChildren<varomint::AppGroupEditor*>();
    ASSERT_EQ(again.size(), 1);
    again.front()->ungroupButton()->click();
    settle();
    const QList<DockItem> ungrouped{app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"), downloads(), daily,
                                    app("com.apple.Terminal", "Terminal"), app("com.apple.Notes", "Notes")};
    EXPECT_EQ(shown(), ungrouped);
    EXPECT_EQ(page->selectedItemId(), app("com.apple.Terminal", "Terminal").id());
    restart();
    EXPECT_EQ(shown(), ungrouped);
    EXPECT_EQ(stored(), ungrouped);
}

// Typing a second link's address until it equals the first's: both links then share one identity,
// the editor shows the first of them, and the window goes on working.
TEST_F(DockItemInspectorProgramTest, AnAddressTypedEqualToAnotherLinksMovesTheInspectorToTheFirstOfThem) {
    const DockItem other = DockItem::Url{.urlString = "https://other.example", .name = "Other"};
    withProfiles([other](varomint::DockProfileManager& profiles) {
        profiles.itemEdits().updateConfiguration(QStringLiteral("desk"),
                                     [&](varomint::DockConfiguration& c) { c.pinnedItems.append(other); });
    });
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    PinnedItemInspector* second = inspect(*page, other);
    ASSERT_TRUE(second);
    const auto editors = second->findChildren<varomint::WebLinkEditor*>();
    ASSERT_EQ(editors.size(), 1);
    type(*editors.front()->urlField()->field(), QStringLiteral("news.example"));
    settle();
    ASSERT_EQ(shown().size(), 6);
    EXPECT_EQ(shown().at(5).as<DockItem::Url>()->urlString, QStringLiteral("https://news.example"));
    EXPECT_EQ(page->selectedItemIndex(), 3) << "the first link with that address";
    auto* detail = page->detailPane()->findChild<varomint::ProfileDetailView*>();
    ASSERT_TRUE(detail && detail->editor() && detail->editor()->inspector());
    const auto now = detail->editor()->inspector()->findChildren<varomint::WebLinkEditor*>();
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(now.front()->nameField()->field()->text(), QStringLiteral("News"));
    type(*now.front()->nameField()->field(), QStringLiteral("First"));
    settle();
    EXPECT_EQ(shown().at(3).displayName(), QStringLiteral("First"));
    EXPECT_EQ(shown().at(5).displayName(), QStringLiteral("Other"));
}

// "Configure in Widgets…" of a stack in the dock takes the window to the Stacks tab, asking for
// that stack.
TEST_F(DockItemInspectorProgramTest, ConfigureInWidgetsOpensTheStacksTabOnThatStack) {
    const DockItem weather = DockItem::WidgetStackReference{.id = QString(varomint::kDefaultWeatherStackId)};
    withProfiles([weather](varomint::DockProfileManager& profiles) {
        profiles.itemEdits().updateConfiguration(QStringLiteral("desk"),
                                     [&](varomint::DockConfiguration& c) { c.pinnedItems.append(weather); });
    });
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    PinnedItemInspector* stack = inspect(*page, weather);
    ASSERT_TRUE(stack);
    corvalle::SettingsSecondaryButton* configure = nullptr;
    for (auto* button : stack->findChildren<corvalle::SettingsSecondaryButton*>())
        if (button->text() == QStringLiteral("Configure in Widgets…")) configure = button;
    ASSERT_TRUE(configure);
    configure->click();
    for (int i = 0; i < 10; ++i) {
        sim.exec().advance(50ms);
        sim.processQtEvents();
    }
    ASSERT_TRUE(settingsView());
    EXPECT_EQ(settingsView()->root().model().currentPage(), 1);
    EXPECT_EQ(settingsView()->root().model().scrollTarget(),
              QStringLiteral("widgets.stack.") + QString(varomint::kDefaultWeatherStackId));
}

// An image chosen for the folder's custom icon is copied into the program's icon folder and
// drawn by the dock's folder tile; "Reset" takes it away again, both kept over a restart.
TEST_F(DockItemInspectorProgramTest, AFoldersChosenIconReachesTheDockAndItsResetSurvivesARestart) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const QString picture = sim.sandbox() + QStringLiteral("/badge.png");
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor(20, 160, 90));
    ASSERT_TRUE(image.save(picture));

    PinnedItemInspector* folder = inspect(*page, downloads());
    ASSERT_TRUE(folder);
    auto rows = folder->findChildren<varomint::CustomIconPickerRow*>();
    ASSERT_EQ(rows.size(), 1);
    sim.modal().answerOpenPanel({picture});
    rows.front()->chooseButton()->click();
    settle();
    ASSERT_NE(dock(), nullptr);
    const std::optional<QString> stored = shown().at(2).storedCustomIconPath();
    ASSERT_TRUE(stored) << "the dock's folder carries the icon";
    EXPECT_NE(*stored, picture) << "a copy in the program's icon folder";
    EXPECT_TRUE(varomint::CustomIconManager::isInsideCustomIconsDirectory(*stored));
    EXPECT_EQ(page->selectedItemId(), downloads().id());

    restart();
    EXPECT_EQ(shown().at(2).storedCustomIconPath(), stored);
    page = openPage();
    ASSERT_NE(page, nullptr);
    folder = inspect(*page, downloads());
    ASSERT_TRUE(folder);
    rows = folder->findChildren<varomint::CustomIconPickerRow*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front()->configuredIconPath(), stored);
    rows.front()->resetButton()->click();
    settle();
    EXPECT_FALSE(shown().at(2).storedCustomIconPath());
    restart();
    EXPECT_FALSE(shown().at(2).storedCustomIconPath());
}

}  // namespace
