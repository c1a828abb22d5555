#include "VaroMint_Pro/dock/view/edit/ProfileEditDropReceiver.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

namespace varomint {

ProfileEditDropReceiver::ProfileEditDropReceiver(QWidget* dropArea) : QObject(dropArea), area_(dropArea) {
    dropArea->installEventFilter(this);
}

void ProfileEditDropReceiver::setActive(bool active) {
    if (active == active_ || !area_) return;
    active_ = active;
    if (active) {
        acceptedDropsBefore_ = area_->acceptDrops();
        area_->setAcceptDrops(true);
    } else {
        area_->setAcceptDrops(acceptedDropsBefore_);
    }
}

bool ProfileEditDropReceiver::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_ || !active_) return QObject::eventFilter(watched, event);
    // A copy: what the delegate does may hand this receiver a new one.
    const ProfileEditDockDropDelegate delegate = delegate_;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        const DragPasteboard::DockItems dragged = DragPasteboard::dockItems(drag->mimeData());
        const QList<DockItem>& items = dragged.items;
        // Said once per drag: the drop that would follow is refused before it happens.
        if (items.isEmpty() && delegate.isEnabled && delegate.editModeActive)
            debugLog(u"[ProfileEditDrop] perform coordinator rejected",
                     dragged.refusal + QStringLiteral(" editMode=true ") + DragPasteboard::describe(drag->mimeData()));
        delegate.dropEntered(drag->position(), items);
        // Taken whenever editing is on, so that the moves that follow arrive here.
        if (delegate.isEnabled && delegate.editModeActive && !items.isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QList<DockItem> items = DragPasteboard::dockItems(drag->mimeData()).items;
        delegate.updatePreview(drag->position(), items);
        if (!items.isEmpty() && delegate.isInsideDropArea(drag->position()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragLeave:
        delegate.dragExited();
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (delegate.performDrop(drop->position(), DragPasteboard::dockItems(drop->mimeData()).items))
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace varomint
