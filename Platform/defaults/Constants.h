#pragma once

#include <QLatin1StringView>

#include <chrono>

namespace platform {

// A file domain is written this long (of uptime) after its last change.
inline constexpr std::chrono::milliseconds kDefaultsWriteDelay{500};
// A domain's file is "<folder>/<domain name>.plist".
inline constexpr QLatin1StringView kDefaultsFileExtension{".plist"};
// An unreadable domain file is moved to "<file>.corrupt" (then "<file>.corrupt-2", ...) before
// the domain's first write replaces it.
inline constexpr QLatin1StringView kDefaultsCorruptSuffix{".corrupt"};
inline constexpr int kDefaultsCorruptNameAttempts = 100;

}  // namespace platform
