#include "VaroMint_Pro/filetray/footer/AirDropDropTarget.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/interaction/DockDropEvents.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/ShareDroppedItems.h"


namespace varomint {

AirDropDropTarget::AirDropDropTarget(Binding<bool> isTargeted, QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      isTargeted_(std::move(isTargeted)),
      zone_(new AirDropZone(this, &platform_)) {
    DockDropEvents::install(this, {.delegate = [this](const QMimeData*) { return dropDelegate(); },
                                   .performDrop = [this](const QMimeData* mime) {
                                       setTargeted(false);
                                       return shareDroppedItems(platform_, mime);
                                   }});
}

void AirDropDropTarget::setTargeted(bool targeted) {
    zone_->setTargeted(targeted);
    if (isTargeted_.set) isTargeted_.set(targeted);
}

DockDropDelegate AirDropDropTarget::dropDelegate() {
    return {.isDropTargeted = [this] { return zone_->isTargeted(); },
            .setDropTargeted = [this](bool on) { setTargeted(on); }};
}

void AirDropDropTarget::resizeEvent(QResizeEvent*) { zone_->setGeometry(rect()); }

}  // namespace varomint
