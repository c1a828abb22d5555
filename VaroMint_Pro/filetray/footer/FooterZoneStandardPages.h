#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZonePages.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"

namespace platform {
class Platform;
}

namespace varomint {

// The footer zone's pages as the running program shows them: the "Open Apps" section around
// the open applications, whose tiles are built with `runningApps`, and the file tray page.
FooterZonePages standardFooterZonePages(FooterZoneRunningAppsView::Services runningApps, platform::Platform& platform);

}  // namespace varomint
