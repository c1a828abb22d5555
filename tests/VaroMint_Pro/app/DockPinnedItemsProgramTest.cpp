// The pinned items of the "Apps & Profiles" page, edited in the running program's settings window:
// each edit reaches the running dock's tiles at once, and what was stored is what a restarted
// program shows.

#include "DockSettingsPageProgramFixture.h"

#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"

using varomint::DockItem;
using varomint::DockSettingsPage;
using varomint::PinnedItemEdits;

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
    // The editor's delete: the listed items at `offsets` leave the pinned list.
    static void removeListed(DockSettingsPage& page, const QList<qsizetype>& offsets) {
        const QList<DockItem> listed = PinnedItemEdits(page).listedPinnedItems();
        QStringList ids;
        for (const qsizetype offset : offsets) ids << listed.at(offset).id();
        varomint::DockConfiguration configuration = page.selectedConfiguration();
        configuration.pinnedItems.removeIf([&ids](const DockItem& item) { return ids.contains(item.id()); });
        page.setSelectedConfiguration(configuration);
    }
    QList<DockItem> storedItems() {
        for (const varomint::DockProfile& p : get(varomint::SettingsKeys::dockProfiles()))
            if (p.id == QLatin1StringView("desk")) return p.configuration.pinnedItems;
        return {};
    }
};

// Reorder, make a group of two pinned apps and remove their own tiles: the dock shows each step
// at once and a restart shows the group; ungrouping it there puts its apps back in its place, and
// a second restart keeps that.
TEST_F(DockPinnedItemsProgramTest, ReorderGroupRemoveAndUngroupReachTheDockAtOnceAndSurviveRestarts) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->selectedProfileId(), "desk");
    EXPECT_EQ(tiles(), (QStringList{"com.apple.mail", "com.apple.Safari", "com.apple.Terminal"}));

    PinnedItemEdits edits(*page);
    edits.movePinnedItems({2}, 0);
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}));

    edits.addAppGroup({kPinned[0], kPinned[1]});
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari",
                                    "group[com.apple.mail,com.apple.Safari]"}))
        << "grouping leaves the apps' own tiles where they are";
    const std::optional<DockItem> group = page->selectedItem();
    ASSERT_TRUE(group && group->is<DockItem::AppGroup>());

    removeListed(*page, {1, 2});
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "group[com.apple.mail,com.apple.Safari]"}));

    restart();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "group[com.apple.mail,com.apple.Safari]"}));
    page = openPage();
    ASSERT_NE(page, nullptr);
    PinnedItemEdits again(*page);
    again.ungroupAppGroup(*group);
    settle();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}));
    EXPECT_EQ(page->selectedItemId(), kPinned[0].id()) << "the first former member is selected";

    restart();
    EXPECT_EQ(tiles(), (QStringList{"com.apple.Terminal", "com.apple.mail", "com.apple.Safari"}));
    EXPECT_EQ(storedItems(), (QList<DockItem>{kPinned[2], kPinned[0], kPinned[1]}));
}

}  // namespace
