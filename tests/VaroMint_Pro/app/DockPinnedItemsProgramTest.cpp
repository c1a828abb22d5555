// The pinned items of the "Apps & Profiles" page, edited in the running program's settings window:
// each edit reaches the running dock's tiles at once, and what was stored is what a restarted
// program shows.

#include "DockSettingsPageProgramFixture.h"

#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "VaroMint_Pro/settingspages/dock/AppGroupEditor.h"
#include "VaroMint_Pro/settingspages/dock/DockAppPickerPresenter.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppLauncherResult.h"

#include <QDir>
#include <QFile>

using varomint::DockItem;

namespace {

DockItem app(const char* bundle, const char* name) {
    return DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name)};
}

const QList<DockItem> kPinned{app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"),
                              app("com.apple.Terminal", "Terminal")};

class DockPinnedItemsProgramTest : public DockSettingsPageProgramTest {
protected:
    DockPinnedItemsProgramTest() : DockSettingsPageProgramTest(kPinned) {}

    // The main dock's pinned tiles, leading to trailing: an app by its bundle identifier, a group
    // as "group[…]" of its members' identifiers.
    QStringList tiles() {
        QStringList out;
        varomint::DockRootView* root = dock();
        if (!root || !root->row()) return out;
        const varomint::DockRowPlan& plan = root->row()->plan();
        for (const QList<varomint::DockRowSlot>* zone : {&plan.leading, &plan.center, &plan.trailing})
            for (const varomint::DockRowSlot& slot : *zone) {
                if (slot.kind != varomint::DockRowSlot::Kind::pinnedTile || !slot.model) continue;
                const auto& value = slot.model->value();
                if (const auto* app = std::get_if<varomint::DockAppState>(&value)) {
                    out << app->bundleIdentifier;
                } else if (const auto* group = std::get_if<varomint::DockIconModel::AppGroupTile>(&value)) {
                    QStringList members;
                    for (const DockItem& member : group->items) members << member.appKey().value_or(QString());
                    out << QStringLiteral("group[%1]").arg(members.join(QLatin1Char(',')));
                }
            }
        return out;
    }
    varomint::DockSettingsPage* page() {
        return settingsView() ? qobject_cast<varomint::DockSettingsPage*>(settingsView()->root().page()) : nullptr;
    }
    // The page's pinned items editor, shown by its Edit button.
    varomint::PinnedItemsEditor* openEditor() {
        varomint::DockSettingsPage* shown = openPage();
        if (!shown) return nullptr;
        shown->setManagingItems(true);
        settle();
        return shown->findChild<varomint::PinnedItemsEditor*>();
    }
    // An application as the search finds it: a bundle on disk with its identifier.
    varomint::AppLauncherResult installed(const QString& name, const QString& identifier) {
        const QString path = sim.sandbox() + QStringLiteral("/Applications/") + name + QStringLiteral(".app");
        EXPECT_TRUE(QDir().mkpath(path + QStringLiteral("/Contents")));
        QFile info(path + QStringLiteral("/Contents/Info.plist"));
        EXPECT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleIdentifier</key><string>)" +
                   identifier.toUtf8() + R"(</string></dict></plist>)");
        return {.id = path, .name = name, .bundlePath = path, .bundleIdentifier = identifier, .icon = {}};
    }
};

// Reorder by dragging, make a group of two pinned apps in the picker and remove their own rows:
// the dock shows each step at once and a restart shows the group; "Ungroup" in its inspector
// there puts its apps back in its place, and a second restart keeps that.
TEST_F(DockPinnedItemsProgramTest, ReorderGroupRemoveAndUngroupReachTheDockAtOnceAndSurviveRestarts) {
    start();
    varomint::PinnedItemsEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(tiles(), (QStringList{"com.apple.mail", "com.apple.Safari", "com.apple.Terminal"}));

    editor->list()->beginDrag(kPinned[2].id());
    editor->list()->dragEntered(kPinned[0].id());
    editor->list()->endDrag();
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}));

    const varomint::AppPickerContext newGroup{varomint::AppPickerContext::NewGroup{}};
    page()->setPickerContext(newGroup);
    settle();
    auto* picker = page()->findChild<varomint::DockAppPickerPresenter*>();
    ASSERT_NE(picker, nullptr);
    picker->confirm(newGroup, {installed("Mail", "com.apple.mail"), installed("Safari", "com.apple.Safari")});
    settle();
    EXPECT_EQ(page()->pickerContext(), std::nullopt) << "the sheet closes";
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari",
                                    "group[com.apple.mail,com.apple.Safari]"}))
        << "grouping leaves the apps' own tiles where they are";
    const std::optional<QString> groupId = page()->selectedItemId();
    ASSERT_TRUE(groupId && groupId->startsWith("appGroup:"));

    editor->deleteRow(kPinned[0].id());
    editor->deleteRow(kPinned[1].id());
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "group[com.apple.mail,com.apple.Safari]"}));

    restart();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "group[com.apple.mail,com.apple.Safari]"}));
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    page()->setSelectedItemId(groupId);
    settle();
    auto* groupEditor = editor->findChild<varomint::AppGroupEditor*>();
    ASSERT_NE(groupEditor, nullptr);
    groupEditor->ungroupButton()->click();
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}));
    EXPECT_EQ(page()->selectedItemId(), "app:com.apple.mail") << "the first former member is selected";

    restart();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}));
}

}  // namespace
