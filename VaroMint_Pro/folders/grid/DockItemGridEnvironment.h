#pragma once

#include <optional>

namespace varomint {

class DockProfileManager;
class PanelCoordinator;
class PendingDraggedFile;

// What the panel hosting a dock item grid gives its cells: its content height limit, the panel
// a cell drag marks as dragging a file, and the dock window's pending dragged file. Absent
// pieces fall back to the shared panel and to no pending file.
struct DockItemGridEnvironment {
    std::optional<double> panelMaxContentHeight;
    PanelCoordinator* panel = nullptr;
    PendingDraggedFile* pendingDraggedFile = nullptr;
    // Whose custom icon version the cells' icons follow.
    const DockProfileManager* profiles = nullptr;
};

}  // namespace varomint
