#pragma once

#include "Platform/core/Value.h"

#include <QLatin1StringView>
#include <QStringView>

#include <array>

namespace platform::sim {

// The arguments fault points match on (FaultRule::where).
inline constexpr QLatin1StringView kFaultArgumentPath{"path"};
inline constexpr QLatin1StringView kFaultArgumentDestination{"destination"};
inline constexpr QLatin1StringView kFaultArgumentPid{"pid"};
inline constexpr QLatin1StringView kFaultArgumentAttribute{"attribute"};
inline constexpr QLatin1StringView kFaultArgumentAction{"action"};
inline constexpr QLatin1StringView kFaultArgumentNotification{"notification"};
inline constexpr QLatin1StringView kFaultArgumentName{"name"};
inline constexpr QLatin1StringView kFaultArgumentClass{"class"};
inline constexpr QLatin1StringView kFaultArgumentSelector{"selector"};

// A fault point: a call of the simulated platform where a test can inject a failure, a delay
// or a hang. Every point takes fail() (its own plain failure), delay() and hang(); some also
// take missing() or respond(Value).
struct FaultPoint {
    QLatin1StringView name;
    std::array<QLatin1StringView, 2> arguments;  // unused slots are empty
    // The type of the value fail(Value) takes; absent when the point takes none.
    Value::Type failValue = Value::Type::absent;
    // Whether fail(Error) is taken; the error is then what the call reports.
    bool failsWithError = false;
    // What fail(Value) means, for messages.
    QLatin1StringView failValueMeaning;
    bool takesMissing = false;
    // respond(Value): the call answers the given value (of any type) instead of its own.
    bool takesRespond = false;
};

// Files. fail(): no permission (257 when reading, 513 when writing); fail(code): a Cocoa file
// error with that code; fail(Error): that error. exists and isDirectory fail as "nothing there".
inline constexpr QLatin1StringView kFsExists{"fs.exists"};
inline constexpr QLatin1StringView kFsIsDirectory{"fs.isDirectory"};
inline constexpr QLatin1StringView kFsList{"fs.list"};
inline constexpr QLatin1StringView kFsDirectoryEntryCount{"fs.directoryEntryCount"};
inline constexpr QLatin1StringView kFsCreateDirectory{"fs.createDirectory"};
inline constexpr QLatin1StringView kFsRemove{"fs.remove"};
inline constexpr QLatin1StringView kFsMove{"fs.move"};
inline constexpr QLatin1StringView kFsCopy{"fs.copy"};
inline constexpr QLatin1StringView kFsRead{"fs.read"};
inline constexpr QLatin1StringView kFsCreateFile{"fs.createFile"};
inline constexpr QLatin1StringView kFsWriteAtomically{"fs.writeAtomically"};
inline constexpr QLatin1StringView kFsOpenForAppend{"fs.openForAppend"};
inline constexpr QLatin1StringView kFsAppend{"fs.append"};  // each write to an opened append file
inline constexpr QLatin1StringView kFsCreateSymbolicLink{"fs.createSymbolicLink"};
inline constexpr QLatin1StringView kFsDestinationOfSymbolicLink{"fs.destinationOfSymbolicLink"};
inline constexpr QLatin1StringView kFsResolvedPath{"fs.resolvedPath"};
inline constexpr QLatin1StringView kFsAttributes{"fs.attributes"};
inline constexpr QLatin1StringView kFsSetPermissions{"fs.setPermissions"};
// Also respond(integer): the volume has that many bytes free.
inline constexpr QLatin1StringView kFsAvailableSpace{"fs.availableSpace"};

// Programs. fail(): the program does not launch. A hung run is killed at its time limit.
inline constexpr QLatin1StringView kProcessesRun{"processes.run"};
inline constexpr QLatin1StringView kProcessesLaunchDetached{"processes.launchDetached"};

// Accessibility. fail(): -25200 (failure); fail(code): that AXError code. copyAttributeValue
// also takes respond(Value): the attribute reads as that value (bool, number or string).
inline constexpr QLatin1StringView kAxCopyAttributeValue{"ax.copyAttributeValue"};
inline constexpr QLatin1StringView kAxSetAttributeValue{"ax.setAttributeValue"};
inline constexpr QLatin1StringView kAxPerformAction{"ax.performAction"};
inline constexpr QLatin1StringView kAxGetWindow{"ax.getWindow"};
inline constexpr QLatin1StringView kAxCreateObserver{"ax.createObserver"};
inline constexpr QLatin1StringView kAxAddNotification{"ax.addNotification"};

// Window server. fail(): the call answers nothing (absent, no images). copyWindowInfo and
// copySpacesForWindows also take respond(Value): the raw answer.
inline constexpr QLatin1StringView kWindowServerCopyWindowInfo{"windowServer.copyWindowInfo"};
inline constexpr QLatin1StringView kWindowServerCopySpacesForWindows{"windowServer.copySpacesForWindows"};
inline constexpr QLatin1StringView kWindowServerHwCaptureWindowList{"windowServer.hwCaptureWindowList"};

// SkyLight. open fail(): the framework does not open; symbol missing(): that entry point is
// not there; spaceCreate fail(): SLSSpaceCreate answers 0.
inline constexpr QLatin1StringView kSkylightOpen{"skylight.open"};
inline constexpr QLatin1StringView kSkylightSymbol{"skylight.symbol"};
inline constexpr QLatin1StringView kSkylightSpaceCreate{"skylight.spaceCreate"};
inline constexpr QLatin1StringView kSkylightBridgedClass{"skylight.bridgedClass"};
inline constexpr QLatin1StringView kSkylightBridgedMethod{"skylight.bridgedMethod"};
inline constexpr QLatin1StringView kSkylightBridgedPerform{"skylight.bridgedPerform"};

// ScreenCaptureKit. fail(): not permitted; fail(Error): that error; hang(): never answers.
inline constexpr QLatin1StringView kShareableContentGet{"shareableContent.get"};

// Input. fail(): the system refuses to create the event tap.
inline constexpr QLatin1StringView kInputCreateTap{"input.createTap"};
// fail(): another client holds the keyboard, so it cannot be held.
inline constexpr QLatin1StringView kInputHoldKeyboard{"input.holdKeyboard"};

// Workspace. fail(): the application cannot be started with the files.
inline constexpr QLatin1StringView kWorkspaceOpenURLs{"workspace.openURLs"};
// fail(): no application takes the address.
inline constexpr QLatin1StringView kWorkspaceOpenURL{"workspace.openURL"};
// fail(): no file manager shows the items.
inline constexpr QLatin1StringView kWorkspaceRevealFiles{"workspace.revealFiles"};

namespace detail {
inline constexpr QLatin1StringView kCocoaCode{"a Cocoa file error code"};
constexpr FaultPoint fileReadPoint(QLatin1StringView name) {
    return {name, {kFaultArgumentPath, {}}, Value::Type::integer, true, kCocoaCode};
}
constexpr FaultPoint respondingFileReadPoint(QLatin1StringView name) {
    return {name, {kFaultArgumentPath, {}}, Value::Type::integer, true, kCocoaCode, false, true};
}
constexpr FaultPoint fileWritePoint(QLatin1StringView name, QLatin1StringView second = {}) {
    return {name, {kFaultArgumentPath, second}, Value::Type::integer, true, kCocoaCode};
}
constexpr FaultPoint plainPoint(QLatin1StringView name) {
    return {name, {kFaultArgumentPath, {}}, Value::Type::absent, false, {}};
}
inline constexpr QLatin1StringView kAXErrorCode{"an AXError code"};
constexpr FaultPoint axPoint(QLatin1StringView name, QLatin1StringView second = {}, bool responds = false) {
    return {name, {kFaultArgumentPid, second}, Value::Type::integer, false, kAXErrorCode, false, responds};
}
constexpr FaultPoint argumentFreePoint(QLatin1StringView name, bool responds = false) {
    return {name, {}, Value::Type::absent, false, {}, false, responds};
}
}  // namespace detail

inline constexpr std::array kFaultPoints{
    detail::plainPoint(kFsExists),
    detail::plainPoint(kFsIsDirectory),
    detail::fileReadPoint(kFsList),
    detail::fileReadPoint(kFsDirectoryEntryCount),
    detail::fileWritePoint(kFsCreateDirectory),
    detail::fileWritePoint(kFsRemove),
    detail::fileWritePoint(kFsMove, kFaultArgumentDestination),
    detail::fileWritePoint(kFsCopy, kFaultArgumentDestination),
    detail::fileReadPoint(kFsRead),
    detail::fileWritePoint(kFsCreateFile),
    detail::fileWritePoint(kFsWriteAtomically),
    detail::fileWritePoint(kFsOpenForAppend),
    detail::fileWritePoint(kFsAppend),
    detail::fileWritePoint(kFsCreateSymbolicLink),
    detail::fileReadPoint(kFsDestinationOfSymbolicLink),
    detail::fileReadPoint(kFsResolvedPath),
    detail::fileReadPoint(kFsAttributes),
    detail::fileWritePoint(kFsSetPermissions),
    detail::respondingFileReadPoint(kFsAvailableSpace),
    detail::plainPoint(kProcessesRun),
    detail::plainPoint(kProcessesLaunchDetached),
    detail::axPoint(kAxCopyAttributeValue, kFaultArgumentAttribute, true),
    detail::axPoint(kAxSetAttributeValue, kFaultArgumentAttribute),
    detail::axPoint(kAxPerformAction, kFaultArgumentAction),
    detail::axPoint(kAxGetWindow),
    detail::axPoint(kAxCreateObserver),
    detail::axPoint(kAxAddNotification, kFaultArgumentNotification),
    detail::argumentFreePoint(kWindowServerCopyWindowInfo, true),
    detail::argumentFreePoint(kWindowServerCopySpacesForWindows, true),
    detail::argumentFreePoint(kWindowServerHwCaptureWindowList),
    FaultPoint{kSkylightOpen, {kFaultArgumentPath, {}}, Value::Type::absent, false, {}},
    FaultPoint{kSkylightSymbol, {kFaultArgumentName, {}}, Value::Type::absent, false, {}, true},
    detail::argumentFreePoint(kSkylightSpaceCreate),
    FaultPoint{kSkylightBridgedClass, {kFaultArgumentClass, kFaultArgumentSelector}, Value::Type::absent, false, {}, true},
    FaultPoint{kSkylightBridgedMethod, {kFaultArgumentClass, kFaultArgumentSelector}, Value::Type::absent, false, {}, true},
    FaultPoint{kSkylightBridgedPerform, {kFaultArgumentClass, {}}, Value::Type::absent, false, {}},
    FaultPoint{kShareableContentGet, {}, Value::Type::absent, true, {}},
    detail::argumentFreePoint(kInputCreateTap),
    detail::argumentFreePoint(kInputHoldKeyboard),
    detail::argumentFreePoint(kWorkspaceOpenURLs),
    detail::argumentFreePoint(kWorkspaceOpenURL),
    detail::argumentFreePoint(kWorkspaceRevealFiles),
};

// The point of that name, or null.
const FaultPoint* findFaultPoint(QStringView name);

}  // namespace platform::sim
