#include "VaroMint_Pro/dock/window/autohide/DockEdgeDropStrips.h"

#include "VaroMint_Pro/dock/window/autohide/EdgeDragStrip.h"
#include "VaroMint_Pro/dock/window/autohide/FileTrayDropActivationOverlay.h"

namespace varomint {

DockEdgeDropStrips::DockEdgeDropStrips(std::function<void(bool targeted)> autoHideHoverChanged,
                                       std::function<void(bool targeted)> fileTrayHoverChanged, QWidget* parent)
    : autoHideStrip_(new EdgeDragStrip(std::move(autoHideHoverChanged), parent)),
      fileTrayStrip_(new EdgeDragStrip(
          [hoverChanged = std::move(fileTrayHoverChanged)](bool targeted) {
              FileTrayDropActivationOverlay{.setDropTargeted = hoverChanged}.dragHoverChanged(targeted);
          },
          parent)) {}

DockEdgeDropStrips::~DockEdgeDropStrips() {
    delete autoHideStrip_;
    delete fileTrayStrip_;
}

void DockEdgeDropStrips::place(const QRectF& bounds, const std::optional<AutoHideOverlay>& overlay,
                               bool showsFileTrayActivation, DockPosition edge, bool isDragActive) {
    std::optional<QRectF> hidden;
    if (overlay && overlay->dragStripTakesHits()) hidden = overlay->dragStrip(bounds);
    autoHideStrip_->place(hidden);
    const FileTrayDropActivationOverlay tray{.dockPosition = edge, .isDragActive = isDragActive};
    std::optional<QRectF> near;
    if (showsFileTrayActivation && tray.takesHits()) near = tray.strip(bounds);
    fileTrayStrip_->place(near);
}

}  // namespace varomint
