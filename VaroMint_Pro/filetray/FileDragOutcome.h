#pragma once

#include <Qt>

namespace varomint {

// How a drag of a footer zone file out of its tile ended, as the drag source learns it.
struct FileDragOutcome {
    Qt::DropAction action = Qt::IgnoreAction;  // IgnoreAction: nothing took the drop
    bool landedOnTray = false;                 // a file tray of this program took the item over
};

}  // namespace varomint
