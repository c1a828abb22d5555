#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"

#include <algorithm>
#include <cmath>

namespace varomint {

std::optional<MagnificationLayerReflection> dockIconReflection(bool reflectiveShelf, double iconSize) {
    if (!reflectiveShelf) return std::nullopt;
    const double gap = std::max(2.0, std::round(0.05 * iconSize));
    return MagnificationLayerReflection{0.45, gap, std::round(0.35 * iconSize) + 6 + gap};
}

double dockIconReflectionDepth(bool reflectiveShelf, double iconSize) {
    const std::optional<MagnificationLayerReflection> shelf = dockIconReflection(reflectiveShelf, iconSize);
    return shelf ? shelf->floor : 0;
}

}  // namespace varomint
