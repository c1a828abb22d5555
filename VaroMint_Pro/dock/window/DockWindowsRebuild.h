#pragma once

namespace varomint {

class ScreenCoordinator;

// Rebuilds every dock window from the settings just written, with its debug-log line; does
// nothing while the dock is not running (no coordinator).
void rebuildDockWindows(ScreenCoordinator* coordinator);

}  // namespace varomint
