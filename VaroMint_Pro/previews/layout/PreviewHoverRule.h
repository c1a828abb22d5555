#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"

namespace varomint {

class WindowPreviewPanelContent;

// The hover rule of preview cards and compact rows. Over the preview (on entry and on every
// movement): it becomes the hovered preview and the key-hovered one, and onWindowHovered hears
// its window id every time. Gone: the hovered preview is cleared only when it was this one;
// nobody is told. [main]
void handlePreviewHover(WindowPreviewPanelContent& panel, const WindowPreview& preview, bool isHovering);

}  // namespace varomint
