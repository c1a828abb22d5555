#include "VaroMint_Pro/dock/motion/scroll/DockScrollMetrics.h"

#include <algorithm>

namespace varomint {

double DockScrollMetrics::clampedOffset() const {
    return isScrollable() && offset > 0 ? std::min(maximumOffset(), offset) : 0;
}

bool DockScrollMetrics::isAtLeadingEdge() const {
    return isScrollable() && (offset <= 0 || std::min(maximumOffset(), offset) <= 0.5);
}

bool DockScrollMetrics::isAtTrailingEdge() const {
    return isScrollable() && !isAtLeadingEdge() && maximumOffset() - std::min(maximumOffset(), offset) <= 0.5;
}

bool DockScrollMetrics::isPinnedAtSameEdge(const DockScrollMetrics& first, const DockScrollMetrics& second) {
    return (first.isAtLeadingEdge() && second.isAtLeadingEdge()) ||
           (first.isAtTrailingEdge() && second.isAtTrailingEdge());
}

}  // namespace varomint
