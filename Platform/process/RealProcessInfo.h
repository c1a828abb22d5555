#pragma once

#include "Platform/process/ProcessInfo.h"

#include <atomic>

namespace platform {

// This Linux system: /proc, /sys and sysconf. The two roots can point elsewhere for tests.
class RealProcessInfo : public ProcessInfo {
public:
    explicit RealProcessInfo(QString procRoot = QStringLiteral("/proc"), QString sysRoot = QStringLiteral("/sys"));

    qint64 processIdentifier() const override;
    bool exists(qint64 pid) const override;
    std::optional<QString> executablePath(qint64 pid) const override;
    std::optional<QString> environment(const QString& name) const override;
    // "hw.model": the DMI product name, else the device-tree model;
    // "machdep.cpu.brand_string": the first "model name" of cpuinfo.
    std::optional<QString> sysctlString(const QString& name) const override;
    QString operatingSystemName() const override;
    QString operatingSystemVersionString() const override;
    quint64 physicalMemory() const override;
    int processorCount() const override;
    // From /proc/<pid>/stat (parent, start in clock ticks after boot) and /proc/stat (boot time).
    // The boot time is read once: a process's start tells it from a later one with its pid, so it
    // must not move when the wall clock is set, which shifts the boot time /proc/stat reports.
    std::optional<ProcessRecord> processRecord(qint64 pid) const override;
    // Times from /proc/<pid>/stat (clock ticks), the resident pages from /proc/<pid>/statm; the
    // start time is the stat file's, in clock ticks after boot.
    std::optional<TaskInfo> taskInfo(qint64 pid) const override;
    // /proc/<pid>/cmdline laid out as the argument area: count, executable, arguments.
    std::optional<QByteArray> argumentArea(qint64 pid) const override;
    // Linux has no resource coalitions: 0 for every live process.
    std::optional<quint64> coalition(qint64 pid) const override;
    QList<qint64> allPids() const override;

private:
    std::optional<QString> hardwareModel() const;
    std::optional<QString> cpuBrand() const;
    std::optional<qint64> bootSeconds() const;

    QString procRoot_;
    QString sysRoot_;
    // Seconds since the epoch; none read yet while negative.
    mutable std::atomic<qint64> bootSeconds_{-1};
};

}  // namespace platform
