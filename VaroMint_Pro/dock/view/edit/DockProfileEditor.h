#pragma once

#include "VaroMint_Pro/dock/view/edit/ProfileEditDockDropDelegate.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDragPreviewModel.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDropState.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditFrameResolver.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditFrames.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditHaptics.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditInputs.h"
#include "VaroMint_Pro/dock/navigation/DockKeyboardNavCoordinator.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>

#include <optional>

namespace varomint {

class DockFrameRegistry;
class DockProfileManager;

// Editing the profile of one display inside its dock: dragging pinned tiles to another slot,
// into an empty side zone or onto an app group, and dragging running tiles in to pin them.
// Holds the insertion preview, the side zone a drag points into, and the reorder coordinator
// of the pinned tiles; every write goes to the profile manager for the display's profile.
// Indices are positions in the pinned tile list; translations are drags in points. [main]
class DockProfileEditor : public QObject {
    Q_OBJECT

public:
    // `profiles` is held weakly: once it is gone, drops write nothing.
    DockProfileEditor(DockFrameRegistry* registry, DockProfileManager* profiles, ProfileEditHaptics haptics,
                      QObject* parent = nullptr);

    const ProfileEditInputs& inputs() const { return inputs_; }
    // The dock view's refresh hands the new lists and settings here.
    void setInputs(ProfileEditInputs inputs);

    DockKeyboardNavCoordinator& coordinator() { return coordinator_; }
    const DockKeyboardNavCoordinator& coordinator() const { return coordinator_; }
    const ProfileEditDropState& dropState() const { return dropState_; }
    void setDropState(const ProfileEditDropState& state);
    std::optional<DockZonePlacement> pendingEdgeZone() const { return edgeZone_; }
    // No tile dragged and no preview: the frames may be captured.
    bool isIdle() const;
    const ProfileEditHaptics& haptics() const { return haptics_; }
    DockFrameRegistry* frameRegistry() const { return registry_; }
    // The drop handling of outside drags over the pinned drop area: `enabled` while the dock
    // takes such drops, `setDropTargeted` told whether a drag is over it.
    ProfileEditDockDropDelegate dropDelegate(bool enabled, std::function<void(bool)> setDropTargeted);

    // --- A pinned tile dragged ---
    void updateDrag(qsizetype source, QSizeF translation);
    // On release, before the coordinator completes: true when a side-zone or group move was written.
    bool commitDrop(qsizetype source, QSizeF translation);
    // The release of a pinned tile: commits, then clears the preview and the side zone.
    void finishPinnedReorderDrag(qsizetype source, QSizeF translation);
    // A drag that ended unarmed: a preview becomes inactive.
    void cancelPreview();
    std::optional<DockZonePlacement> edgeDropZone(qsizetype source, QSizeF translation) const;
    bool commitEdgeZoneMove(qsizetype source, QSizeF translation);
    // One past the last tile whose centre lies before the dragged tile's centre.
    qsizetype targetSlot(qsizetype source, QSizeF translation) const;
    std::optional<DockItem> groupDropTarget(qsizetype source, QSizeF translation) const;
    bool commitGroupDrop(qsizetype source, QSizeF translation);
    std::optional<QRectF> itemFrame(qsizetype index) const;

    // The coordinator's ids and completion follow the pinned tiles; run after each refresh
    // that changes the tiles or the pinned items.
    void syncCoordinator();
    void pruneItemFrames();

    // --- A running tile dragged into the pinned section ---
    std::optional<DockItem> pinnableItem(const DockAppState& state) const;
    std::optional<qsizetype> runningAppDropSlot(qsizetype runningIndex, QSizeF translation) const;
    void updateRunningAppDrag(const DockAppState& state, qsizetype runningIndex, QSizeF translation);
    void commitRunningAppDrop(const DockAppState& state, qsizetype runningIndex, QSizeF translation);
    qsizetype configInsertionIndex(qsizetype slot) const;
    qsizetype normalizeSlot(qsizetype slot) const;

    // The slot rules of drags that do not start at a pinned tile, over the current frames.
    ProfileEditFrameResolver frameResolver() const;
    // The floating copy of the dragged pinned tile; none while no pinned tile is dragged.
    std::optional<ProfileEditDragPreviewModel> dragPreview() const;
    // Where the insertion bar of a preview with items stands, as an offset along the axis from
    // the drop area's leading edge; none otherwise or when it cannot be placed.
    std::optional<double> insertionIndicatorOffset() const;

signals:
    void dropStateChanged();
    void pendingEdgeZoneChanged();
    void idleChanged(bool idle);
    void inputsChanged();

private:
    ProfileEditFrames frames() const;
    double iconSize() const;
    QString profileId() const;
    void setEdgeZone(std::optional<DockZonePlacement> zone);
    void clearPreviewIfShown();
    void noteIdle();

    DockFrameRegistry* registry_;
    QPointer<DockProfileManager> profiles_;
    ProfileEditHaptics haptics_;
    ProfileEditInputs inputs_;
    DockKeyboardNavCoordinator coordinator_;
    ProfileEditDropState dropState_;
    std::optional<DockZonePlacement> edgeZone_;
    bool idle_ = true;
};

}  // namespace varomint
