#pragma once

#include <QLatin1StringView>

#include <chrono>

namespace platform {

// sysctl names that are answered.
inline constexpr QLatin1StringView kSysctlHardwareModel{"hw.model"};
inline constexpr QLatin1StringView kSysctlCPUBrandString{"machdep.cpu.brand_string"};

// Set in the environment of a process that hosts a test bundle.
inline constexpr QLatin1StringView kXCTestConfigurationFilePath{"XCTestConfigurationFilePath"};

// How long run() lets a program take unless told otherwise.
inline constexpr std::chrono::seconds kDefaultRunTimeout{10};

}  // namespace platform

namespace platform {

// The one script "/bin/sh -c" is given: wait half a second, then open the bundle named by the
// first positional parameter. The path is passed as that parameter, never as part of the text.
inline constexpr QLatin1StringView kRelaunchScript{"/bin/sleep 0.5 && /usr/bin/open \"$1\""};
// The shell's $0 while it runs the relaunch script.
inline constexpr QLatin1StringView kRelaunchShellName{"varomint-relaunch"};

}  // namespace platform
