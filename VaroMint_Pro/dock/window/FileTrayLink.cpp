#include "VaroMint_Pro/dock/window/FileTrayLink.h"

#include "VaroMint_Pro/filetray/FileTrayState.h"

namespace varomint {

FileTrayLink::FileTrayLink(FileTrayState* tray) : tray_(tray) {}

bool FileTrayLink::isDraggingFromTray() const { return tray_ && tray_->draggingFromTrayId().has_value(); }

void FileTrayLink::resetSelection() const {
    if (tray_) tray_->resetSelection();
}

}  // namespace varomint
