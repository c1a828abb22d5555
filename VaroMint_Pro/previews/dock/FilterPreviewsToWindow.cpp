#include "VaroMint_Pro/previews/dock/FilterPreviewsToWindow.h"

namespace varomint {

QList<WindowPreview> filterPreviewsToWindow(std::optional<quint32> boundWindowID, QList<WindowPreview> previews) {
    if (boundWindowID)
        previews.removeIf([bound = qint64(*boundWindowID)](const WindowPreview& p) { return p.windowId != bound; });
    return previews;
}

}  // namespace varomint
