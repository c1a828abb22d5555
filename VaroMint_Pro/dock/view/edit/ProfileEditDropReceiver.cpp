#include "VaroMint_Pro/dock/view/edit/ProfileEditDropReceiver.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"

#include <QWidget>

namespace varomint {

ProfileEditDropReceiver::ProfileEditDropReceiver(QWidget* dropArea) : QObject(dropArea), area_(dropArea) {}

ProfileEditDropReceiver::~ProfileEditDropReceiver() {
    if (!receiver_) return;
    receiver_->setCallbacks({});
    delete receiver_.data();
}

void ProfileEditDropReceiver::setExclusion(std::optional<DropReceiverExclusion> exclusion) {
    exclusion_ = std::move(exclusion);
    if (receiver_) receiver_->setExclusion(exclusion_);
}

Qt::DropAction ProfileEditDropReceiver::updated(QPointF location, const QList<DockItem>& items) const {
    // A copy: what the delegate does may hand this receiver a new one.
    const ProfileEditDockDropDelegate delegate = delegate_;
    delegate.updatePreview(location, items);
    return !items.isEmpty() && delegate.isEnabled && delegate.editModeActive && delegate.isInsideDropArea(location)
               ? Qt::CopyAction
               : Qt::IgnoreAction;
}

void ProfileEditDropReceiver::setActive(bool active) {
    if (active == isActive() || !area_) return;
    if (!active) {
        delete receiver_.data();
        return;
    }
    receiver_ = new DragOnlyDropReceiver(area_, dockAcceptedDropTypes());
    receiver_->setExclusion(exclusion_);
    receiver_->setCallbacks({
        .onEntered =
            [this](QPointF at, const QMimeData* data) {
                const ProfileEditDockDropDelegate delegate = delegate_;
                const DragPasteboard::DockItems dragged = DragPasteboard::dockItems(data);
                // Said once per drag: the drop that would follow is refused before it happens.
                if (dragged.items.isEmpty() && delegate.isEnabled && delegate.editModeActive)
                    debugLog(u"[ProfileEditDrop] perform coordinator rejected",
                             dragged.refusal + QStringLiteral(" editMode=true ") + DragPasteboard::describe(data));
                delegate.dropEntered(at, dragged.items);
                // Taken whenever editing is on, so that the moves that follow arrive here.
                return dragged.items.isEmpty() || !(delegate.isEnabled && delegate.editModeActive) ? Qt::IgnoreAction
                                                                                                   : Qt::CopyAction;
            },
        .onUpdated = [this](QPointF at, const QMimeData* data) { return updated(at, DragPasteboard::dockItems(data).items); },
        .onExited = [this](QPointF) { ProfileEditDockDropDelegate(delegate_).dragExited(); },
        .onPerform =
            [this](QPointF at, const QMimeData* data) {
                const ProfileEditDockDropDelegate delegate = delegate_;
                return delegate.performDrop(at, DragPasteboard::dockItems(data).items);
            },
    });
}

}  // namespace varomint
