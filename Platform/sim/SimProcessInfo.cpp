#include "Platform/sim/SimProcessInfo.h"

#include "Platform/sim/Desktop.h"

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

void SimProcessInfo::follow(Desktop& desktop, std::function<QString(qint64 pid)> executableOf) {
    following_ = desktop.subscribe([this, executableOf = std::move(executableOf)](const DesktopEvent& event) {
        if (event.kind == DesktopEvent::Kind::applicationWillLaunch) setProcess(event.pid, executableOf(event.pid));
        else if (event.kind == DesktopEvent::Kind::applicationTerminated) setProcess(event.pid, std::nullopt);
    });
}

void SimProcessInfo::setProcess(qint64 pid, const std::optional<QString>& executablePath) {
    std::lock_guard lock(mutex_);
    setOrRemove(values_.processes, pid, executablePath);
}

}  // namespace platform::sim
