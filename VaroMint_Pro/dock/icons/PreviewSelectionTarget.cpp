#include "VaroMint_Pro/dock/icons/PreviewSelectionTarget.h"

#include <limits>

namespace varomint {

std::optional<PreviewSelectionTarget> PreviewSelectionTarget::fromPreviewId(qint64 id) {
    if (id > 0 && id <= std::numeric_limits<quint32>::max()) return PreviewSelectionTarget{.windowID = quint32(id)};
    // Compared before negating: the negation of the smallest id does not exist.
    if (id < 0 && id >= -qint64(std::numeric_limits<qint32>::max())) return PreviewSelectionTarget{.pid = qint32(-id)};
    return std::nullopt;
}

}  // namespace varomint
