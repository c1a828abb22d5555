#include "VaroMint_Pro/previews/layout/PreviewHoverRule.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

namespace varomint {

void handlePreviewHover(WindowPreviewPanelContent& panel, const WindowPreview& preview, bool isHovering) {
    WindowPreviewPanelState& state = panel.state();
    if (isHovering) {
        // The key box first: a redraw caused by the hovered id already sees it.
        if (*state.keyHoveredPreviewId != preview.id) *state.keyHoveredPreviewId = preview.id;
        panel.setHoveredPreviewId(preview.id);
        if (panel.callbacks().onWindowHovered) panel.callbacks().onWindowHovered(preview.windowId);
        return;
    }
    if (state.hoveredPreviewId != preview.id) return;
    state.keyHoveredPreviewId->reset();
    panel.setHoveredPreviewId(std::nullopt);
}

}  // namespace varomint
