#pragma once

#include <QLatin1StringView>

namespace platform {

// The system's script tool, which the program table serves in-process.
inline constexpr QLatin1StringView kScriptToolPath{"/usr/bin/osascript"};

// The System Events statements the login session carries out.
inline constexpr QLatin1StringView kLockScreenScript{
    R"(tell application "System Events" to keystroke "q" using {command down, control down})"};
inline constexpr QLatin1StringView kRestartScript{R"(tell application "System Events" to restart)"};
inline constexpr QLatin1StringView kShutDownScript{R"(tell application "System Events" to shut down)"};

}  // namespace platform
