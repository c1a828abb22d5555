#include "VaroMint_Pro/filetray/footer/AirDropDropTarget.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/ShareDroppedItems.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace varomint {

AirDropDropTarget::AirDropDropTarget(Binding<bool> isTargeted, QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      isTargeted_(std::move(isTargeted)),
      zone_(new AirDropZone(this, &platform_)) {
    setAcceptDrops(true);
}

void AirDropDropTarget::setTargeted(bool targeted) {
    zone_->setTargeted(targeted);
    if (isTargeted_.set) isTargeted_.set(targeted);
}

void AirDropDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (!DockDropPayload::carries(event->mimeData(), dockAcceptedDropTypes())) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setTargeted(true);
}

void AirDropDropTarget::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AirDropDropTarget::dragLeaveEvent(QDragLeaveEvent*) { setTargeted(false); }

void AirDropDropTarget::dropEvent(QDropEvent* event) {
    setTargeted(false);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(shareDroppedItems(platform_, event->mimeData()));
}

void AirDropDropTarget::resizeEvent(QResizeEvent*) { zone_->setGeometry(rect()); }

}  // namespace varomint
