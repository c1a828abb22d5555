#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/process/ProcessInfo.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <functional>
#include <mutex>

namespace platform::sim {

// The process information of the simulated desktop: our own process and the others, the
// environment, the sysctl values and the machine, as the scenario gives them.
class Desktop;

class SimProcessInfo : public ProcessInfo {
public:
    // What the process table knows of a process beyond its executable.
    struct Process {
        qint64 parentPid = 1;
        std::optional<QDateTime> start;  // none: the record reads with a start of 0
        QStringList arguments;           // the program path first
        quint64 coalition = 0;
        bool operator==(const Process&) const = default;
    };

    struct Values {
        qint64 pid = 0;
        QString executablePath;
        QHash<QString, QString> environment;
        QHash<QString, QString> sysctl;
        QString operatingSystemName = QStringLiteral("macOS");  // the simulated desktop is a Mac
        QString operatingSystemVersion;
        quint64 physicalMemory = 0;
        int processorCount = 1;
        // The other processes, pid to executable path.
        QHash<qint64, QString> processes;
        // Parents, start times, arguments and coalitions, for the processes that have them.
        QHash<qint64, Process> details;
        // Processor times and resident memory, for the processes that have them.
        QHash<qint64, TaskInfo> taskInfo;
    };

    explicit SimProcessInfo(Values values);

    qint64 processIdentifier() const override;
    bool exists(qint64 pid) const override;
    std::optional<QString> executablePath(qint64 pid) const override;
    std::optional<QString> environment(const QString& name) const override;
    std::optional<QString> sysctlString(const QString& name) const override;
    QString operatingSystemName() const override;
    QString operatingSystemVersionString() const override;
    quint64 physicalMemory() const override;
    int processorCount() const override;
    std::optional<ProcessRecord> processRecord(qint64 pid) const override;
    // What setTaskInfo gave; none for a process without it or one that is gone.
    std::optional<TaskInfo> taskInfo(qint64 pid) const override;
    std::optional<QByteArray> argumentArea(qint64 pid) const override;
    std::optional<quint64> coalition(qint64 pid) const override;
    QList<qint64> allPids() const override;

    // None removes the entry.
    void setEnvironment(const QString& name, const std::optional<QString>& value);
    void setSysctlString(const QString& name, const std::optional<QString>& value);
    void setProcess(qint64 pid, const std::optional<QString>& executablePath);
    // A process with its executable and details (a helper, a launcher); none removes it.
    void setProcess(qint64 pid, const QString& executablePath, const Process& details);
    void setProcessDetails(qint64 pid, const std::optional<Process>& details);
    // The counters of a process, as a test drives them; none removes them.
    void setTaskInfo(qint64 pid, const std::optional<TaskInfo>& info);
    // How often a process's record has been read, for tests that count the table's reads.
    int recordReads(qint64 pid) const;

    // From now on the process table follows the desktop's launches and terminations;
    // `executableOf` gives a launched pid's executable path.
    // `detailsOf`, when given, its parent, start and arguments.
    void follow(Desktop& desktop, std::function<QString(qint64 pid)> executableOf,
                std::function<Process(qint64 pid)> detailsOf = {});

private:
    mutable std::mutex mutex_;
    Values values_;
    mutable QHash<qint64, int> recordReads_;
    Subscription following_;
};

}  // namespace platform::sim
