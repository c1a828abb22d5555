#pragma once

#include "Platform/process/ProcessInfo.h"

#include <QHash>

#include <mutex>

namespace platform {

// The process table as it was first read: each process's executable, record, arguments and
// coalition, and the list of processes, are asked of `table` once and then answered from what
// it said, absence included. For one pass of rules that look at the same processes many times;
// a process that starts, ends or changes meanwhile is seen by the next snapshot. The rest
// (processor times, environment, the machine) is asked of `table` each time.
class ProcessTableSnapshot : public ProcessInfo {
public:
    explicit ProcessTableSnapshot(const ProcessInfo& table) : table_(table) {}

    qint64 processIdentifier() const override { return table_.processIdentifier(); }
    bool exists(qint64 pid) const override;
    std::optional<QString> executablePath(qint64 pid) const override;
    std::optional<ProcessRecord> processRecord(qint64 pid) const override;
    std::optional<TaskInfo> taskInfo(qint64 pid) const override { return table_.taskInfo(pid); }
    std::optional<QByteArray> argumentArea(qint64 pid) const override;
    std::optional<quint64> coalition(qint64 pid) const override;
    QList<qint64> allPids() const override;
    std::optional<QString> environment(const QString& name) const override { return table_.environment(name); }
    std::optional<QString> sysctlString(const QString& name) const override { return table_.sysctlString(name); }
    QString operatingSystemName() const override { return table_.operatingSystemName(); }
    QString operatingSystemVersionString() const override { return table_.operatingSystemVersionString(); }
    quint64 physicalMemory() const override { return table_.physicalMemory(); }
    int processorCount() const override { return table_.processorCount(); }

private:
    // What the table said of `pid` for one question, asked on the first call only. The table is
    // asked outside the lock, so a slow read holds up no other thread's answers.
    template <typename Answer, typename Ask>
    Answer remembered(QHash<qint64, Answer>& answers, qint64 pid, Ask ask) const;

    const ProcessInfo& table_;
    mutable std::mutex mutex_;
    mutable QHash<qint64, bool> exists_;
    mutable QHash<qint64, std::optional<QString>> executables_;
    mutable QHash<qint64, std::optional<ProcessRecord>> records_;
    mutable QHash<qint64, std::optional<QByteArray>> arguments_;
    mutable QHash<qint64, std::optional<quint64>> coalitions_;
    mutable std::optional<QList<qint64>> pids_;
};

}  // namespace platform
