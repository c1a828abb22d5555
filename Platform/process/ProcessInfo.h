#pragma once

#include "Platform/process/TaskInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

// This process and the others on the system. Thread-safe. Process identifiers are qint64 so
// they travel in a Value unchanged.
class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;
    virtual qint64 processIdentifier() const = 0;
    // Whether a process with that identifier exists (kill with signal 0; "not permitted" counts
    // as existing).
    virtual bool exists(qint64 pid) const = 0;
    // The executable of a process; none when it is gone or cannot be read.
    virtual std::optional<QString> executablePath(qint64 pid) const = 0;
    // The kernel's record of a process: its parent and when it started.
    struct ProcessRecord {
        qint64 parentPid = 0;
        qint64 startSeconds = 0;       // since 1970-01-01 UTC; 0 when unknown
        qint32 startMicroseconds = 0;
    };
    virtual std::optional<ProcessRecord> processRecord(qint64 pid) const = 0;
    // The process's processor times and resident memory; none when it is gone or unreadable.
    virtual std::optional<TaskInfo> taskInfo(qint64 pid) const = 0;
    // The raw argument area: a 32-bit little-endian argument count, the executable path ended
    // by NUL, NUL padding, then each argument ended by NUL. None when it cannot be read.
    virtual std::optional<QByteArray> argumentArea(qint64 pid) const = 0;
    // The resource coalition the process belongs to, 0 for none; none when unreadable.
    virtual std::optional<quint64> coalition(qint64 pid) const = 0;
    // Every process on the system.
    virtual QList<qint64> allPids() const = 0;
    // None when the variable is not set; an empty value is still a value.
    virtual std::optional<QString> environment(const QString& name) const = 0;
    // A text value by its sysctl name ("hw.model", "machdep.cpu.brand_string"); none when
    // unknown, unreadable or empty.
    virtual std::optional<QString> sysctlString(const QString& name) const = 0;
    // The running system's name ("Linux", "macOS") and its version text.
    virtual QString operatingSystemName() const = 0;
    virtual QString operatingSystemVersionString() const = 0;
    // Bytes.
    virtual quint64 physicalMemory() const = 0;
    virtual int processorCount() const = 0;
};

}  // namespace platform
