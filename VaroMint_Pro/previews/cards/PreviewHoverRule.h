#pragma once

namespace varomint {

class WindowPreviewPanelContent;
struct WindowPreview;

// The hover rule of cards and compact rows. Over the preview: it becomes the hovered and the
// key-hovered preview and the owner hears of it on every event; gone: it stops being hovered
// only if it was, and the owner is not told.
void handlePreviewHover(WindowPreviewPanelContent& panel, const WindowPreview& preview, bool isHovering);

}  // namespace varomint
