#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditGroupDrop.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTiles.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/sections/PinnedZones.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QHash>

#include <algorithm>

namespace varomint {

DockProfileEditor::DockProfileEditor(DockFrameRegistry* registry, DockProfileManager* profiles,
                                     ProfileEditHaptics haptics, QObject* parent)
    : QObject(parent),
      registry_(registry),
      profiles_(profiles),
      haptics_(std::move(haptics)),
      coordinator_(haptics_.medium) {
    connect(&coordinator_, &DockKeyboardNavCoordinator::draggingIDChanged, this, &DockProfileEditor::noteIdle);
}

void DockProfileEditor::noteIdle() {
    if (isIdle() == idle_) return;
    idle_ = isIdle();
    emit idleChanged(idle_);
}

ProfileEditDockDropDelegate DockProfileEditor::dropDelegate(bool enabled, std::function<void(bool)> setDropTargeted) {
    const QPointer<DockProfileEditor> self(this);
    return {.setDropTargeted = std::move(setDropTargeted),
            .state = [self] { return self ? self->dropState() : ProfileEditDropState(); },
            .setState = [self](const ProfileEditDropState& state) { if (self) self->setDropState(state); },
            .resolver = frameResolver(),
            .normalizeSlot = [self](qsizetype slot) { return self ? self->normalizeSlot(slot) : slot; },
            .configInsertionIndex = [self](qsizetype slot) { return self ? self->configInsertionIndex(slot) : slot; },
            .profileId = profileId(),
            .editModeActive = enabled,
            .isEnabled = enabled,
            .profiles = profiles_,
            .previewHaptic = haptics_.medium,
            .addedHaptic = haptics_.light};
}

void DockProfileEditor::setInputs(ProfileEditInputs inputs) {
    inputs_ = std::move(inputs);
    emit inputsChanged();
}

ProfileEditFrames DockProfileEditor::frames() const {
    return ProfileEditFrames(registry_, inputs_.pinnedIcons, inputs_.unpinnedIcons.size(), inputs_.dockPosition);
}

double DockProfileEditor::iconSize() const {
    return inputs_.effectiveIconSize ? inputs_.effectiveIconSize() : inputs_.iconMetrics.dockIconSize;
}

QString DockProfileEditor::profileId() const { return inputs_.profileId ? inputs_.profileId() : QString(); }

void DockProfileEditor::setDropState(const ProfileEditDropState& state) {
    if (dropState_ == state) return;
    dropState_ = state;
    emit dropStateChanged();
    noteIdle();
}

void DockProfileEditor::setEdgeZone(std::optional<DockZonePlacement> zone) {
    if (edgeZone_ == zone) return;
    edgeZone_ = zone;
    emit pendingEdgeZoneChanged();
}

void DockProfileEditor::clearPreviewIfShown() {
    ProfileEditDropState state = dropState_;
    state.clearPreview();
    setDropState(state);
}

bool DockProfileEditor::isIdle() const { return !coordinator_.draggingID() && !dropState_.isPreview(); }

std::optional<QRectF> DockProfileEditor::itemFrame(qsizetype index) const { return frames().itemFrame(index); }

qsizetype DockProfileEditor::normalizeSlot(qsizetype slot) const {
    return ProfileEditTiles(inputs_.pinnedIcons).normalizeSlot(slot);
}

qsizetype DockProfileEditor::configInsertionIndex(qsizetype slot) const {
    return ProfileEditTiles(inputs_.pinnedIcons).configInsertionIndex(inputs_.dockConfig.pinnedItems, slot);
}

void DockProfileEditor::updateDrag(qsizetype s, QSizeF t) {
    const ProfileEditTiles tiles(inputs_.pinnedIcons);
    const std::optional<DockItem> item = tiles.sourceItem(s);
    if (const std::optional<DockZonePlacement> zone = edgeDropZone(s, t); zone && item) {
        const qsizetype index = *zone == DockZonePlacement::leading ? 0 : tiles.size();
        setEdgeZone(zone);
        coordinator_.setDragTranslation(t);
        coordinator_.setPendingGroupDropTargetID(std::nullopt);
        coordinator_.setProposedDropIndex(std::nullopt);
        ProfileEditDropState state = dropState_;
        state.showPreview(index, {*item}, haptics_.medium);
        setDropState(state);
        return;
    }
    setEdgeZone(std::nullopt);
    if (const std::optional<DockItem> group = groupDropTarget(s, t)) {
        coordinator_.setDragTranslation(t);
        if (coordinator_.pendingGroupDropTargetID() != group->id()) {
            coordinator_.setPendingGroupDropTargetID(group->id());
            if (haptics_.medium) haptics_.medium();
        }
        coordinator_.setProposedDropIndex(std::nullopt);
        clearPreviewIfShown();
        return;
    }
    coordinator_.setPendingGroupDropTargetID(std::nullopt);
    const qsizetype slot = targetSlot(s, t);
    if (tiles.contains(s) && !tiles.isNoOpMove(slot, s) && item) {
        coordinator_.updateDrag(slot, false, t);
        ProfileEditDropState state = dropState_;
        state.showPreview(slot, {*item}, haptics_.medium);
        setDropState(state);
        return;
    }
    coordinator_.setDragTranslation(t);
    coordinator_.setProposedDropIndex(std::nullopt);
    clearPreviewIfShown();
}

bool DockProfileEditor::commitDrop(qsizetype s, QSizeF t) {
    if (commitEdgeZoneMove(s, t)) return true;
    return commitGroupDrop(s, t);
}

void DockProfileEditor::finishPinnedReorderDrag(qsizetype s, QSizeF t) {
    commitDrop(s, t);
    setDropState({});
    setEdgeZone(std::nullopt);
}

void DockProfileEditor::cancelPreview() { clearPreviewIfShown(); }

qsizetype DockProfileEditor::targetSlot(qsizetype s, QSizeF t) const {
    const ProfileEditFrames f = frames();
    const std::optional<QRectF> source = f.itemFrame(s);
    if (!source) return s;
    const ProfileEditAxis& axis = f.axis();
    const double p = axis.mid(*source) + axis.translation(t);
    const std::optional<QRectF> leading = f.frame(dockrow::kLeadingSectionFrame);
    const std::optional<QRectF> trailing = f.frame(dockrow::kTrailingSectionFrame);
    const std::optional<ProfileEditFrames::Span> running = f.runningSectionSpan();
    qsizetype best = -1;
    for (qsizetype i = 0; i < inputs_.pinnedIcons.size(); ++i) {
        if (i == s) continue;
        const DockIconModel::Case& tile = inputs_.pinnedIcons[i].value();
        std::optional<double> v;
        if (std::holds_alternative<DockIconModel::RunningAppsAnchor>(tile)) {
            if (running) v = (running->first + running->second) / 2;
        } else if (const DockZoneEdge* edge = std::get_if<DockZoneEdge>(&tile)) {
            if (*edge == DockZoneEdge::leading && leading) v = axis.max(*leading);
            if (*edge == DockZoneEdge::trailing && trailing) v = axis.min(*trailing);
        } else if (!std::holds_alternative<DockIconModel::HandoffAnchor>(tile)) {
            if (const std::optional<QRectF> frame = f.itemFrame(i)) v = axis.mid(*frame);
        }
        if (v && *v < p) best = std::max(best, i);
    }
    return normalizeSlot(best + 1);
}

std::optional<DockZonePlacement> DockProfileEditor::edgeDropZone(qsizetype s, QSizeF t) const {
    if (!PinnedZones::zonesApply(inputs_.dockStyle, inputs_.forceIdealIconSize)) return std::nullopt;
    const ProfileEditFrames f = frames();
    const std::optional<QRectF> source = f.itemFrame(s);
    const std::optional<QRectF> area = f.frame(dockrow::kPinnedDropAreaFrame);
    if (!source || !area) return std::nullopt;
    const ProfileEditAxis& axis = f.axis();
    const double p = axis.mid(*source) + axis.translation(t);
    double lo = axis.min(*area), hi = axis.max(*area);
    if (const std::optional<ProfileEditFrames::Span> content = f.contentSpan()) {
        lo = (lo + content->first) / 2;
        hi = (hi + content->second) / 2;
    }
    const PinnedZones zones = PinnedZones::split(inputs_.pinnedIcons, true);
    if (p < lo && zones.leading.isEmpty()) return DockZonePlacement::leading;
    if (p > hi && zones.trailing.isEmpty()) return DockZonePlacement::trailing;
    return std::nullopt;
}

bool DockProfileEditor::commitEdgeZoneMove(qsizetype s, QSizeF t) {
    const std::optional<DockZonePlacement> zone = edgeDropZone(s, t);
    if (!zone || s < 0 || s >= inputs_.pinnedIcons.size() || !profiles_) return false;
    profiles_->itemEdits().moveItemToZone(profileId(), *zone, ProfileEditTiles::configItemID(inputs_.pinnedIcons[s]));
    if (haptics_.light) haptics_.light();
    return true;
}

std::optional<DockItem> DockProfileEditor::groupDropTarget(qsizetype s, QSizeF t) const {
    const ProfileEditFrames f = frames();
    return ProfileEditGroupDrop(inputs_.pinnedIcons, f, iconSize(), inputs_.iconSpacing,
                                coordinator_.pendingGroupDropTargetID())
        .target(s, t);
}

bool DockProfileEditor::commitGroupDrop(qsizetype s, QSizeF t) {
    const std::optional<DockItem> item = ProfileEditTiles(inputs_.pinnedIcons).sourceItem(s);
    const std::optional<QString> appKey = item ? item->appKey() : std::nullopt;
    if (!appKey) {
        debugLog(u"[ProfileEditGroupDrop] commit skipped", QStringLiteral("reason=invalid-source sourceIndex=%1").arg(s));
        return false;
    }
    const std::optional<DockItem> group = groupDropTarget(s, t);
    if (!group) {
        debugLog(u"[ProfileEditGroupDrop] commit skipped",
                 QStringLiteral("reason=no-target sourceIndex=%1 appKey=").arg(s) + *appKey +
                     QStringLiteral(" translation=") + ScreenFunctions::describe(t) + QStringLiteral(" pending=") +
                     coordinator_.pendingGroupDropTargetID().value_or(QStringLiteral("nil")));
        return false;
    }
    if (!profiles_) return false;
    profiles_->itemEdits().moveAppIntoGroup(profileId(), *appKey, *group);
    debugLog(u"[ProfileEditGroupDrop] commit", QStringLiteral("sourceIndex=%1 appKey=").arg(s) + *appKey +
                                                   QStringLiteral(" targetGroup=") + group->id());
    if (haptics_.light) haptics_.light();
    return true;
}

void DockProfileEditor::syncCoordinator() {
    QStringList ids;
    QHash<QString, QString> configIDs;
    for (const DockIconModel& icon : inputs_.pinnedIcons) {
        ids.push_back(icon.id());
        if (!configIDs.contains(icon.id())) configIDs.insert(icon.id(), ProfileEditTiles::configItemID(icon));
    }
    coordinator_.setRegisteredIDs(ids);
    coordinator_.setOnDragComplete([configIDs, profile = profileId(), pinned = inputs_.dockConfig.pinnedItems, tileIDs = ids,
                                    manager = profiles_](const QString& draggedID, qsizetype proposed) {
        const auto indexOf = [&pinned](const QString& id) -> std::optional<qsizetype> {
            for (qsizetype i = 0; i < pinned.size(); ++i)
                if (pinned[i].id() == id) return i;
            return std::nullopt;
        };
        if (!manager || !configIDs.contains(draggedID)) return;
        const std::optional<qsizetype> from = indexOf(configIDs.value(draggedID));
        if (!from) return;
        qsizetype to = pinned.size();
        if (proposed >= 0 && proposed < tileIDs.size() && configIDs.contains(tileIDs[proposed]))
            to = indexOf(configIDs.value(tileIDs[proposed])).value_or(pinned.size());
        manager->itemEdits().moveItem(profile, *from, to);
    });
}

void DockProfileEditor::pruneItemFrames() {
    if (registry_) frames().pruneItemFrames(*registry_);
}

}  // namespace varomint
