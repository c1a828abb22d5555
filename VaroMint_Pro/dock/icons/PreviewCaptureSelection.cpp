#include "VaroMint_Pro/dock/icons/PreviewCaptureSelection.h"

#include "Quellarix/model/WindowNumber.h"

namespace varomint {

QList<quint32> leadingCaptureWindowIDs(const QList<WindowPreview>& previews) {
    QList<quint32> ids;
    const qsizetype count = std::min<qsizetype>(previews.size(), kLeadingCaptureCount);
    for (qsizetype i = 0; i < count; ++i) {
        const WindowPreview& preview = previews[i];
        if (preview.image) continue;
        if (const std::optional<quint32> id = quellarix::windowNumber(preview.windowId)) ids.append(*id);
    }
    return ids;
}

}  // namespace varomint
