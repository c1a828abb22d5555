#include "Platform/x11/ApplicationGroups.h"

#include <QStringList>

namespace platform::x11 {

ApplicationGroups::ApplicationGroups(Namer name) : name_(std::move(name)) {}

QString ApplicationGroups::keyOf(const ApplicationIdentity& identity, const QString& wmClass) {
    if (!identity.desktopFile.isEmpty()) return QStringLiteral("entry\n") + identity.desktopFile;
    // Without an entry the program alone would join every program one interpreter runs.
    return QStringList{QStringLiteral("program"), identity.executable, wmClass, identity.bundleIdentifier}.join(u'\n');
}

qint32 ApplicationGroups::applicationOf(qint32 pid, const QString& wmClass, const QString& wmInstance) {
    if (pid <= 0) return 0;
    {
        std::lock_guard lock(mutex_);
        if (const auto it = keyOfProcess_.constFind(pid); it != keyOfProcess_.cend()) return groups_.value(*it).application;
    }
    ApplicationIdentity identity = name_(pid, wmClass, wmInstance);
    if (wmClass.isEmpty() && identity.desktopFile.isEmpty()) return pid;
    const QString key = keyOf(identity, wmClass);
    std::lock_guard lock(mutex_);
    if (const auto it = keyOfProcess_.constFind(pid); it != keyOfProcess_.cend()) return groups_.value(*it).application;
    Group& group = groups_[key];
    if (group.processes.isEmpty()) {
        group.application = pid;
        group.identity = std::move(identity);
        keyOfApplication_.insert(pid, key);
    }
    group.processes.append(pid);
    keyOfProcess_.insert(pid, key);
    return group.application;
}

std::optional<ApplicationIdentity> ApplicationGroups::identity(qint32 application) const {
    std::lock_guard lock(mutex_);
    const auto it = keyOfApplication_.constFind(application);
    if (it == keyOfApplication_.cend()) return std::nullopt;
    return groups_.value(*it).identity;
}

QList<qint32> ApplicationGroups::processesOf(qint32 application) const {
    std::lock_guard lock(mutex_);
    const auto it = keyOfApplication_.constFind(application);
    if (it == keyOfApplication_.cend()) return {};
    return groups_.value(*it).processes;
}

std::optional<qint32> ApplicationGroups::forget(qint32 pid) {
    std::lock_guard lock(mutex_);
    const auto it = keyOfProcess_.constFind(pid);
    if (it == keyOfProcess_.cend()) return pid;
    const QString key = *it;
    keyOfProcess_.erase(it);
    Group& group = groups_[key];
    group.processes.removeAll(pid);
    if (!group.processes.isEmpty()) return std::nullopt;
    const qint32 application = group.application;
    keyOfApplication_.remove(application);
    groups_.remove(key);
    return application;
}

}  // namespace platform::x11
