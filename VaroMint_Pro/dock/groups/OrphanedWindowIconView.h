#pragma once

#include "Platform/exec/Task.h"
#include "VaroMint_Pro/dock/icons/DockTile.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/dockmodel/OrphanedWindowState.h"

#include <optional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

// The tile of a minimized window whose application has no tile of its own: the window's
// picture with its application's icon as a badge; a click restores the window and, when the
// dock's middle click quits or closes, a middle click closes it. [main]
class OrphanedWindowIconView {
public:
    // What the tile takes from the dock, besides the window.
    struct Dock {
        DockTileAppearance appearance;  // at the tile's size and edge
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        SlotRegion magnificationRegion = SlotRegion::content;
        IconGestureAction middleClickAction = IconGestureAction::none;
    };

    static constexpr double kInsetRatio = 0.075;

    // The light tile's fields for the window, but for its actions and picture.
    static DockTile::Fields fields(const OrphanedWindowState& state, const Dock& dock);
    static DockTile* create(const OrphanedWindowState& state, const Dock& dock, quellarix::Quellarix& facade,
                            platform::Queue& main, QWidget* parent = nullptr);

    static void restoreWindow(quellarix::Quellarix& facade, platform::Queue& main, const QString& id);
    // Nothing without a window number or for a window the facade does not track.
    static platform::Task<void> closeWindow(quellarix::Quellarix& facade, std::optional<quint32> windowID);
};

}  // namespace varomint
