#pragma once

#include <QtGlobal>

namespace varomint {

// Brings back windows that were taken off every desktop space (the window stash). Failures are
// written to the debug log and never reach the caller.
class ActiveWindowHider {
public:
    ActiveWindowHider() = delete;

    // Moves one window back to the current desktop space; "[WindowHider] restore failed" with
    // the window id and the error when that fails.
    static void restoreWindow(quint32 windowID);
    // Every window of the process that is on no desktop space goes back to the current space.
    static void restoreStashedWindows(qint32 pid);
};

}  // namespace varomint
