#pragma once

#include "VaroMint_Pro/dock/window/autohide/AutoHideOverlay.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>

#include <functional>
#include <optional>

class QWidget;

namespace varomint {

class EdgeDragStrip;

// The two drag strips along one dock's edge: the one a drag reveals a hidden dock through and
// the one near the dock a drag opens the file tray through. Each lies over the dock, and over
// its tooltip, only while its rule lets it take hits. Main thread.
class DockEdgeDropStrips {
public:
    DockEdgeDropStrips(std::function<void(bool targeted)> autoHideHoverChanged,
                       std::function<void(bool targeted)> fileTrayHoverChanged, QWidget* parent);
    // The strips go at once: one taken away under a drag tells the drag's end to what is still here.
    ~DockEdgeDropStrips();

    DockEdgeDropStrips(const DockEdgeDropStrips&) = delete;
    DockEdgeDropStrips& operator=(const DockEdgeDropStrips&) = delete;

    // `bounds` is the parent's area; without an overlay the hidden dock's strip goes away.
    void place(const QRectF& bounds, const std::optional<AutoHideOverlay>& overlay, bool showsFileTrayActivation,
               DockPosition edge, bool isDragActive);

private:
    EdgeDragStrip* autoHideStrip_;  // child of the parent
    EdgeDragStrip* fileTrayStrip_;  // child of the parent
};

}  // namespace varomint
