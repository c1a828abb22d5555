#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"

#include "VaroMint_Pro/dock/motion/effects/BounceHeadroom.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"

#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/sections/PinnedZones.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

const QString kHandoffTile = QStringLiteral("handoff-tile");

// Builds the slots of one evaluation; every zone places its entries with its own region.
class Assembler {
public:
    Assembler(const DockSettings& settings, const DockRowContent& content) : s_(settings), c_(content) {}

    void runningSection(QList<DockRowSlot>& out, DockRowZone zone, SlotRegion region) const {
        if (c_.runningAppsShown) {
            if (!c_.unpinned.isEmpty() && s_.showDockSeparators)
                out.push_back({.kind = DockRowSlot::Kind::separator, .id = dockrow::kUnpinnedSeparator, .zone = zone,
                               .region = region});
            for (qsizetype offset = 0; offset < c_.unpinned.size(); ++offset) {
                const DockAppState& state = c_.unpinned[offset];
                // Every other running tile dims while any tile is dragged.
                const bool dimmed = c_.draggingId && *c_.draggingId != state.id;
                out.push_back({.kind = DockRowSlot::Kind::runningApp, .id = state.id, .zone = zone, .region = region,
                               .model = DockIconModel(state), .runningOffset = offset,
                               .captureFrameId = dockrow::runningAppFrameId(offset),
                               .dragSource = !state.bundleIdentifier.isEmpty(),
                               .keyboardPreviewable = s_.enableWindowPreviews && !state.bundleIdentifier.isEmpty(),
                               .opacity = dimmed ? 0.3 : 1.0});
            }
        }
        // They stand beside the section, so they show even while it is hidden.
        for (const OrphanedWindowState& window : c_.orphans)
            out.push_back({.kind = DockRowSlot::Kind::orphanedWindow, .id = window.id, .zone = zone, .region = region,
                           .model = DockIconModel(window)});
    }

    void handoff(QList<DockRowSlot>& out, DockRowZone zone, SlotRegion region) const {
        if (c_.hasHandoffActivity)
            out.push_back({.kind = DockRowSlot::Kind::handoff, .id = kHandoffTile, .zone = zone, .region = region});
    }

    bool showsStack(const WidgetStackConfig& stack) const {
        if (stack.id == dockrow::kDefaultTrashStack) return false;  // only ever at the dock's end
        return s_.showWidgets;
    }

    void entry(QList<DockRowSlot>& out, const PinnedIconEntry& e, DockRowZone zone, SlotRegion region) const {
        DockRowSlot slot{.id = e.icon.id(), .zone = zone, .region = region, .model = e.icon, .pinnedIndex = e.index,
                         .captureFrameId = dockrow::pinnedItemFrameId(e.index)};
        const auto& v = e.icon.value();
        if (std::holds_alternative<DockIconModel::RunningAppsAnchor>(v)) return runningSection(out, zone, region);
        if (std::holds_alternative<DockIconModel::HandoffAnchor>(v)) return handoff(out, zone, region);
        if (std::holds_alternative<DockZoneEdge>(v) || std::holds_alternative<OrphanedWindowState>(v)) return;
        if (std::holds_alternative<DockIconModel::Separator>(v)) {
            slot.kind = DockRowSlot::Kind::separator;
            slot.id = dockrow::pinnedSeparatorId(slot.id);
            slot.magnifies = hasNoAdjacentWidgetStack(c_.pinned, e.index, c_.widgetMagnificationApplies);
        } else if (const auto* spacer = std::get_if<DockIconModel::Spacer>(&v)) {
            slot.kind = DockRowSlot::Kind::spacer;
            slot.id = spacer->id;
        } else if (const auto* stack = std::get_if<WidgetStackConfig>(&v)) {
            if (!showsStack(*stack)) return;
            slot.kind = DockRowSlot::Kind::widgetStack;
            slot.dragSource = true;
            slot.magnifies = c_.widgetMagnificationApplies;
        } else {
            slot.kind = DockRowSlot::Kind::pinnedTile;
            slot.dragSource = true;
            slot.span = std::max(1, c_.slotSpans.value(slot.id, 1));
            const auto* app = std::get_if<DockAppState>(&v);
            slot.keyboardPreviewable =
                s_.enableWindowPreviews && app && app->runningApp && !app->bundleIdentifier.isEmpty();
        }
        out.push_back(std::move(slot));
    }

    DockRowSlot trashStack(DockRowZone zone, SlotRegion region) const {
        return {.kind = DockRowSlot::Kind::widgetStack, .id = c_.dockEndTrashStack->id, .zone = zone,
                .region = region, .model = DockIconModel(*c_.dockEndTrashStack),
                .magnifies = c_.widgetMagnificationApplies};
    }

    DockRowSlot widgetsSeparator(const QString& id, DockRowZone zone, SlotRegion region) const {
        return {.kind = DockRowSlot::Kind::separator, .id = id, .zone = zone, .region = region,
                .magnifies = c_.widgetMagnificationApplies};
    }

private:
    const DockSettings& s_;
    const DockRowContent& c_;
};

QStringList layoutKeys(const DockSettings& s, const DockRowContent& c) {
    const auto displayable = [&c](const WidgetStackConfig& stack) {
        return !c.hasDisplayableInstances || c.hasDisplayableInstances(stack);
    };
    const auto key = [](const WidgetStackConfig& stack) {
        return stack.id + u':' + QString(toRaw(stack.slotSize));
    };
    QStringList keys;
    if (s.showWidgets) {
        for (const DockIconModel& model : c.pinned) {
            const auto* stack = std::get_if<WidgetStackConfig>(&model.value());
            if (stack && stack->id != dockrow::kDefaultTrashStack && displayable(*stack)) keys.push_back(key(*stack));
        }
    }
    if (s.showDockEndTrash && c.dockEndTrashStack && displayable(*c.dockEndTrashStack))
        keys.push_back(QStringLiteral("end:") + key(*c.dockEndTrashStack));
    return keys;
}

OverflowFeatherMask restMask(const DockSettings& s, const DockRowContent& c) {
    const double e = c.iconSize;
    OverflowFeatherMask m;
    m.dockPosition = c.edge;
    m.magnification = DockMagnificationConfig::of(s, e);
    m.reservesDotIndicatorSpace = s.appearance.indicatorStyle != RunningAppIndicatorStyle::none;
    m.bounceOverflow = bounceHeadroom(e, s.enableBounceAnimation);
    m.outwardOverflow = dockIconReflectionDepth(s.reflectiveShelf, e);
    m.fixedContentGap = s.widgetGap;
    m.hasLeadingExtras = s.hasLeadingFixedContent;
    m.hasTrailingExtras = c.hasTrailingZoneContent;
    m.pushesLeadingExtras = s.appearance.enableMagnification && s.hasLeadingFixedContent &&
                            (!(s.showProfileButton || s.showSettingsIcon) || !s.magnifyDockControls);
    m.pushesTrailingExtras = false;
    return m;
}

}  // namespace

DockRowPlan DockRowPlan::assemble(const DockSettings& s, const DockRowContent& c) {
    using Region = SlotRegion;
    const Assembler build(s, c);
    DockRowPlan plan;
    plan.edge = c.edge;
    plan.iconSize = c.iconSize;
    plan.chin = c.chin;
    plan.iconSpacing = s.iconSpacing;
    plan.zoneGap = s.widgetGap;
    plan.rowOuterPadding = s.iconRowOuterPadding;
    plan.cardRadius = 0.18 * c.iconSize + s.cardCornerRadiusExtra;
    plan.allowsScroll = s.forceIdealIconSize;
    plan.centersContent = s.dockStyle == DockStyle::taskbar;
    plan.headroom = {.magnification = DockMagnificationConfig::of(s, c.iconSize),
                     .enableBounceAnimation = s.enableBounceAnimation};

    plan.profileIndicatorLength = PagedDockControl::indicatorLead(
        s.profileButtonMode == ProfileButtonMode::inline_ && s.showProfileButtonIndicator);
    if (s.showSettingsIcon) {
        plan.settingsPillLength = settingsPillLengthFor(c.iconSize, s.compactProfileButton);
        plan.leadingPadding = *plan.settingsPillLength + (c.hasLeadingContent ? s.iconSpacing : s.widgetGap);
    }
    using ControlMode = DockControlMagnification::Mode;
    plan.controlMagnification = !s.appearance.enableMagnification ? ControlMode::still
                                : s.magnifyDockControls ? ControlMode::magnifies
                                                        : ControlMode::nudged;
    plan.controlsScaleBoost = s.appearance.enableMagnification ? std::max(1.0, s.appearance.magnificationScale) : 1.0;
    plan.profileEditDropActive = s.externalDropBehavior == DockExternalDropBehavior::injectIntoDock;
    plan.dragToAppActive = s.externalDropBehavior == DockExternalDropBehavior::dragToApp ||
                           s.externalDropBehavior == DockExternalDropBehavior::dragToAppExpose;

    const bool zonesApply = PinnedZones::zonesApply(s.dockStyle, s.forceIdealIconSize) && !c.pinned.isEmpty();
    const PinnedZones zones = PinnedZones::split(c.pinned, zonesApply);

    // The leading zone: the profile button, the leading entries, the separator after widgets.
    plan.hasLeadingZone = c.hasLeadingContent;
    if (plan.hasLeadingZone) {
        if (s.showProfileButton)
            plan.leading.push_back({.kind = DockRowSlot::Kind::profileButton, .id = dockrow::kProfileButton,
                                    .zone = DockRowZone::leading, .region = Region::leadingAccessory,
                                    .magnifies = plan.controlMagnification == DockControlMagnification::Mode::magnifies});
        for (const PinnedIconEntry& e : zones.leading)
            build.entry(plan.leading, e, DockRowZone::leading, Region::leadingAccessory);
        if (s.showSeparatorAfterLeadingWidgets && c.hasLeadingWidgetStack)
            plan.leading.push_back(
                build.widgetsSeparator(dockrow::kLeadingWidgetsSeparator, DockRowZone::leading, Region::leadingAccessory));
    }

    // The center row: Handoff, the center entries, the running section and the dock-end trash
    // where no anchor or zone places them.
    if (!hasHandoffAnchor(c.pinned)) build.handoff(plan.center, DockRowZone::center, Region::content);
    for (const PinnedIconEntry& e : zones.center) build.entry(plan.center, e, DockRowZone::center, Region::content);
    if (!hasRunningAppsAnchor(c.pinned)) build.runningSection(plan.center, DockRowZone::center, Region::content);
    if (c.dockEndTrashStack && !s.forceIdealIconSize && s.dockStyle != DockStyle::taskbar)
        plan.center.push_back(build.trashStack(DockRowZone::center, Region::content));

    // The trailing zone: the separator before widgets, the trailing entries, the dock-end trash.
    plan.hasTrailingZone = c.hasTrailingZoneContent;
    if (plan.hasTrailingZone) {
        if (s.showSeparatorBeforeTrailingWidgets && c.hasTrailingWidgets)
            plan.trailing.push_back(build.widgetsSeparator(dockrow::kTrailingWidgetsSeparator, DockRowZone::trailing,
                                                           Region::trailingAccessory));
        for (const PinnedIconEntry& e : zones.trailing)
            build.entry(plan.trailing, e, DockRowZone::trailing, Region::trailingAccessory);
        if (c.dockEndTrashStack) plan.trailing.push_back(build.trashStack(DockRowZone::trailing, Region::trailingAccessory));
    }

    plan.mask = restMask(s, c);
    plan.widgetLayoutKeys = layoutKeys(s, c);
    return plan;
}

}  // namespace varomint
