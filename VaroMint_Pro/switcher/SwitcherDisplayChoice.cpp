#include "VaroMint_Pro/switcher/SwitcherDisplayChoice.h"

#include <algorithm>

namespace varomint {

namespace {

// The focused preview's display, else the first preview's.
std::optional<std::uint32_t> lastActiveDisplay(const QList<SwitcherPreviewPlacement>& previews) {
    const auto focused = std::find_if(previews.cbegin(), previews.cend(),
                                      [](const SwitcherPreviewPlacement& p) { return p.isFocused; });
    if (focused != previews.cend() && focused->owningDisplay) return focused->owningDisplay;
    if (!previews.isEmpty()) return previews.front().owningDisplay;
    return std::nullopt;
}

template <typename Matches>
qsizetype indexOr(const QList<SwitcherDisplay>& displays, qsizetype fallback, Matches matches) {
    const auto it = std::find_if(displays.cbegin(), displays.cend(), matches);
    return it == displays.cend() ? fallback : qsizetype(it - displays.cbegin());
}

}  // namespace

qsizetype switcherDisplayIndex(PreviewPanelPlacementStrategy strategy, const QString& pinnedScreenIdentifier,
                               const QList<SwitcherPreviewPlacement>& previews,
                               const QList<SwitcherDisplay>& displays, qsizetype pointerDisplay) {
    switch (strategy) {
    case PreviewPanelPlacementStrategy::screenWithMouse:
        return pointerDisplay;
    case PreviewPanelPlacementStrategy::screenWithLastActiveWindow: {
        const std::optional<std::uint32_t> number = lastActiveDisplay(previews);
        if (!number) return pointerDisplay;
        return indexOr(displays, pointerDisplay,
                       [&](const SwitcherDisplay& d) { return d.screenNumber == *number; });
    }
    case PreviewPanelPlacementStrategy::pinnedToScreen:
        // An empty identifier names no display, even one whose identifier could not be made.
        if (pinnedScreenIdentifier.isEmpty()) return pointerDisplay;
        return indexOr(displays, pointerDisplay, [&](const SwitcherDisplay& d) {
            return d.stableIdentifier == pinnedScreenIdentifier;
        });
    }
    return pointerDisplay;
}

}  // namespace varomint
