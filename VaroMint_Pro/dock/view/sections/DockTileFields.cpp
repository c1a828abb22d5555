#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <limits>

namespace varomint {

namespace {

std::optional<int> checkedIndex(qsizetype index) {
    if (index < 0 || index > std::numeric_limits<int>::max()) return std::nullopt;
    return int(index);
}

}  // namespace

bool DockTileFields::hoverActivates(HoverActivationCategory category, const DockSettings& settings,
                                    bool superExpanded) {
    return settings.hoverToActivate && isActiveOnHover(category, settings.hoverActivateExcludedCategories) &&
           !superExpanded;
}

double DockTileFields::cardRadius(double iconSize, const DockSettings& settings) {
    return iconSize * 0.18 + settings.cardCornerRadiusExtra;
}

DockItemIconMetrics DockTileFields::iconMetrics(const DockSettings& settings) {
    return {settings.customIconScales, settings.iconInsetPadding, settings.appearance.iconSize};
}

std::optional<AppStateIconFields> DockTileFields::appTile(const DockAppState& state, qsizetype keyboardIndex,
                                                          std::optional<qsizetype> pinnedIndex, double iconSize,
                                                          const Context& context) {
    const std::optional<int> keyboard = checkedIndex(keyboardIndex);
    const std::optional<int> pinned = pinnedIndex ? checkedIndex(*pinnedIndex) : std::nullopt;
    if (!keyboard || (pinnedIndex && !pinned)) return std::nullopt;
    const DockSettings& s = context.settings;
    AppStateIconFields f;
    f.state = state;
    f.appearance = s.appearance.placed(iconSize, context.edge);
    f.cardRadius = cardRadius(iconSize, s);
    f.keyboardIndex = *keyboard;
    f.pinnedIndex = pinned;
    f.navController = context.navController;
    f.middleClickAction = s.middleClickAction;
    f.enableWindowPreviews = s.enableWindowPreviews;
    f.showWindowTitleLabels = s.ungroupedWindowTitleLabels;
    f.dockPreviewHideOnIconClick = s.dockPreviewHideOnIconClick;
    f.hoverToActivate = hoverActivates(HoverActivationCategory::apps, s, context.superExpanded);
    f.hoverActivateDelay = s.hoverActivateDelay;
    f.instantHoverWhenPanelOpen = s.instantHoverWhenPanelOpen;
    f.keepMagnificationWithPanels = s.keepMagnificationWithPanels;
    f.longPressDelay = s.longPressDelay;
    f.magnificationCoordinator = context.magnificationCoordinator;  // whether or not it magnifies
    f.iconInsetPadding = s.iconInsetPadding;
    f.enhancedRunningIndicators = s.enhancedRunningIndicators;
    f.showSingleWindowDot = s.showSingleWindowDot;
    f.focusedAppHandleBar = s.focusedAppHandleBar;
    f.dimMinimizedIcons = s.dimMinimizedIcons;
    f.minimizedIconDimOpacity = s.minimizedIconDimOpacity;
    f.enableNotificationBadges = s.enableNotificationBadges;
    f.dockClickAction = s.dockClickAction;
    f.singleWindowFallback = s.singleWindowFallback;
    f.enableHoverHaptic = s.enableHoverHaptic;
    f.enableBounceAnimation = s.enableBounceAnimation;
    f.cardBackgroundOpacity = s.cardBackgroundOpacity;
    f.enableIconGestures = s.enableIconGestures;
    f.dockSelectionState = context.selectionState;
    f.idScope = QString();
    return f;
}

namespace {

// The fields every pinned folder, file, link and group tile shares.
void fillPinnedKind(PinnedKindTileFields& f, const DockItem& item, const DockItemIconPresentation& icon, int keyboard,
                    int pinned, double iconSize, SlotRegion region, HoverActivationCategory category,
                    const DockTileFields::Context& context) {
    const DockSettings& s = context.settings;
    f.item = item;
    f.icon = icon;
    f.iconMetrics = DockTileFields::iconMetrics(s);
    f.appearance = s.appearance.placed(iconSize, context.edge);
    f.keyboardIndex = keyboard;
    f.navController = context.navController;
    f.pinnedIndex = pinned;
    f.expansionController = context.expansionController;
    f.dockSelectionState = context.selectionState;
    f.dockConfig = context.dockConfig;
    f.magnificationCoordinator = context.magnificationCoordinator;
    f.magnificationRegion = region;
    f.iconInsetPadding = s.iconInsetPadding;
    f.hoverActivateDelay = s.hoverActivateDelay;
    f.instantHoverWhenPanelOpen = s.instantHoverWhenPanelOpen;
    f.keepMagnificationWithPanels = s.keepMagnificationWithPanels;
    f.longPressDelay = s.longPressDelay;
    f.enableHoverHaptic = s.enableHoverHaptic;
    f.enhancedRunningIndicators = s.enhancedRunningIndicators;
    f.showSingleWindowDot = s.showSingleWindowDot;
    f.focusedAppHandleBar = s.focusedAppHandleBar;
    f.cardBackgroundOpacity = s.cardBackgroundOpacity;
    f.hoverToActivate = DockTileFields::hoverActivates(category, s, context.superExpanded);
    f.profileId = context.profileId;
}

}  // namespace

std::optional<PinnedItemTileFields> DockTileFields::pinnedItemTile(const DockIconModel::ItemTile& tile,
                                                                  qsizetype keyboardIndex, qsizetype pinnedIndex,
                                                                  double iconSize, SlotRegion region,
                                                                  const Context& context) {
    const std::optional<int> keyboard = checkedIndex(keyboardIndex);
    const std::optional<int> pinned = checkedIndex(pinnedIndex);
    if (!keyboard || !pinned) return std::nullopt;
    const DockSettings& s = context.settings;
    PinnedItemTileFields f;
    fillPinnedKind(f, tile.item, tile.icon, *keyboard, *pinned, iconSize, region, HoverActivationCategory::folders,
                   context);
    f.onRemove = itemRemoveAction(context.profiles, tile.item.id(), context.profileId);
    f.cardRadius = cardRadius(iconSize, s);
    f.enableFolderFanOut = s.enableFolderFanOut;
    f.folderClickShowsContents = s.folderClickShowsContents;
    f.expandFolderContents = s.expandFolderContents;
    const QString* path = tile.item.as<DockItem::Folder>()  ? &tile.item.as<DockItem::Folder>()->path
                          : tile.item.as<DockItem::File>() ? &tile.item.as<DockItem::File>()->path
                                                            : nullptr;
    f.showsItemCountBadge = path && s.folderBadgeEnabledPaths.contains(*path);
    return f;
}

std::optional<AppGroupTileFields> DockTileFields::appGroupTile(const DockIconModel::AppGroupTile& tile,
                                                              qsizetype keyboardIndex, qsizetype pinnedIndex,
                                                              double iconSize, SlotRegion region,
                                                              const Context& context) {
    const std::optional<int> keyboard = checkedIndex(keyboardIndex);
    const std::optional<int> pinned = checkedIndex(pinnedIndex);
    if (!keyboard || !pinned) return std::nullopt;
    const DockSettings& s = context.settings;
    AppGroupTileFields f;
    fillPinnedKind(f, tile.item, tile.icon, *keyboard, *pinned, iconSize, region, HoverActivationCategory::apps, context);
    f.onRemove = groupRemoveAction(context.profiles, tile.item.id(), context.currentProfileId);
    f.items = tile.items;
    f.runtime = tile.runtime;
    f.varoMintService = context.varoMintService;
    f.mediaServiceProvider = context.mediaServiceProvider;
    f.iconSpacing = s.iconSpacing;
    f.enableNotificationBadges = s.enableNotificationBadges;
    f.middleClickAction = s.middleClickAction;
    f.isPendingGroupDrop = context.pendingGroupDropTargetId && *context.pendingGroupDropTargetId == tile.item.id();
    return f;
}

std::function<void()> DockTileFields::itemRemoveAction(QPointer<DockProfileManager> manager, QString itemId,
                                                       QString profileId) {
    return [manager, itemId = std::move(itemId), profileId = std::move(profileId)] {
        if (manager) manager->itemEdits().removeFromDock(itemId, profileId);
    };
}

std::function<void()> DockTileFields::groupRemoveAction(QPointer<DockProfileManager> manager, QString groupId,
                                                        std::function<QString()> currentProfileId) {
    return [manager, groupId = std::move(groupId), currentProfileId = std::move(currentProfileId)] {
        if (manager && currentProfileId) manager->itemEdits().removeFromDock(groupId, currentProfileId());
    };
}

}  // namespace varomint
