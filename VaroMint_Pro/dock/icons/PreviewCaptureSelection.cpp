#include "VaroMint_Pro/dock/icons/PreviewCaptureSelection.h"

#include <limits>

namespace varomint {

QList<quint32> leadingCaptureWindowIDs(const QList<WindowPreview>& previews) {
    QList<quint32> ids;
    const qsizetype count = std::min<qsizetype>(previews.size(), kLeadingCaptureCount);
    for (qsizetype i = 0; i < count; ++i) {
        const WindowPreview& preview = previews[i];
        if (preview.image || preview.windowId <= 0) continue;
        if (preview.windowId > std::numeric_limits<quint32>::max()) continue;
        ids.append(quint32(preview.windowId));
    }
    return ids;
}

}  // namespace varomint
