#pragma once

#include <QLatin1StringView>

namespace platform {

inline constexpr QLatin1StringView kSkyLightFrameworkPath{"/System/Library/PrivateFrameworks/SkyLight.framework/SkyLight"};

// Entry points, as looked up by name.
inline constexpr QLatin1StringView kSLPSSetFrontProcessWithOptions{"_SLPSSetFrontProcessWithOptions"};
inline constexpr QLatin1StringView kSLPSPostEventRecordTo{"SLPSPostEventRecordTo"};
inline constexpr QLatin1StringView kSLSSpaceCreate{"SLSSpaceCreate"};
inline constexpr QLatin1StringView kSLSSpaceSetAbsoluteLevel{"SLSSpaceSetAbsoluteLevel"};
inline constexpr QLatin1StringView kSLSShowSpaces{"SLSShowSpaces"};
inline constexpr QLatin1StringView kSLSCopyWindowsWithOptionsAndTags{"SLSCopyWindowsWithOptionsAndTags"};
inline constexpr QLatin1StringView kSLSSpaceAddWindowsAndRemoveFromSpaces{"SLSSpaceAddWindowsAndRemoveFromSpaces"};
inline constexpr QLatin1StringView kSLSCopyManagedDisplaySpaces{"SLSCopyManagedDisplaySpaces"};
inline constexpr QLatin1StringView kSLSRegisterConnectionNotifyProc{"SLSRegisterConnectionNotifyProc"};
inline constexpr QLatin1StringView kSLSRemoveConnectionNotifyProc{"SLSRemoveConnectionNotifyProc"};

// Keys of the managed-display answer.
inline constexpr QLatin1StringView kSLSDisplayIdentifierKey{"Display Identifier"};
inline constexpr QLatin1StringView kSLSCurrentSpaceKey{"Current Space"};
inline constexpr QLatin1StringView kSLSSpacesKey{"Spaces"};
inline constexpr QLatin1StringView kSLSManagedSpaceIDKey{"ManagedSpaceID"};
inline constexpr QLatin1StringView kSLSSpaceID64Key{"id64"};
inline constexpr QLatin1StringView kSLSSpaceUUIDKey{"uuid"};
inline constexpr QLatin1StringView kSLSSpaceTypeKey{"type"};

// The size of an event record posted with SLPSPostEventRecordTo.
inline constexpr int kSLPSEventRecordSize = 256;

}  // namespace platform
