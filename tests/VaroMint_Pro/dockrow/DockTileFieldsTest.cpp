#include "VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackBinding.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackTileFields.h"
#include "VaroMint_Pro/settings/DockSettings.h"
#include "VaroMint_Pro/widgets/WidgetPagingStore.h"

#include <limits>

using namespace varomint;
using profiles_test::app;
using profiles_test::profile;

namespace {

DockSettings settings() {
    DockSettings s;
    s.iconSize = 64;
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
    EXPECT_EQ(pinned->iconSize, 40);
    EXPECT_DOUBLE_EQ(pinned->cardRadius, 40 * 0.18 + 2);
    EXPECT_EQ(pinned->keyboardIndex, 3);
    EXPECT_EQ(pinned->pinnedIndex, 7);
    EXPECT_EQ(pinned->dockPosition, DockPosition::left);
    EXPECT_TRUE(pinned->hoverToActivate);
    EXPECT_TRUE(pinned->idScope.isEmpty());
    EXPECT_EQ(DockTileFields::appTile(state, 0, std::nullopt, 40, context)->pinnedIndex, std::nullopt);
    EXPECT_EQ(DockTileFields::iconMetrics(s).dockIconSize, 64);

    const qsizetype huge = qsizetype(std::numeric_limits<int>::max()) + 1;
    EXPECT_FALSE(DockTileFields::appTile(state, huge, 1, 40, context));
    EXPECT_FALSE(DockTileFields::appTile(state, 0, huge, 40, context));
    EXPECT_FALSE(DockTileFields::appTile(state, -1, 1, 40, context));
}

TEST(DockTileFieldsTest, AMinimizedWindowClosesOnAMiddleClickOnlyForTheClosingActions) {
    for (const auto action : {IconGestureAction::quit, IconGestureAction::forceQuit, IconGestureAction::closeAll})
        EXPECT_TRUE(DockTileFields::orphanClosesOnMiddleClick(action));
    for (const auto action : {IconGestureAction::hide, IconGestureAction::none, IconGestureAction::minimizeAll})
        EXPECT_FALSE(DockTileFields::orphanClosesOnMiddleClick(action));
}

TEST(WidgetStackTileFieldsTest, HiddenWidgetsLeaveOnlyTheTrashAndOnlyTheCenterRowExcludesDrops) {
    DockSettings s = settings();
    s.showWidgets = false;
    s.enableMagnification = false;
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
    s.enableMagnification = true;
    const auto centre = WidgetStackTileFields::make(clock, R::content, 48, DockPosition::bottom, s, false, &coordinator);
    ASSERT_TRUE(centre);
    EXPECT_TRUE(centre->usesRowDropExclusion);
    EXPECT_EQ(centre->magnificationCoordinator, &coordinator);
    EXPECT_FALSE(centre->magnifies);
    EXPECT_EQ(centre->pixelsPerItem, 35);
    EXPECT_EQ(centre->cardPadding, 3);
}

class WidgetStackBindingTest : public profiles_test::ProfileStoreFixture {};

TEST_F(WidgetStackBindingTest, PagingStaysInTheDockWhileOtherEditsAreSavedWithThePageKept) {
    auto manager = makeManager();
    WidgetStackConfig stack = manager->createWidgetStack();
    stack.widgetInstances = WidgetStackConfig::defaultStacks().front().widgetInstances;
    manager->addWidgetStack(stack);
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
    manager->deleteWidgetStack(stack.id);
    EXPECT_EQ(binding.get().id, stack.id);
    WidgetStackConfig resized = binding.get();
    resized.slotSize = WidgetStackSlotSize::triple;
    binding.set(resized);
    ASSERT_TRUE(manager->widgetStackConfig(stack.id));
    EXPECT_EQ(manager->widgetStackConfig(stack.id)->slotSize, WidgetStackSlotSize::triple);
}

}  // namespace
