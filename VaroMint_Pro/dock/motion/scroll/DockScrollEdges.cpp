#include "VaroMint_Pro/dock/motion/scroll/DockScrollEdges.h"

#include "VaroMint_Pro/dock/motion/scroll/DockScrollMetrics.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// Short distances as they are, longer ones in steps of 32 points.
double roundedRemaining(double distance) {
    return distance < 16 ? distance : std::ceil(distance / 32) * 32;
}

double overscrollSteps(double pulled) { return pulled >= 1 ? std::ceil(pulled / 4) * 4 : 0; }

}  // namespace

DockScrollEdges DockScrollEdges::resolve(const DockScrollMetrics& m, const DockScrollEdges& previous) {
    if (!m.isScrollable()) return {};
    const double content = std::max(m.contentExtent, 0.0);
    const double leading = std::clamp(m.visibleLeading, 0.0, content);
    const double trailing = content - std::clamp(m.visibleTrailing, 0.0, content);
    DockScrollEdges e;
    e.canScrollLeading = leading > (previous.canScrollLeading ? 0.5 : 2.0);
    e.canScrollTrailing = trailing > (previous.canScrollTrailing ? 0.5 : 2.0);
    e.leadingRemaining = e.canScrollLeading ? roundedRemaining(leading) : 0;
    e.trailingRemaining = e.canScrollTrailing ? roundedRemaining(trailing) : 0;
    e.leadingOverscroll = overscrollSteps(-m.offset);
    e.trailingOverscroll = overscrollSteps(m.offset - m.maximumOffset());
    return e;
}

}  // namespace varomint
