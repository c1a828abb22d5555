#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QPointer>

namespace varomint {

class DockExpansionController;
class DockHoverStatusState;
class FileTrayState;
class MagnificationCoordinator;

// What a pinned folder section is built from; `isTargeted` belongs to the file tray page.
struct FileTrayPinnedFolderSectionInputs {
    FileTrayPinnedFolder folder;
    QPointer<FileTrayState> fileTrayState;
    double iconSize = 48;
    double adornmentTextSize = 11;
    DockPosition dockPosition = DockPosition::bottom;
    int visibleSlotCount = 1;
    double slotExtent = 48;
    QPointer<DockExpansionController> expansionController;
    bool keepMagnificationWithPanels = false;
    QPointer<DockHoverStatusState> hoverStatusState;
    QPointer<MagnificationCoordinator> hoverIntentCoordinator;
    bool showsThumbnails = true;
    bool showsBackground = true;
    Binding<bool> isTargeted;
    // What the folder's file tiles need of the dock: environment, panels, frames.
    FooterFileIconCore::Services tileServices;
};

}  // namespace varomint
