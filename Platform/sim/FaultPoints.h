#pragma once

#include "Platform/core/Value.h"

#include <QLatin1StringView>
#include <QStringView>

#include <array>

namespace platform::sim {

// The arguments fault points match on (FaultRule::where).
inline constexpr QLatin1StringView kFaultArgumentPath{"path"};
inline constexpr QLatin1StringView kFaultArgumentDestination{"destination"};

// A fault point: a call of the simulated platform where a test can inject a failure, a delay
// or a hang. Every point takes fail() (its own plain failure), delay() and hang().
struct FaultPoint {
    QLatin1StringView name;
    std::array<QLatin1StringView, 2> arguments;  // unused slots are empty
    // The type of the value fail(Value) takes; absent when the point takes none.
    Value::Type failValue = Value::Type::absent;
    // Whether fail(Error) is taken; the error is then what the call reports.
    bool failsWithError = false;
    // What fail(Value) means, for messages.
    QLatin1StringView failValueMeaning;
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
inline constexpr QLatin1StringView kFsAttributes{"fs.attributes"};
inline constexpr QLatin1StringView kFsSetPermissions{"fs.setPermissions"};

// Programs. fail(): the program does not launch. A hung run is killed at its time limit.
inline constexpr QLatin1StringView kProcessesRun{"processes.run"};
inline constexpr QLatin1StringView kProcessesLaunchDetached{"processes.launchDetached"};

namespace detail {
inline constexpr QLatin1StringView kCocoaCode{"a Cocoa file error code"};
constexpr FaultPoint fileReadPoint(QLatin1StringView name) {
    return {name, {kFaultArgumentPath, {}}, Value::Type::integer, true, kCocoaCode};
}
constexpr FaultPoint fileWritePoint(QLatin1StringView name, QLatin1StringView second = {}) {
    return {name, {kFaultArgumentPath, second}, Value::Type::integer, true, kCocoaCode};
}
constexpr FaultPoint plainPoint(QLatin1StringView name) {
    return {name, {kFaultArgumentPath, {}}, Value::Type::absent, false, {}};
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
    detail::fileReadPoint(kFsAttributes),
    detail::fileWritePoint(kFsSetPermissions),
    detail::plainPoint(kProcessesRun),
    detail::plainPoint(kProcessesLaunchDetached),
};

// The point of that name, or null.
const FaultPoint* findFaultPoint(QStringView name);

}  // namespace platform::sim
