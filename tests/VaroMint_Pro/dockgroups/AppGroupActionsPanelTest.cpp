#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/groups/AppGroupActionsPanel.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dockgroups_test {
namespace {

using namespace std::chrono_literals;
using varomint::AppGroupActionsPanel;
using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfile;
namespace K = varomint::SettingsKeys;

DockItem app(const char* id) { return DockItem::App{QString::fromLatin1(id), QString::fromLatin1(id), {}, {}}; }
DockItem folder(const char* path) { return DockItem::Folder{QString::fromLatin1(path), QString::fromLatin1(path), {}}; }

// Profile "p" pins Mail, the group "Work" (two folders and an app) and Notes.
class AppGroupActionsPanelTest : public ::testing::Test {
protected:
    AppGroupActionsPanelTest() {
        DockConfiguration configuration;
        configuration.pinnedItems = {app("com.mail"), group, app("com.notes")};
        manager.setProfiles({DockProfile(QStringLiteral("p"), QStringLiteral("P"), configuration)});
    }

    AppGroupActionsPanel panel(bool removable = true) {
        return AppGroupActionsPanel({.item = group,
                                     .groupItems = group.as<DockItem::AppGroup>()->items,
                                     .profileId = QStringLiteral("p"),
                                     .onRemove = removable ? AppGroupActionsPanel::Action([this] { ++removed; }) : nullptr,
                                     .onDismiss = [this] { ++dismissed; },
                                     .onShowContents = [this] { ++shown; }},
                                    manager, defaults());
    }
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    QStringList pins() const {
        QStringList ids;
        for (const DockItem& item : manager.profiles().front().configuration.pinnedItems) ids.append(item.id());
        return ids;
    }

    platform::test::SimScope sim;
    const DockItem group =
        DockItem::AppGroup{"g", "Work", {folder("/work/a"), folder("/work/b"), app("com.code")}, std::nullopt};
    varomint::DockProfileManager manager{defaults()};
    int removed = 0, dismissed = 0, shown = 0;
};

TEST_F(AppGroupActionsPanelTest, TheEntriesOfTheTwoSections) {
    const auto sections = panel().sections();
    ASSERT_EQ(sections.size(), 2);
    QStringList titles, symbols;
    for (const auto& section : sections)
        for (const auto& entry : section) {
            titles.append(entry.title);
            symbols.append(entry.symbol);
            EXPECT_EQ(entry.destructive, &section == &sections[1]) << entry.title.toStdString();
        }
    EXPECT_GE(panel().openableItems().size(), 2);  // the folders resolve whether or not they exist
    EXPECT_EQ(titles, (QStringList{"Show Contents", QStringLiteral("Open All (%1)").arg(panel().openableItems().size()),
                                   "Ungroup", "Remove from Dock"}));
    EXPECT_EQ(symbols, (QStringList{"square.grid.2x2", "arrow.right.square", "rectangle.expand.vertical", "minus.circle"}));
    EXPECT_EQ(panel(false).sections()[1].size(), 1);
}

TEST_F(AppGroupActionsPanelTest, UngroupPutsBackTheMembersTheGroupHoldsNow) {
    const AppGroupActionsPanel open = panel();
    // The group changes while its panel shows: Notes moves in.
    manager.itemEdits().moveAppIntoGroup(QStringLiteral("p"), QStringLiteral("com.notes"), group);
    ASSERT_EQ(pins(), (QStringList{"app:com.mail", "appGroup:g"}));

    sim.modal().answer(1001);  // declined: nothing changes and the panel stays
    open.confirmUngroup();
    EXPECT_EQ(pins(), (QStringList{"app:com.mail", "appGroup:g"}));
    EXPECT_EQ(dismissed, 0);

    sim.modal().answer(1000);
    open.confirmUngroup();
    EXPECT_EQ(pins(), (QStringList{"app:com.mail", "folder:/work/a", "folder:/work/b", "app:com.code", "app:com.notes"}));
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AppGroupActionsPanelTest, ShowContentsClosesFirstAndRemoveAsksUnlessTold) {
    const AppGroupActionsPanel open = panel();
    open.showContents();
    EXPECT_EQ(dismissed, 1);
    sim.exec().advance(199ms);
    EXPECT_EQ(shown, 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(shown, 1);

    ASSERT_TRUE(defaults().set(K::confirmDockItemRemoval(), false).has_value());
    open.confirmRemove();  // no dialog
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(dismissed, 2);
}

// The removal dialog speaks the user's language, its title formatted from the translated format.
TEST_F(AppGroupActionsPanelTest, TheRemovalDialogIsTranslated) {
    platform::sim::SimLocalizer& german = sim.localizer();
    german.setTranslation(QStringLiteral("Remove %@ from Dock?"), QStringLiteral("%@ aus dem Dock entfernen?"));
    german.setTranslation(QStringLiteral("This group and its apps will be removed from the dock."),
                          QStringLiteral("Diese Gruppe und ihre Apps werden aus dem Dock entfernt."));
    german.setTranslation(QStringLiteral("Remove"), QStringLiteral("Entfernen"));
    german.setTranslation(QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));

    sim.modal().answer(1000);
    panel().confirmRemove();
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    const platform::ValueMap& alert = alerts[0].fields;
    const auto text = [](const platform::Value& v) { return v.toString().value_or(QString()); };
    EXPECT_EQ(text(alert.value(QStringLiteral("message"))), QStringLiteral("Work aus dem Dock entfernen?"));
    EXPECT_EQ(text(alert.value(QStringLiteral("informative"))),
              QStringLiteral("Diese Gruppe und ihre Apps werden aus dem Dock entfernt."));
    const platform::ValueList buttons = alert.value(QStringLiteral("buttons")).list();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(text(buttons[0]), QStringLiteral("Entfernen"));
    EXPECT_EQ(text(buttons[1]), QStringLiteral("Abbrechen"));
    EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace dockgroups_test
