#pragma once

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

// Whether App Exposé can open on this desktop: through the system Dock, else through the window
// manager's overview. `done` runs once on the main thread, at once when the Dock runs. [main]
void probeAppExpose(platform::Platform& platform, std::function<void(bool available)> done);

}  // namespace varomint
