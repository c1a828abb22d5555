#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

namespace varomint {

void DockDropDelegate::dropEntered() const {
    if (targeted()) return;
    setTargeted(true);
    if (magnification) magnification->beginFileDrag();
}

std::optional<Qt::DropAction> DockDropDelegate::dropUpdated() const {
    if (useSystemDropBehavior && useSystemDropBehavior()) return std::nullopt;
    return operation;
}

void DockDropDelegate::dropExited() const {
    if (targeted()) {
        setTargeted(false);
        if (magnification) magnification->endFileDrag();
    }
    if (onDropExited) onDropExited();
}

bool DockDropDelegate::performDrop(const QMimeData* mime) const {
    if (targeted()) {
        setTargeted(false);
        if (magnification) magnification->cancelFileDrag();
    }
    if (fileTrayState && fileTrayState->draggingFromTrayId()) {
        const QUuid id = *fileTrayState->draggingFromTrayId();
        fileTrayState->endDrag();
        if (onTrayDrag && trayHolds && trayHolds(id)) onTrayDrag(id);
        return true;
    }
    // A pending file the drop does not carry belonged to an earlier drag that ended elsewhere.
    if (pendingDraggedFile)
        if (const std::optional<QUrl> pending = pendingDraggedFile->take();
            pending && DragPasteboard::fileUrls(mime).contains(*pending)) {
            if (performAction) performAction({DockDropPayload::fileUrl(*pending)});
            return true;
        }
    const DockDropPayload::Read read = DockDropPayload::read(mime, acceptedTypes);
    for (const QString& refusal : read.refusals) debugLog(u"[DockDrop] url refused", refusal);
    const QList<DockDropPayload>& payloads = read.payloads;
    if (payloads.isEmpty() || !performAction) {
        debugLog(u"[DockDrop] refused", QStringLiteral("reason=nothing-accepted ") + DragPasteboard::describe(mime));
        return false;
    }
    performAction(payloads);
    return true;
}

}  // namespace varomint
