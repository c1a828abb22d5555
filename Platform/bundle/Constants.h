#pragma once

#include <QLatin1StringView>

namespace platform {

// Info dictionary keys.
inline constexpr QLatin1StringView kCFBundleIdentifierKey{"CFBundleIdentifier"};
inline constexpr QLatin1StringView kCFBundleNameKey{"CFBundleName"};
inline constexpr QLatin1StringView kCFBundleDisplayNameKey{"CFBundleDisplayName"};
inline constexpr QLatin1StringView kCFBundleExecutableKey{"CFBundleExecutable"};
inline constexpr QLatin1StringView kCFBundleShortVersionStringKey{"CFBundleShortVersionString"};
inline constexpr QLatin1StringView kCFBundleVersionKey{"CFBundleVersion"};

// The main bundle's info dictionary, configured at build time into the platform's resources.
inline constexpr QLatin1StringView kMainBundleInfoResource{":/bundle/Info.plist"};
// Where a bundle directory keeps its info dictionary.
inline constexpr QLatin1StringView kBundleInfoPlistPath{"Contents/Info.plist"};

}  // namespace platform
