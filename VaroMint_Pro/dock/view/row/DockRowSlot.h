#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"

#include <QString>

#include <optional>

namespace varomint {

enum class DockRowZone { leading, center, trailing };

// One tile place of the assembled row: what stands there, under which id, in which zone and
// magnification region, and how profile editing reaches it.
struct DockRowSlot {
    enum class Kind {
        profileButton,
        pinnedTile,  // an application, folder, file, link or group of the pinned list
        separator,
        spacer,
        widgetStack,
        handoff,
        runningApp,
        orphanedWindow,
    };

    Kind kind = Kind::pinnedTile;
    QString id;
    DockRowZone zone = DockRowZone::center;
    SlotRegion region = SlotRegion::content;
    // The pinned model (tiles, separators, spacers, pinned stacks), the running application,
    // the window or the stack the slot shows.
    std::optional<DockIconModel> model;
    std::optional<qsizetype> pinnedIndex;
    std::optional<qsizetype> runningOffset;
    // The frame capture profile editing reads; empty when the slot is not captured.
    QString captureFrameId;
    bool dragSource = false;
    // Keyboard navigation may open the tile's window previews.
    bool keyboardPreviewable = false;
    bool magnifies = true;
    double opacity = 1;
    // Icon places a pinned tile takes along the axis: a folder showing its first items inline
    // takes one for each.
    int span = 1;

    bool operator==(const DockRowSlot&) const = default;
};

}  // namespace varomint
