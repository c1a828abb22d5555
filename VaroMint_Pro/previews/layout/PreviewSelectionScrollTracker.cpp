#include "VaroMint_Pro/previews/layout/PreviewSelectionScrollTracker.h"

namespace varomint {

PreviewSelectionScrollTracker::Scroll PreviewSelectionScrollTracker::update(
    const QList<WindowPreview>& previews, std::optional<int> selected, const std::optional<QString>& hoveredPreviewId) {
    QList<qint64> windowIds;
    windowIds.reserve(previews.size());
    for (const WindowPreview& preview : previews) windowIds.append(preview.windowId);
    const bool first = !lastWindowIds_.has_value();
    const bool idsChanged = !first && windowIds != *lastWindowIds_;
    const bool selectionMoved = !first && selected && selected != lastSelected_;
    lastWindowIds_ = std::move(windowIds);
    lastSelected_ = selected;
    if (idsChanged) return Scroll::atOnce;
    if (!selectionMoved) return Scroll::none;
    const bool hovered = hoveredPreviewId && *selected >= 0 && *selected < previews.size() &&
                         previews[*selected].id == *hoveredPreviewId;
    return hovered ? Scroll::none : Scroll::animated;
}

}  // namespace varomint
