#pragma once

#include "Platform/workspace/RunningApplication.h"

namespace varomint {

// Opens another window of a running application: the desktop's own way where it has one (the
// application's new-window command, else a new start of it), else the application is brought
// forward and sent the standard new-window keys.
class ApplicationNewWindow {
public:
    // Command-N.
    static constexpr quint16 kKeyCode = 45;
    static constexpr quint64 kCommandFlag = 0x100000;

    // False when neither way could be taken.
    static bool open(const platform::RunningApplicationRef& app);
};

}  // namespace varomint
