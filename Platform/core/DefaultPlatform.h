#pragma once

#include <memory>

namespace platform {

class Platform;

// The program's platform: the real clocks and executor, the real files and folders, defaults
// kept in files, and for every other area its real backend where there is one, else the
// simulated desktop on the built-in default scenario. Build it on the GUI thread, after the
// QApplication exists.
std::unique_ptr<Platform> makeDefaultPlatform();

}  // namespace platform
