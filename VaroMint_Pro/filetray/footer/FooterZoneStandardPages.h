#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZonePages.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"

namespace platform {
class Platform;
}

namespace varomint {

class DockIconHoverSuppression;
class FileThumbnailCache;
class PanelCoordinator;

// The footer zone's pages as the running program shows them: the "Open Apps" section around
// the open applications, whose tiles are built with `runningApps`, and the file tray page, whose
// tiles open their actions in `panel`, defer hover through `hoverSuppression` and show the
// thumbnails of `thumbnails` (none: icons only).
FooterZonePages standardFooterZonePages(FooterZoneRunningAppsView::Services runningApps, PanelCoordinator* panel,
                                        DockIconHoverSuppression* hoverSuppression, FileThumbnailCache* thumbnails,
                                        platform::Platform& platform);

}  // namespace varomint
