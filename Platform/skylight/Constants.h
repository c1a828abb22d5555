#pragma once

#include <QLatin1StringView>
#include <QtGlobal>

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

// Connection notifications: a window joined or left a space (the window id a LE uint32 at
// byte 8 of the data), a Mission Control transition began, the Dock's Exposé state changed.
inline constexpr quint32 kSLSWindowAddedToSpaceNotification = 1325;
inline constexpr quint32 kSLSWindowRemovedFromSpaceNotification = 1326;
inline constexpr quint32 kSLSExposeTransitionBeganNotification = 1327;
inline constexpr quint32 kSLSDockExposeStateChangedNotification = 1508;
inline constexpr int kSLSNotificationWindowOffset = 8;

// Bridged operation classes, their initializers and methods.
inline constexpr QLatin1StringView kSLSBridgedMoveWindowsToManagedSpaceOperation{"SLSBridgedMoveWindowsToManagedSpaceOperation"};
inline constexpr QLatin1StringView kSLSBridgedSpaceCreateOperation{"SLSBridgedSpaceCreateOperation"};
inline constexpr QLatin1StringView kSLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation{
    "SLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation"};
inline constexpr QLatin1StringView kSLSBridgedSpaceDestroyOperation{"SLSBridgedSpaceDestroyOperation"};
inline constexpr QLatin1StringView kSLSBridgedSpaceSetAbsoluteLevelOperation{"SLSBridgedSpaceSetAbsoluteLevelOperation"};
inline constexpr QLatin1StringView kInitWithWindowsSpaceID{"initWithWindows:spaceID:"};
inline constexpr QLatin1StringView kInitWithOptionsValues{"initWithOptions:values:"};
inline constexpr QLatin1StringView kInitWithSpaceIDWindowsOptions{"initWithSpaceID:windows:options:"};
inline constexpr QLatin1StringView kInitWithSpaceID{"initWithSpaceID:"};
inline constexpr QLatin1StringView kInitWithSpaceIDLevel{"initWithSpaceID:level:"};
inline constexpr QLatin1StringView kPerformWithWMBridgeDelegate{"performWithWMBridgeDelegate"};
inline constexpr QLatin1StringView kBridgedSpaceIDSelector{"spaceID"};

// The size of an event record posted with SLPSPostEventRecordTo.
inline constexpr int kSLPSEventRecordSize = 256;

}  // namespace platform
