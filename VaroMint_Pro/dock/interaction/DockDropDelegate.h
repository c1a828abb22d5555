#pragma once

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"

#include <QPointer>
#include <QUuid>
#include <Qt>

#include <functional>
#include <optional>

class QMimeData;

namespace varomint {

class FileTrayState;
class MagnificationCoordinator;
class PendingDraggedFile;

// The drop handling that dock tiles taking files of their own share (trash, file tray, sharing):
// the targeted flag, drags out of the file tray, a file the dock's own cells drag, and the pause
// of magnification while a file hovers. Each tile gives its own action. [main]
struct DockDropDelegate {
    QPointer<FileTrayState> fileTrayState;
    std::function<bool()> isDropTargeted;
    std::function<void(bool)> setDropTargeted;
    QList<DockDropType> acceptedTypes = dockAcceptedDropTypes();
    Qt::DropAction operation = Qt::CopyAction;
    // A drop of a tray item: `trayHolds` says whether the tray still has it.
    std::function<bool(const QUuid&)> trayHolds;
    std::function<void(const QUuid&)> onTrayDrag;
    std::function<void(const QList<DockDropPayload>&)> performAction;
    // True leaves the proposal to the platform.
    std::function<bool()> useSystemDropBehavior;
    std::function<void()> onDropExited;
    QPointer<MagnificationCoordinator> magnification;
    PendingDraggedFile* pendingDraggedFile = nullptr;

    void dropEntered() const;
    // The operation to propose, or none for the platform's own.
    std::optional<Qt::DropAction> dropUpdated() const;
    void dropExited() const;
    bool performDrop(const QMimeData* mime) const;

private:
    bool targeted() const { return isDropTargeted && isDropTargeted(); }
    void setTargeted(bool on) const {
        if (setDropTargeted) setDropTargeted(on);
    }
};

}  // namespace varomint
