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
