#pragma once

#include "Platform/x11/ApplicationIdentity.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

namespace platform::x11 {

// Which application each process with windows belongs to, so that a program run many times is
// one application. A process is named once, from the class of its first window; processes named
// by the same desktop entry, or without one running the same program with the same window
// class, make one application, known by the pid of the first of them for as long as any of them
// lives. Thread-safe.
class ApplicationGroups {
public:
    // Names a process from its pid and its window's WM_CLASS (DesktopEntries::identify).
    using Namer = std::function<ApplicationIdentity(qint32 pid, const QString& wmClass, const QString& wmInstance)>;

    explicit ApplicationGroups(Namer name);

    // The application of the process (0 for none); a new process is named from `wmClass` and
    // `wmInstance`. One that neither a class nor a desktop entry names stands alone, unremembered,
    // until a window with a class names it.
    qint32 applicationOf(qint32 pid, const QString& wmClass, const QString& wmInstance);
    // The identity of an application, as its first process was named.
    std::optional<ApplicationIdentity> identity(qint32 application) const;
    // The living processes of an application, in the order they came; empty when it is unknown.
    QList<qint32> processesOf(qint32 application) const;
    // Forgets an exited process; the application that ended with it, when it was its last process
    // (the pid itself for a process that stood alone).
    std::optional<qint32> forget(qint32 pid);

private:
    struct Group {
        qint32 application = 0;
        ApplicationIdentity identity;
        QList<qint32> processes;
    };

    // Processes named alike make one application.
    static QString keyOf(const ApplicationIdentity& identity, const QString& wmClass);

    const Namer name_;
    mutable std::mutex mutex_;
    QHash<QString, Group> groups_;        // by key
    QHash<qint32, QString> keyOfProcess_;  // pid → key
    QHash<qint32, QString> keyOfApplication_;
};

}  // namespace platform::x11
