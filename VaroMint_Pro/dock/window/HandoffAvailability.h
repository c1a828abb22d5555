#pragma once

namespace platform {
class Platform;
}

namespace varomint {

// Whether this desktop has Handoff at all. Handoff activities are read off the system Dock, so a
// desktop without one has none, and the settings that place or show them mean nothing there.
bool isHandoffAvailable(platform::Platform& platform);

}  // namespace varomint
