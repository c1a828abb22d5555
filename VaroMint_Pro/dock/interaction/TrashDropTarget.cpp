#include "VaroMint_Pro/dock/interaction/TrashDropTarget.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/DroppedURLs.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"

#include <QWidget>

namespace varomint {

DockDropDelegate TrashDropTarget::delegate(std::shared_ptr<bool> isDropTargeted, const QMimeData* mime) const {
    const TrashDropTarget target = *this;
    return {.fileTrayState = fileTrayState,
            .isDropTargeted = [isDropTargeted] { return *isDropTargeted; },
            .setDropTargeted =
                [isDropTargeted, dock = setDockDropTargeted](bool on) {
                    *isDropTargeted = on;
                    if (dock) dock(on);
                },
            .acceptedTypes = {DockDropType::fileUrl},
            .operation = Qt::MoveAction,
            .trayHolds = [state = fileTrayState](const QUuid& id) { return state && state->storage().item(id); },
            .onTrayDrag =
                [target](const QUuid& id) {
                    if (!target.fileTrayState) return;
                    if (const std::optional<FileItem> item = target.fileTrayState->storage().item(id))
                        target.takeTrayItem(*item);
                },
            .performAction =
                [target, mime](const QList<DockDropPayload>& payloads) {
                    // The tray lets go of an item whose drag has left its page before the drag
                    // reaches the trash; the drag still names it, and a copy it still holds goes.
                    if (const std::optional<FileItem> item = target.draggedTrayItem(mime)) {
                        target.takeTrayItem(*item);
                        return;
                    }
                    loadDroppedURLs(payloads, false, [target](const QList<QUrl>& urls) { target.takeDroppedURLs(urls); },
                                    *target.platform);
                },
            // A volume is ejected, which the platform's own proposal shows rather than a move.
            .useSystemDropBehavior = [p = platform, mime] { return mime && dragPasteboardHoldsVolumes(*p, mime); },
            .onDropExited =
                [expansion = expansionController] {
                    if (expansion) expansion->collapse();
                },
            .magnification = magnificationCoordinator};
}

std::optional<FileItem> TrashDropTarget::draggedTrayItem(const QMimeData* mime) const {
    const std::optional<QUuid> id = FileTrayItemDrag::itemId(mime);
    if (!id || !fileTrayState) return std::nullopt;
    return fileTrayState->storage().item(*id);
}

void TrashDropTarget::takeTrayItem(const FileItem& item) const {
    const QUrl url = item.originalURL();
    FileTrayStorage& storage = fileTrayState->storage();
    // A copy the tray made is deleted, not put in the trash.
    storage.removeStoredCopy(url);
    storage.removeItems({item.id()});
    if (isVolumeURL(*platform, url))
        ejectVolume(*platform, url);
    else if (canMoveToTrash(*platform, url))
        moveToTrashOrTell(*platform, platform::filePathOfUrl(url));
    if (trashMonitor) trashMonitor->scheduleRefresh(kRefreshAfterDrop);
}

void TrashDropTarget::takeDroppedURLs(const QList<QUrl>& urls) const {
    for (const QUrl& url : urls) {
        if (isVolumeURL(*platform, url))
            ejectVolume(*platform, url);
        else if (canMoveToTrash(*platform, url))
            moveToTrashOrTell(*platform, platform::filePathOfUrl(url));
    }
    if (trashMonitor) trashMonitor->scheduleRefresh(kRefreshAfterDrop);
}

void TrashDropTarget::install(QWidget* tile, TrashDropTarget target) {
    if (!target.platform) target.platform = &platform::Platform::current();
    auto targeted = std::make_shared<bool>(false);
    DockDropEvents::install(tile, {.delegate = [target, targeted](const QMimeData* mime) {
                                       return target.delegate(targeted, mime);
                                   }});
}

}  // namespace varomint
