#include "VaroMint_Pro/dock/icons/PreviewSelectionTarget.h"

#include "Quellarix/model/WindowNumber.h"

#include <limits>

namespace varomint {

std::optional<PreviewSelectionTarget> PreviewSelectionTarget::fromPreviewId(qint64 id) {
    if (const std::optional<quint32> window = quellarix::windowNumber(id)) return PreviewSelectionTarget{.windowID = *window};
    // Compared before negating: the negation of the smallest id does not exist.
    if (id < 0 && id >= -qint64(std::numeric_limits<qint32>::max())) return PreviewSelectionTarget{.pid = qint32(-id)};
    return std::nullopt;
}

}  // namespace varomint
