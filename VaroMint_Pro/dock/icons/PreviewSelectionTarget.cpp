#include "VaroMint_Pro/dock/icons/PreviewSelectionTarget.h"

#include "Quellarix/model/WindowNumber.h"


namespace varomint {

std::optional<PreviewSelectionTarget> PreviewSelectionTarget::fromPreviewId(qint64 id) {
    if (const std::optional<quint32> window = quellarix::windowNumber(id)) return PreviewSelectionTarget{.windowID = *window};
    if (const std::optional<qint32> pid = quellarix::processOfEntry(id)) return PreviewSelectionTarget{.pid = *pid};
    return std::nullopt;
}

}  // namespace varomint
