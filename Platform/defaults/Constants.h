#pragma once

#include <QLatin1StringView>

#include <chrono>

namespace platform {

// A file domain is written this long (of uptime) after its last change.
inline constexpr std::chrono::milliseconds kDefaultsWriteDelay{500};
// ... and at most this long after the first change that is not on disk yet.
inline constexpr std::chrono::milliseconds kDefaultsLongestWriteDelay{2000};
// A domain's file is "<folder>/<domain name>.plist".
inline constexpr QLatin1StringView kDefaultsFileExtension{".plist"};
// An unreadable domain file is moved to "<file>.corrupt" (then "<file>.corrupt-2", ...) before
// the domain's first write replaces it.
inline constexpr QLatin1StringView kDefaultsCorruptSuffix{".corrupt"};
inline constexpr int kDefaultsCorruptNameAttempts = 100;
// Where a failed write is told in the system log.
inline constexpr QLatin1StringView kDefaultsLogSubsystem{"com.varomintpro.platform"};
inline constexpr QLatin1StringView kDefaultsLogCategory{"defaults"};

}  // namespace platform
