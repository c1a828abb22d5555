#include "VaroMint_Pro/previews/GlancePanelRules.h"

namespace varomint {

namespace {
constexpr qsizetype kFewestWindowsWhenIgnoringSingles = 2;
}

bool glanceShowsPanel(qsizetype windowCount, bool ignoreSingleWindowApps) {
    if (windowCount <= 0) return false;
    return !ignoreSingleWindowApps || windowCount >= kFewestWindowsWhenIgnoringSingles;
}

std::optional<qsizetype> glanceCycledIndex(GlanceCycleKey cycleKey, std::uint16_t keyCode, bool commandHeld,
                                           bool shiftHeld, qsizetype current, qsizetype windowCount) {
    if (!cycleKey.enabled || !commandHeld || keyCode != cycleKey.keyCode) return std::nullopt;
    // Nothing to step through; the key is still glance's.
    if (windowCount <= 0) return current;
    const qsizetype from = ((current % windowCount) + windowCount) % windowCount;
    return shiftHeld ? (from + windowCount - 1) % windowCount : (from + 1) % windowCount;
}

}  // namespace varomint
