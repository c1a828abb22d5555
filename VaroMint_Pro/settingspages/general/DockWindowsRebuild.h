#pragma once

namespace varomint {

class AppActions;

// Rebuilds every dock window from the current settings, with its debug-log line; does nothing
// without the application actions or while the dock is not running.
void rebuildDockWindows(AppActions* appActions);

}  // namespace varomint
