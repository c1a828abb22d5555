#pragma once

#include "VaroMint_Pro/dock/view/edit/ProfileEditDropState.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditFrameResolver.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class DockProfileManager;

// Files and applications dragged in from outside and dropped on the pinned section: the
// insertion preview while the drag moves, and the add on drop. Locations are in the drop
// area's own coordinates; `items` are what the drag carries. The state it writes stays
// `committed` after a drop until the next drag enters. [main]
struct ProfileEditDockDropDelegate {
    std::function<void(bool)> setDropTargeted;
    std::function<ProfileEditDropState()> state;
    std::function<void(const ProfileEditDropState&)> setState;
    ProfileEditFrameResolver resolver;
    std::function<qsizetype(qsizetype)> normalizeSlot;
    std::function<qsizetype(qsizetype)> configInsertionIndex;
    QString profileId;
    bool editModeActive = false;
    bool isEnabled = false;
    QPointer<DockProfileManager> profiles;
    std::function<void()> previewHaptic;
    std::function<void()> addedHaptic;

    void dropEntered(QPointF location, const QList<DockItem>& items) const;
    void updatePreview(QPointF location, const QList<DockItem>& items) const;
    void clearPreview() const;
    // The drag left the area without a drop.
    void dragExited() const;
    bool performDrop(QPointF location, const QList<DockItem>& items) const;
    bool isInsideDropArea(QPointF location) const;

private:
    QList<ProfileEditFrameResolver::LocalFrame> localFrames() const;
    ProfileEditDropState current() const;
    void write(const ProfileEditDropState& next) const;
    void targeted(bool on) const;
};

// Adds dropped items to a profile at a profile index (or where new items go), on the next turn
// of the main queue, and plays `addedHaptic` once something was added. Answers whether the drop
// was taken: a drop that would pin nothing (no items, no such profile, all pinned already) is
// refused with its reason in the debug log.
bool performProfileEditDrop(DockProfileManager* profiles, const QString& profileId,
                            std::optional<qsizetype> insertionIndex, bool editModeActive, const QList<DockItem>& items,
                            std::function<void()> addedHaptic = {});

}  // namespace varomint
