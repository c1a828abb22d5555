#include "VaroMint_Pro/previews/cards/PreviewHoverRule.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

namespace varomint {

void handlePreviewHover(WindowPreviewPanelContent& panel, const WindowPreview& preview, bool isHovering) {
    WindowPreviewPanelState& state = panel.state();
    if (isHovering) {
        if (state.hoveredPreviewId != preview.id) panel.setHoveredPreviewId(preview.id);
        if (*state.keyHoveredPreviewId != preview.id) *state.keyHoveredPreviewId = preview.id;
        if (panel.callbacks().onWindowHovered) panel.callbacks().onWindowHovered(preview.windowId);
        return;
    }
    if (state.hoveredPreviewId != preview.id) return;
    panel.setHoveredPreviewId(std::nullopt);
    *state.keyHoveredPreviewId = std::nullopt;
}

}  // namespace varomint
