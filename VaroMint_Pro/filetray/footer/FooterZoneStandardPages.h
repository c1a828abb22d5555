#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZonePages.h"

namespace platform {
class Platform;
}

namespace varomint {

// The footer zone's pages as the running program shows them: the open applications section
// and the file tray page.
FooterZonePages standardFooterZonePages(platform::Platform& platform);

}  // namespace varomint
