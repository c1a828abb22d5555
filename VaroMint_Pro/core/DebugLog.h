#pragma once

#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"

#include <QAnyStringView>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DebugLogCore;

// The program's debug log: tagged lines, written while "debugModeEnabled" is on, to
// "VaroMintPro-Debug.log" in the user's private temporary folder. Formatting, buffering and
// every file operation run on the serial queue "DebugLogger"; callers only enqueue.
//
// main() (or a test) creates one, installs it and starts its observation; debugLog() then
// writes to it. The file is touched only once the session begins, when the launch knows it is
// the running instance. It never outlives its platform.
class DebugLog {
public:
    explicit DebugLog(platform::Platform& platform = platform::Platform::current());
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // Makes this the log that debugLog() writes to, replacing any other; the destructor undoes it.
    void install();
    void uninstall();
    // The installed log, or null. [main]
    static DebugLog* installed();

    // Starts following the setting that turns logging on: `observeEnabled` calls back with its
    // current value first, then with each change, until the subscription it returns is
    // cancelled. Call once, before anything is logged.
    using EnabledObserver = std::function<platform::Subscription(std::function<void(bool)>)>;
    void startObservation(const EnabledObserver& observeEnabled);
    // Starts this launch's file: the last session's becomes the rotated copy, the header goes
    // first, then the lines logged so far. Until then nothing reaches any file. Call once.
    void beginSession();

    // Writes what is pending and forces the file to disk; waits for the log's queue. Never on
    // that queue itself.
    void flushAndSync();
    // Flushes as above; the file's path when it exists. Waits for the log's queue.
    std::optional<QString> prepareExport();

    platform::Platform& platform() const;

private:
    std::shared_ptr<DebugLogCore> core_;
    platform::Subscription observation_;
};

namespace detail {
// On while an installed log is on; written only by DebugLog.
extern std::atomic<bool> debugLogEnabled;
void writeDebugLog(QAnyStringView tag, std::optional<QAnyStringView> message);
}  // namespace detail

// The one logging function of the program: "[<time>] <tag>" and " - <message>" when a message
// is given. Costs a flag test while logging is off or no log is installed. Any thread.
inline void debugLog(QAnyStringView tag, std::optional<QAnyStringView> message = std::nullopt) {
    if (detail::debugLogEnabled.load(std::memory_order_relaxed)) detail::writeDebugLog(tag, message);
}

// UTF-16 literals: Qt measures a char16_t array when it is viewed, so view them only when
// the line is written; a disabled call stays a flag test.
template <std::size_t N>
inline void debugLog(const char16_t (&tag)[N]) {
    if (detail::debugLogEnabled.load(std::memory_order_relaxed)) detail::writeDebugLog(QAnyStringView(tag), std::nullopt);
}
template <std::size_t N, std::size_t M>
inline void debugLog(const char16_t (&tag)[N], const char16_t (&message)[M]) {
    if (detail::debugLogEnabled.load(std::memory_order_relaxed))
        detail::writeDebugLog(QAnyStringView(tag), QAnyStringView(message));
}
template <std::size_t N>
inline void debugLog(const char16_t (&tag)[N], std::optional<QAnyStringView> message) {
    if (detail::debugLogEnabled.load(std::memory_order_relaxed)) detail::writeDebugLog(QAnyStringView(tag), message);
}

// The handler of the window-tracking library's log lines: logs "[Quellarix:<level>] <message>"
// with the detail as message.
void forwardLibraryLogLine(const QString& level, const QString& message, const std::optional<QString>& detail);

}  // namespace varomint
