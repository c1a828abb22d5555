#pragma once

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

// The drop action of every AirDrop target: reads the drag's URLs at once as the fallback,
// loads the dropped items (web links too) and hands the URLs that have a scheme to the file
// tray's sharing. Accepts the drop at once (true); the sharing happens later on the main
// thread. Changes no tray state.
bool shareDroppedItems(platform::Platform& platform, const QMimeData* drop);

}  // namespace varomint
