#include "Platform/sim/SimProcessInfo.h"

#include "Platform/sim/Desktop.h"

#include <algorithm>

namespace platform::sim {

namespace {

template <typename K>
void setOrRemove(QHash<K, QString>& table, const K& key, const std::optional<QString>& value) {
    if (value)
        table.insert(key, *value);
    else
        table.remove(key);
}

template <typename K>
std::optional<QString> lookup(const QHash<K, QString>& table, const K& key) {
    if (const auto it = table.constFind(key); it != table.constEnd()) return *it;
    return std::nullopt;
}

}  // namespace

SimProcessInfo::SimProcessInfo(Values values) : values_(std::move(values)) {}

qint64 SimProcessInfo::processIdentifier() const {
    std::lock_guard lock(mutex_);
    return values_.pid;
}

bool SimProcessInfo::exists(qint64 pid) const {
    std::lock_guard lock(mutex_);
    return pid > 0 && (pid == values_.pid || values_.processes.contains(pid));
}

std::optional<ProcessInfo::ProcessRecord> SimProcessInfo::processRecord(qint64 pid) const {
    std::lock_guard lock(mutex_);
    ++recordReads_[pid];
    if (pid <= 0 || (pid != values_.pid && !values_.processes.contains(pid))) return std::nullopt;
    const Process details = values_.details.value(pid);
    ProcessRecord record;
    record.parentPid = details.parentPid;
    if (details.start) {
        const qint64 ms = details.start->toMSecsSinceEpoch();
        record.startSeconds = ms / 1000;
        record.startMicroseconds = qint32((ms % 1000) * 1000);
    }
    return record;
}

std::optional<TaskInfo> SimProcessInfo::taskInfo(qint64 pid) const {
    std::lock_guard lock(mutex_);
    if (pid <= 0 || (pid != values_.pid && !values_.processes.contains(pid))) return std::nullopt;
    if (const auto it = values_.taskInfo.constFind(pid); it != values_.taskInfo.constEnd()) return *it;
    return std::nullopt;
}

void SimProcessInfo::setTaskInfo(qint64 pid, const std::optional<TaskInfo>& info) {
    std::lock_guard lock(mutex_);
    if (info)
        values_.taskInfo.insert(pid, *info);
    else
        values_.taskInfo.remove(pid);
}

std::optional<QByteArray> SimProcessInfo::argumentArea(qint64 pid) const {
    std::lock_guard lock(mutex_);
    if (pid <= 0 || (pid != values_.pid && !values_.processes.contains(pid))) return std::nullopt;
    const QStringList arguments = values_.details.value(pid).arguments;
    const QString executable = pid == values_.pid ? values_.executablePath : values_.processes.value(pid);
    const qint32 count = qint32(arguments.size());
    QByteArray area(reinterpret_cast<const char*>(&count), sizeof count);
    area += executable.toUtf8();
    area += QByteArray(3, '\0');  // the terminator and padding, as the kernel lays it out
    for (const QString& argument : arguments) area += argument.toUtf8() + '\0';
    return area;
}

std::optional<quint64> SimProcessInfo::coalition(qint64 pid) const {
    std::lock_guard lock(mutex_);
    if (pid <= 0 || (pid != values_.pid && !values_.processes.contains(pid))) return std::nullopt;
    return values_.details.value(pid).coalition;
}

QList<qint64> SimProcessInfo::allPids() const {
    std::lock_guard lock(mutex_);
    QList<qint64> pids = values_.processes.keys();
    if (values_.pid > 0) pids.push_back(values_.pid);
    std::sort(pids.begin(), pids.end());
    return pids;
}

std::optional<QString> SimProcessInfo::executablePath(qint64 pid) const {
    std::lock_guard lock(mutex_);
    if (pid > 0 && pid == values_.pid) return values_.executablePath;
    return lookup(values_.processes, pid);
}

std::optional<QString> SimProcessInfo::environment(const QString& name) const {
    std::lock_guard lock(mutex_);
    return lookup(values_.environment, name);
}

std::optional<QString> SimProcessInfo::sysctlString(const QString& name) const {
    std::lock_guard lock(mutex_);
    auto value = lookup(values_.sysctl, name);
    if (value && value->isEmpty()) return std::nullopt;
    return value;
}

QString SimProcessInfo::operatingSystemName() const {
    std::lock_guard lock(mutex_);
    return values_.operatingSystemName;
}

QString SimProcessInfo::operatingSystemVersionString() const {
    std::lock_guard lock(mutex_);
    return values_.operatingSystemVersion;
}

quint64 SimProcessInfo::physicalMemory() const {
    std::lock_guard lock(mutex_);
    return values_.physicalMemory;
}

int SimProcessInfo::processorCount() const {
    std::lock_guard lock(mutex_);
    return values_.processorCount;
}

void SimProcessInfo::setEnvironment(const QString& name, const std::optional<QString>& value) {
    std::lock_guard lock(mutex_);
    setOrRemove(values_.environment, name, value);
}

void SimProcessInfo::setSysctlString(const QString& name, const std::optional<QString>& value) {
    std::lock_guard lock(mutex_);
    setOrRemove(values_.sysctl, name, value);
}

void SimProcessInfo::follow(Desktop& desktop, std::function<QString(qint64 pid)> executableOf,
                            std::function<Process(qint64 pid)> detailsOf) {
    following_ = desktop.subscribe([this, executableOf = std::move(executableOf),
                                    detailsOf = std::move(detailsOf)](const DesktopEvent& event) {
        if (event.kind == DesktopEvent::Kind::applicationWillLaunch) {
            if (detailsOf)
                setProcess(event.pid, executableOf(event.pid), detailsOf(event.pid));
            else
                setProcess(event.pid, executableOf(event.pid));
        } else if (event.kind == DesktopEvent::Kind::applicationTerminated) {
            setProcess(event.pid, std::nullopt);
        }
    });
}

void SimProcessInfo::setProcess(qint64 pid, const std::optional<QString>& executablePath) {
    std::lock_guard lock(mutex_);
    setOrRemove(values_.processes, pid, executablePath);
    if (!executablePath) {
        values_.details.remove(pid);
        values_.taskInfo.remove(pid);
    }
}

void SimProcessInfo::setProcess(qint64 pid, const QString& executablePath, const Process& details) {
    std::lock_guard lock(mutex_);
    values_.processes.insert(pid, executablePath);
    values_.details.insert(pid, details);
}

void SimProcessInfo::setProcessDetails(qint64 pid, const std::optional<Process>& details) {
    std::lock_guard lock(mutex_);
    if (details)
        values_.details.insert(pid, *details);
    else
        values_.details.remove(pid);
}

int SimProcessInfo::recordReads(qint64 pid) const {
    std::lock_guard lock(mutex_);
    return recordReads_.value(pid);
}

}  // namespace platform::sim
