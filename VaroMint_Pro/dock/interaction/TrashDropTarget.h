#pragma once

#include "Platform/core/Types.h"
#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"

#include <QList>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace platform {
class Platform;
}

namespace varomint {

class DockExpansionController;
class FileItem;
class FileTrayState;
class MagnificationCoordinator;
class TrashStatusMonitor;

// The dock's trash as a drop target for files: dropped files go to the trash and dropped volumes
// are ejected; an item dragged out of the file tray leaves the tray, its copy (if the tray made
// one) is deleted and a file of the user's goes to the trash. A drag that leaves collapses the
// dock's expansion. [main]
struct TrashDropTarget {
    static constexpr platform::Duration kRefreshAfterDrop = std::chrono::milliseconds(500);

    platform::Platform* platform = nullptr;
    QPointer<FileTrayState> fileTrayState;
    QPointer<DockExpansionController> expansionController;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
    QPointer<TrashStatusMonitor> trashMonitor;
    // The dock's own note of a drag over it, which the trash takes over from the row around it.
    std::function<void(bool)> setDockDropTargeted;

    // The trash's delegate for one drag; `mime` is what it carries (none before the drop).
    DockDropDelegate delegate(std::shared_ptr<bool> isDropTargeted, const QMimeData* mime) const;
    // The tray item a drag carries while the tray still holds it.
    std::optional<FileItem> draggedTrayItem(const QMimeData* mime) const;
    void takeTrayItem(const FileItem& item) const;
    void takeDroppedURLs(const QList<QUrl>& urls) const;

    // Makes `tile` take drops as the trash.
    static void install(QWidget* tile, TrashDropTarget target);
};

}  // namespace varomint
