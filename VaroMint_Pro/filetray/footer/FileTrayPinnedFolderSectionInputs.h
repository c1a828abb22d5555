#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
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
    // The listings the strip shows, shared by every dock window; none lists nothing.
    FileTrayPinnedFolderContentStore* folderContents = nullptr;
    DockTileAppearance appearance;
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

    // Where the folder's bookmark led, as the listings found it.
    PinnedFolderBookmarkCache* bookmarks() const { return folderContents ? folderContents->bookmarks() : nullptr; }
};

}  // namespace varomint
