#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackBinding.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackTileFields.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/widgets/WidgetPagingStore.h"

#include <limits>

using namespace varomint;
using profiles_test::app;
using profiles_test::profile;

namespace {

DockSettings settings() {
    DockSettings s;
    s.appearance.iconSize = 64;
    s.cardCornerRadiusExtra = 2;
    s.hoverToActivate = true;
    s.middleClickAction = IconGestureAction::hide;
    return s;
}

TEST(DockTileFieldsTest, HoverActivatesPerCategoryAndNeverWhileSuperExpanded) {
    DockSettings s = settings();
    s.hoverActivateExcludedCategories = {"apps"};
    EXPECT_FALSE(DockTileFields::hoverActivates(HoverActivationCategory::apps, s, false));
    EXPECT_TRUE(DockTileFields::hoverActivates(HoverActivationCategory::folders, s, false));
    EXPECT_FALSE(DockTileFields::hoverActivates(HoverActivationCategory::folders, s, true));
    s.hoverToActivate = false;
    EXPECT_FALSE(DockTileFields::hoverActivates(HoverActivationCategory::folders, s, false));
}

TEST(DockTileFieldsTest, AnApplicationTileGetsTheRowsSizeButTheConfiguredMetricsAndRefusesIndicesOutOfRange) {
    const DockSettings s = settings();
    DockAppState state;
    state.id = "mail";
    const DockTileFields::Context context{s, DockPosition::left, false, nullptr, nullptr, nullptr};
    const auto pinned = DockTileFields::appTile(state, 3, 7, 40, context);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->appearance.iconSize, 40);
    EXPECT_DOUBLE_EQ(pinned->cardRadius, 40 * 0.18 + 2);
    EXPECT_EQ(pinned->keyboardIndex, 3);
    EXPECT_EQ(pinned->pinnedIndex, 7);
    EXPECT_EQ(pinned->appearance.dockPosition, DockPosition::left);
    EXPECT_TRUE(pinned->hoverToActivate);
    EXPECT_TRUE(pinned->idScope.isEmpty());
    EXPECT_EQ(DockTileFields::appTile(state, 0, std::nullopt, 40, context)->pinnedIndex, std::nullopt);
    EXPECT_EQ(DockTileFields::iconMetrics(s).dockIconSize, 64);

    const qsizetype huge = qsizetype(std::numeric_limits<int>::max()) + 1;
    EXPECT_FALSE(DockTileFields::appTile(state, huge, 1, 40, context));
    EXPECT_FALSE(DockTileFields::appTile(state, 0, huge, 40, context));
    EXPECT_FALSE(DockTileFields::appTile(state, -1, 1, 40, context));
}

TEST(WidgetStackTileFieldsTest, HiddenWidgetsLeaveOnlyTheTrashAndOnlyTheCenterRowExcludesDrops) {
    DockSettings s = settings();
    s.showWidgets = false;
    s.appearance.enableMagnification = false;
    MagnificationCoordinator coordinator;
    const WidgetStackConfig clock{.id = "clock"}, trash{.id = "default-trash"};
    using R = SlotRegion;
    EXPECT_FALSE(WidgetStackTileFields::make(clock, R::content, 48, DockPosition::bottom, s, true, &coordinator));
    const auto bin = WidgetStackTileFields::make(trash, R::trailingAccessory, 48, DockPosition::bottom, s, true,
                                                 &coordinator);
    ASSERT_TRUE(bin);
    EXPECT_FALSE(bin->usesRowDropExclusion);
    EXPECT_FALSE(bin->magnificationCoordinator);  // magnification off
    s.showWidgets = true;
    s.appearance.enableMagnification = true;
    const auto centre = WidgetStackTileFields::make(clock, R::content, 48, DockPosition::bottom, s, false, &coordinator);
    ASSERT_TRUE(centre);
    EXPECT_TRUE(centre->usesRowDropExclusion);
    EXPECT_EQ(centre->magnificationCoordinator, &coordinator);
    EXPECT_FALSE(centre->magnifies);
    EXPECT_EQ(centre->pixelsPerItem, 35);
    EXPECT_EQ(centre->cardPadding, 3);
}

DockIconModel::ItemTile itemTile(DockItem item) { return {std::move(item), {}}; }

// A folder or a file listed for the badge shows its item count, a link never; folder tiles
// activate on hover under the "folders" category and group tiles under "apps".
TEST(DockTileFieldsTest, FolderFileAndLinkTilesTakeTheBadgeAndTheirHoverCategory) {
    DockSettings s = settings();
    s.folderBadgeEnabledPaths = {"/Users/me/Downloads", "/Users/me/notes.txt"};
    s.hoverActivateExcludedCategories = {"apps"};
    const DockTileFields::Context context{s, DockPosition::bottom, false, nullptr, nullptr, nullptr};
    const struct {
        DockItem item;
        bool badge;
    } cases[] = {
        {DockItem::Folder{"/Users/me/Downloads", "Downloads", {}}, true},
        {DockItem::File{"/Users/me/notes.txt", "notes", {}}, true},
        {DockItem::Folder{"/Users/me/Documents", "Documents", {}}, false},
        {DockItem::Url{"/Users/me/Downloads", "Downloads", {}, {}}, false},  // a link, even with a listed text
    };
    for (const auto& c : cases) {
        const auto f = DockTileFields::pinnedItemTile(itemTile(c.item), 3, 1, 40, SlotRegion::trailingAccessory, context);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->showsItemCountBadge, c.badge) << c.item.displayName().toStdString();
        EXPECT_TRUE(f->hoverToActivate);  // "apps" is excluded, not "folders"
        EXPECT_EQ(f->magnificationRegion, SlotRegion::trailingAccessory);
        EXPECT_EQ(f->keyboardIndex, 3);
        EXPECT_EQ(f->pinnedIndex, 1);
        EXPECT_DOUBLE_EQ(f->appearance.iconSize, 40);
        EXPECT_DOUBLE_EQ(f->iconMetrics.dockIconSize, 64);  // the configured size, not the row's
        EXPECT_DOUBLE_EQ(f->cardRadius, 40 * 0.18 + 2);
    }
    const DockIconModel::AppGroupTile group{DockItem::AppGroup{"g1", "Tools", {}, {}}, {}, {}, {}};
    const auto g = DockTileFields::appGroupTile(group, 0, 0, 40, SlotRegion::content, context);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->hoverToActivate);
    s.hoverActivateExcludedCategories = {"folders"};
    EXPECT_TRUE(DockTileFields::appGroupTile(group, 0, 0, 40, SlotRegion::content, context)->hoverToActivate);
    EXPECT_FALSE(DockTileFields::pinnedItemTile(itemTile(cases[0].item), 0, 0, 40, SlotRegion::content, context)
                     ->hoverToActivate);
    const DockTileFields::Context expanded{s, DockPosition::bottom, true, nullptr, nullptr, nullptr};
    EXPECT_FALSE(DockTileFields::appGroupTile(group, 0, 0, 40, SlotRegion::content, expanded)->hoverToActivate);
}

TEST(DockTileFieldsTest, PinnedKindTilesRefuseIndicesOutOfRangeAndKnowThePendingGroupDrop) {
    const DockSettings s = settings();
    DockTileFields::Context context{s, DockPosition::bottom, false, nullptr, nullptr, nullptr};
    const DockIconModel::ItemTile folder = itemTile(DockItem::Folder{"/Users/me/Downloads", "Downloads", {}});
    const DockIconModel::AppGroupTile group{DockItem::AppGroup{"g1", "Tools", {}, {}}, {}, {}, {}};
    for (const qsizetype bad : {qsizetype(-1), qsizetype(std::numeric_limits<int>::max()) + 1}) {
        EXPECT_FALSE(DockTileFields::pinnedItemTile(folder, bad, 0, 40, SlotRegion::content, context));
        EXPECT_FALSE(DockTileFields::pinnedItemTile(folder, 0, bad, 40, SlotRegion::content, context));
        EXPECT_FALSE(DockTileFields::appGroupTile(group, bad, 0, 40, SlotRegion::content, context));
        EXPECT_FALSE(DockTileFields::appGroupTile(group, 0, bad, 40, SlotRegion::content, context));
    }
    EXPECT_FALSE(DockTileFields::appGroupTile(group, 0, 0, 40, SlotRegion::content, context)->isPendingGroupDrop);
    context.pendingGroupDropTargetId = "other";
    EXPECT_FALSE(DockTileFields::appGroupTile(group, 0, 0, 40, SlotRegion::content, context)->isPendingGroupDrop);
    context.pendingGroupDropTargetId = group.item.id();  // the group item's id
    EXPECT_TRUE(DockTileFields::appGroupTile(group, 0, 0, 40, SlotRegion::content, context)->isPendingGroupDrop);
}

class DockTileRemoveTest : public profiles_test::ProfileStoreFixture {};

// A folder's remove takes it from the profile shown when the tile was built; a group's from the
// profile the display shows when it runs.
TEST_F(DockTileRemoveTest, FolderTilesRemoveFromTheirBuiltProfileGroupsFromTheShownOne) {
    const DockItem folder = DockItem::Folder{"/Users/me/Downloads", "Downloads", {}};
    const DockItem group = DockItem::AppGroup{"g1", "Tools", {app("com.example.a")}, {}};
    storeProfiles({profile("work", "Work", {folder, group}), profile("play", "Play", {folder, group})});
    auto manager = makeManager();
    const DockSettings s = settings();
    QString shown = "work";
    DockTileFields::Context context{s, DockPosition::bottom, false, nullptr, nullptr, nullptr};
    context.profiles = manager.get();
    context.profileId = shown;
    context.currentProfileId = [&shown] { return shown; };
    const auto folderTile = DockTileFields::pinnedItemTile(itemTile(folder), 0, 0, 40, SlotRegion::content, context);
    const auto groupTile = DockTileFields::appGroupTile({group, {}, {}, {}}, 1, 1, 40, SlotRegion::content, context);
    ASSERT_TRUE(folderTile && groupTile);
    shown = "play";  // the display moved on before the tiles were rebuilt
    folderTile->onRemove();
    groupTile->onRemove();
    const auto itemsOf = [&](const char* id) {
        for (const DockProfile& p : manager->profiles())
            if (p.id == QLatin1StringView(id)) return profiles_test::ids(p.configuration.pinnedItems);
        return QStringList();
    };
    EXPECT_EQ(itemsOf("work"), QStringList{group.id()});
    EXPECT_EQ(itemsOf("play"), QStringList{folder.id()});
    // A manager that went removes nothing, and nothing fails.
    const auto orphaned = DockTileFields::pinnedItemTile(itemTile(folder), 0, 0, 40, SlotRegion::content, context);
    manager.reset();
    orphaned->onRemove();
}

class WidgetStackBindingTest : public profiles_test::ProfileStoreFixture {};

TEST_F(WidgetStackBindingTest, PagingStaysInTheDockWhileOtherEditsAreSavedWithThePageKept) {
    auto manager = makeManager();
    WidgetStackConfig stack = manager->stackEdits().createWidgetStack();
    stack.widgetInstances = WidgetStackConfig::defaultStacks().front().widgetInstances;
    manager->stackEdits().addWidgetStack(stack);
    stack = *manager->widgetStackConfig(stack.id);
    WidgetPagingStore paging;
    WidgetStackBinding binding(stack, *manager, paging);

    WidgetStackConfig paged = binding.get();
    paged.activeIndex = 1;
    binding.set(paged);
    EXPECT_EQ(manager->widgetStackConfig(stack.id)->activeIndex, stack.activeIndex);  // the library is not written
    EXPECT_EQ(binding.get().activeIndex, 1);
    EXPECT_EQ(WidgetStackBinding(stack, *manager, paging).get().activeIndex, 1);  // a rebuild shows it too

    WidgetStackConfig renamed = binding.get();
    renamed.name = "Mine";
    binding.set(renamed);
    EXPECT_EQ(manager->widgetStackConfig(stack.id)->name, "Mine");
    EXPECT_EQ(binding.get().activeIndex, 1);

    // Once the library lost the stack, the tile edits its own copy, and a write adds it back.
    manager->stackEdits().deleteWidgetStack(stack.id);
    EXPECT_EQ(binding.get().id, stack.id);
    WidgetStackConfig resized = binding.get();
    resized.slotSize = WidgetStackSlotSize::triple;
    binding.set(resized);
    ASSERT_TRUE(manager->widgetStackConfig(stack.id));
    EXPECT_EQ(manager->widgetStackConfig(stack.id)->slotSize, WidgetStackSlotSize::triple);
}

}  // namespace
