#include "VaroMint_Pro/dock/view/root/DockViewRules.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/settings/keys/DockContentRules.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

template <typename C>
bool is(const DockIconModel& model) {
    return std::holds_alternative<C>(model.value());
}

// The slot span: single 1, double 2, triple 3.
std::int64_t spanOf(const WidgetStackConfig& stack) { return slotCount(stack.slotSize); }

}  // namespace

bool DockViewRules::isVertical() const { return varomint::isVertical(settings.dockPositionForDisplay(display)); }

bool DockViewRules::zoneLayout() const { return PinnedZones::zonesApply(settings.dockStyle, settings.forceIdealIconSize); }

bool DockViewRules::runningAppsSwitch() const {
    return showsRunningAppsSection(settings.showRunningApps, settings.runningAppsExcludedProfileIds, profileId);
}

bool DockViewRules::runningAppsShown() const { return runningAppsVisible.value_or(runningAppsSwitch()); }

bool DockViewRules::showsWidgets(const WidgetStackConfig& stack) const {
    if (!displayableWidgets) return !stack.widgetInstances.isEmpty();
    return !displayableWidgets(stack, isVertical()).isEmpty();
}

std::optional<WidgetStackConfig> DockViewRules::dockEndTrashStack() const {
    if (!settings.showDockEndTrash || !trashStackConfig || !showsWidgets(*trashStackConfig)) return std::nullopt;
    return trashStackConfig;
}

bool DockViewRules::hasCustomProfileIcons() const {
    return settings.showProfileButton && settings.profileButtonIconStyling && profileHasCustomIcon;
}

DockContentCounts DockViewRules::contentCounts() const {
    DockContentCounts counts;
    for (const DockIconModel& model : lists.pinned) {
        if (is<DockIconModel::Separator>(model)) {
            ++counts.separatorCount;
        } else if (is<DockIconModel::Spacer>(model)) {
            ++counts.spacerCount;
        } else if (const auto* stack = std::get_if<WidgetStackConfig>(&model.value())) {
            if (settings.showWidgets && stack->id != kTrashStackId && showsWidgets(*stack)) {
                ++counts.widgetStackCount;
                counts.widgetSlotUnits += spanOf(*stack);
            }
        } else if (!is<DockZoneEdge>(model) && !is<DockIconModel::RunningAppsAnchor>(model) &&
                   !is<DockIconModel::HandoffAnchor>(model)) {
            // Each inline item counts as an icon; its spacing is at most the icon spacing.
            counts.iconCount += std::max(1, slotSpans.value(model.id(), 1));
        }
    }
    if (runningAppsShown()) {
        counts.iconCount += lists.running.size();
        if (!lists.running.isEmpty() && settings.showDockSeparators) ++counts.separatorCount;
    }
    counts.iconCount += lists.orphans.size();
    if (const std::optional<WidgetStackConfig> trash = dockEndTrashStack()) {
        ++counts.widgetStackCount;
        counts.widgetSlotUnits += spanOf(*trash);
    }
    if (lists.handoff) ++counts.iconCount;
    if (settings.showSeparatorAfterLeadingWidgets && hasLeadingWidgetStack()) ++counts.separatorCount;
    if (settings.showSeparatorBeforeTrailingWidgets && hasTrailingWidgets()) ++counts.separatorCount;
    counts.showsSettingsButton = settings.showSettingsIcon;
    counts.showsProfileButton = settings.showProfileButton;
    counts.compactProfileButton = settings.compactProfileButton;
    counts.profileButtonHasCustomIcon = hasCustomProfileIcons();
    counts.iconSpacing = settings.iconSpacing;
    counts.widgetGap = settings.widgetGap;
    counts.fixedExtraLength = 2 * settings.iconRowOuterPadding + 10;
    return counts;
}

double DockViewRules::effectiveIconSize() const {
    if (settings.forceIdealIconSize) return settings.appearance.iconSize;
    // The one fitting rule the dock window uses too; no room at all is the smallest size.
    return contentCounts().fittedIconSize(availableRowLength, settings.appearance.iconSize);
}

double DockViewRules::reflectionExtraLength() const {
    return reflectionExtraLength(settings.reflectiveShelf, effectiveIconSize());
}

double DockViewRules::reflectionExtraLength(bool reflectiveShelf, double iconSize) {
    // The shelf starts inside the dock's padding.
    return std::max(0.0, dockIconReflectionDepth(reflectiveShelf, iconSize) - kDockPadding);
}

PinnedZones DockViewRules::pinnedZones() const { return PinnedZones::split(lists.pinned, zoneLayout()); }

bool DockViewRules::hasVisibleContent(const DockIconModel& model) const {
    if (is<DockIconModel::RunningAppsAnchor>(model))
        return (runningAppsShown() && !lists.running.isEmpty()) || !lists.orphans.isEmpty();
    if (is<DockIconModel::HandoffAnchor>(model)) return lists.handoff.has_value();
    return true;
}

bool DockViewRules::hasLeadingWidgetStack() const {
    for (const PinnedIconEntry& entry : pinnedZones().leading)
        if (is<WidgetStackConfig>(entry.icon)) return true;
    return false;
}

bool DockViewRules::hasTrailingZoneContent() const {
    if (!zoneLayout()) return false;
    if (dockEndTrashStack()) return true;
    for (const PinnedIconEntry& entry : pinnedZones().trailing)
        if (hasVisibleContent(entry.icon)) return true;
    return false;
}

bool DockViewRules::hasTrailingWidgets() const {
    if (!hasTrailingZoneContent()) return false;
    if (dockEndTrashStack()) return true;
    for (const PinnedIconEntry& entry : pinnedZones().trailing)
        if (is<WidgetStackConfig>(entry.icon)) return true;
    return false;
}

bool DockViewRules::hasLeadingContent() const {
    if (settings.showProfileButton) return true;
    for (const PinnedIconEntry& entry : pinnedZones().leading)
        if (hasVisibleContent(entry.icon)) return true;
    return false;
}

bool DockViewRules::leadingZoneMagnifies() const {
    return zoneLayout() && settings.appearance.enableMagnification && !pinnedZones().leading.isEmpty();
}

bool DockViewRules::trailingZoneMagnifies() const {
    return zoneLayout() && settings.appearance.enableMagnification && !pinnedZones().trailing.isEmpty();
}

bool DockViewRules::taskbarWithoutMagnifiedZones() const {
    return settings.dockStyle == DockStyle::taskbar && !leadingZoneMagnifies() &&
           !(hasTrailingZoneContent() && settings.appearance.enableMagnification) && !trailingZoneMagnifies();
}

bool DockViewRules::widgetMagnificationApplies() const {
    switch (settings.dockWidgetMagnificationScope) {
    case DockWidgetMagnificationScope::allStyles: return true;
    case DockWidgetMagnificationScope::floatingOnly: return settings.dockStyle != DockStyle::taskbar;
    case DockWidgetMagnificationScope::taskbarOnly: return settings.dockStyle == DockStyle::taskbar;
    }
    return false;
}

DockViewRules::MagnificationRegions DockViewRules::magnificationRegions() const {
    return {.leadingAccessory = leadingZoneMagnifies(),
            .trailingAccessory =
                (hasTrailingZoneContent() && settings.appearance.enableMagnification) || trailingZoneMagnifies()};
}

DockRowContent DockViewRules::rowContent(std::optional<QString> draggingId) const {
    return {.edge = settings.dockPositionForDisplay(display),
            .iconSize = effectiveIconSize(),
            .chin = reflectionExtraLength(),
            .pinned = lists.pinned,
            .unpinned = lists.running,
            .orphans = lists.orphans,
            .hasHandoffActivity = lists.handoff.has_value(),
            .runningAppsShown = runningAppsShown(),
            .dockEndTrashStack = dockEndTrashStack(),
            .draggingId = std::move(draggingId),
            .hasLeadingContent = hasLeadingContent(),
            .hasTrailingZoneContent = hasTrailingZoneContent(),
            .hasLeadingWidgetStack = hasLeadingWidgetStack(),
            .hasTrailingWidgets = hasTrailingWidgets(),
            .widgetMagnificationApplies = widgetMagnificationApplies(),
            .hasDisplayableInstances = [rules = *this](const WidgetStackConfig& stack) { return rules.showsWidgets(stack); }};
}

QList<DockIconModel> DockViewRules::navigableIcons(const QList<DockIconModel>& pinned, const QList<DockAppState>& running,
                                                   bool runningShown) {
    QList<DockIconModel> icons;
    const auto appendRunning = [&] {
        if (!runningShown) return;
        for (const DockAppState& state : running) icons.append(DockIconModel(state));
    };
    bool anchored = false;
    for (const DockIconModel& model : pinned) {
        if (is<DockIconModel::RunningAppsAnchor>(model)) {
            appendRunning();
            anchored = true;
        } else if (is<DockAppState>(model) || is<DockIconModel::ItemTile>(model) || is<DockIconModel::AppGroupTile>(model) ||
                   is<OrphanedWindowState>(model)) {
            icons.append(model);
        }
    }
    if (!anchored) appendRunning();
    return icons;
}

QList<DockIconModel> DockViewRules::navigableIcons() const {
    return navigableIcons(lists.pinned, lists.running, runningAppsShown());
}

QList<DockViewRules::NavigationStop> DockViewRules::navigationStops(const QList<DockIconModel>& icons,
                                                                    const QHash<QString, int>& slotSpans) {
    QList<NavigationStop> stops;
    for (const DockIconModel& icon : icons) {
        const int span = std::max(1, slotSpans.value(icon.id(), 1));
        for (int position = 0; position < span; ++position) stops.append({icon, position});
    }
    return stops;
}

QList<DockViewRules::NavigationStop> DockViewRules::navigationStops() const {
    return navigationStops(navigableIcons(), slotSpans);
}

qsizetype DockViewRules::navigableIconCount() const { return navigationStops().size(); }

QHash<QString, int> DockViewRules::navigationIndexById() const {
    QHash<QString, int> indices;
    const QList<NavigationStop> stops = navigationStops();
    for (int i = 0; i < stops.size(); ++i)
        if (stops[i].position == 0) indices.insert(stops[i].icon.id(), i);
    return indices;
}

}  // namespace varomint
