#include "VaroMint_Pro/filetray/footer/FooterZoneInputs.h"

namespace varomint {

double footerZoneCrossExtent(DockPosition position, double iconSize) {
    // Horizontal docks stack each section's title label (22 and a gap of 3) across the content.
    return iconSize + 8 + (isVertical(position) ? 0 : 25);
}

}  // namespace varomint
