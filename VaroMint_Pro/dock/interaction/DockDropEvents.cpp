#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"

#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWidget>

namespace varomint {

DockDropEvents* DockDropEvents::install(QWidget* widget, Target target) {
    return new DockDropEvents(widget, std::move(target));
}

DockDropEvents::DockDropEvents(QWidget* widget, Target target) : QObject(widget), target_(std::move(target)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool DockDropEvents::accepts(const QMimeData* mime) const {
    const DockDropDelegate delegate = target_.delegate(mime);
    if (target_.acceptsTrayItem) {
        if (FileTrayItemDrag::itemId(mime)) return true;
        if (delegate.fileTrayState && delegate.fileTrayState->draggingFromTrayId()) return true;
    }
    return target_.takes ? target_.takes(mime) : DockDropPayload::carries(mime, delegate.acceptedTypes);
}

bool DockDropEvents::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
        enter(static_cast<QDragEnterEvent*>(event));
        return true;
    case QEvent::DragMove:
        move(static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::DragLeave:
        leave();
        return true;
    case QEvent::Drop:
        drop(static_cast<QDropEvent*>(event));
        return true;
    default:
        return false;
    }
}

void DockDropEvents::enter(QDragEnterEvent* event) const {
    if (!accepts(event->mimeData())) return event->ignore();
    const DockDropDelegate delegate = target_.delegate(event->mimeData());
    delegate.dropEntered();
    event->setDropAction(delegate.dropUpdated().value_or(event->proposedAction()));
    event->accept();
}

void DockDropEvents::move(QDragMoveEvent* event) const {
    event->setDropAction(target_.delegate(event->mimeData()).dropUpdated().value_or(event->proposedAction()));
    event->accept();
}

void DockDropEvents::leave() const { target_.delegate(nullptr).dropExited(); }

void DockDropEvents::drop(QDropEvent* event) const {
    const QMimeData* mime = event->mimeData();
    const bool taken = target_.performDrop ? target_.performDrop(mime) : target_.delegate(mime).performDrop(mime);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(taken);
}

}  // namespace varomint
