#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace varomint {

// Whether glance shows a panel for `windowCount` windows left after filtering: never for none,
// and not for a single window while single-window applications are ignored.
bool glanceShowsPanel(qsizetype windowCount, bool ignoreSingleWindowApps);

// The glance cycle key's settings as read when a key-down reaches the panel.
struct GlanceCycleKey {
    bool enabled = true;
    std::uint16_t keyCode = 0;
};

// The index a key-down moves the glance selection to, or nothing when the event is not the
// cycle key pressed with Command (then the panel leaves it alone). Shift steps backwards.
std::optional<qsizetype> glanceCycledIndex(GlanceCycleKey cycleKey, std::uint16_t keyCode, bool commandHeld,
                                           bool shiftHeld, qsizetype current, qsizetype windowCount);

}  // namespace varomint
