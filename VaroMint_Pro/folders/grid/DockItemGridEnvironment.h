#pragma once

#include <optional>

namespace varomint {

class DockItemIconMemo;
class DockProfileManager;
class PanelCoordinator;
class PendingDraggedFile;

// What the panel hosting a dock item grid gives its cells: its content height limit, the panel
// a cell drag marks as dragging a file (always given for cells that drag), and the dock
// window's pending dragged file (none when absent).
struct DockItemGridEnvironment {
    std::optional<double> panelMaxContentHeight;
    PanelCoordinator* panel = nullptr;
    PendingDraggedFile* pendingDraggedFile = nullptr;
    // Whose custom icon version the cells' icons follow.
    const DockProfileManager* profiles = nullptr;
    // Where the cells' icons are kept once drawn; none keeps each in its own cell.
    DockItemIconMemo* iconMemo = nullptr;
};

}  // namespace varomint
