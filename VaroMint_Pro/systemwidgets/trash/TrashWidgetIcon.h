#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/TrashSettings.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

namespace platform {
class Workspace;
}

namespace varomint {

// The trash tile's icon: the user's image for the trash's state when one is set and loads,
// else the system's trash image (an empty image where the system has none).
struct TrashWidgetIcon {
    DockItemIconPresentation presentation;
    DockItemIcon::CustomIconRenderMode mode = DockItemIcon::CustomIconRenderMode::dockSlot;

    static TrashWidgetIcon make(bool hasItems, const TrashSettings& paths, const DockItemIconMetrics& metrics,
                                platform::Workspace& workspace);
};

}  // namespace varomint
