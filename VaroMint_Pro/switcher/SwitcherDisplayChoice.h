#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewPanelPlacementStrategy.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace varomint {

// A connected display, as the switcher's placement compares it.
struct SwitcherDisplay {
    QString stableIdentifier;
    std::uint32_t screenNumber = 0;  // the "NSScreenNumber" of the screen's device description
};

// What placement needs of one preview of the session, in list order.
struct SwitcherPreviewPlacement {
    bool isFocused = false;
    std::optional<std::uint32_t> owningDisplay;
};

// The index in `displays` of the display that shows the switcher's panel; every case that
// finds no display falls back to `pointerDisplay`, the display under the pointer.
qsizetype switcherDisplayIndex(PreviewPanelPlacementStrategy strategy, const QString& pinnedScreenIdentifier,
                               const QList<SwitcherPreviewPlacement>& previews,
                               const QList<SwitcherDisplay>& displays, qsizetype pointerDisplay);

}  // namespace varomint
