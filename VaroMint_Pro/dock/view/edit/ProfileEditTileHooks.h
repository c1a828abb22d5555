#pragma once

#include "VaroMint_Pro/dock/interaction/DropReceiverExclusion.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/view/row/DockRowSlot.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace varomint {

class DockProfileEditor;
class PinnedReorderDragFilter;
class ProfileEditCaptureFrame;
class ProfileEditDragPreview;
class ProfileEditDropReceiver;
class ProfileEditInsertionIndicator;

// What profile editing hangs on one tile of the row: the frame capture under the slot's
// capture id while editing is idle, and, for pinned and running tiles, the reorder drag that
// leads into the editor. Owned by the tile; a rebuilt slot is handed to update().
class ProfileEditTileHooks : public QObject {
    Q_OBJECT

public:
    struct Drag {
        double iconSize = 48;
        double spacing = 0;
        DockPosition dockPosition = DockPosition::bottom;
        double longPressDelay = 0.3;
    };

    // Null for a slot that editing neither captures nor drags.
    static ProfileEditTileHooks* attach(QWidget* tile, const DockRowSlot& slot, DockProfileEditor& editor, const Drag& drag);
    void update(const DockRowSlot& slot, const Drag& drag);

    PinnedReorderDragFilter* dragFilter() const;

private:
    ProfileEditTileHooks(QWidget* tile, DockProfileEditor& editor);

    QPointer<QWidget> tile_;
    QPointer<DockProfileEditor> editor_;
    QPointer<ProfileEditCaptureFrame> capture_;
    QPointer<PinnedReorderDragFilter> drag_;
};

// What profile editing hangs on the pinned drop area (the center row): its frame capture, the
// receiver of outside drops while the row takes them, and the floating copy of a dragged
// pinned tile, laid over the area in its parent. Owned by the area.
class ProfileEditDropAreaHooks : public QObject {
    Q_OBJECT

public:
    ProfileEditDropAreaHooks(QWidget* dropArea, DockProfileEditor& editor, std::function<void(bool)> setDropTargeted);

    // The row's plan says whether outside drops are injected into the dock.
    void setAcceptsOutsideDrops(bool accepts);
    // The zones of the row's views that take drags themselves, left to them.
    void setExclusion(std::optional<DropReceiverExclusion> exclusion);

private:
    void updatePreview();
    void updateInsertionIndicator();

    QPointer<QWidget> area_;
    QPointer<DockProfileEditor> editor_;
    std::function<void(bool)> setDropTargeted_;
    bool accepts_ = false;
    QPointer<ProfileEditCaptureFrame> capture_;
    ProfileEditDropReceiver* receiver_ = nullptr;  // child of the area
    ProfileEditDragPreview* preview_ = nullptr;    // child of the area's parent
    QPointer<ProfileEditInsertionIndicator> indicator_;  // child of the area's parent, while shown
};

}  // namespace varomint
