#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <vector>

namespace platform {
class Platform;
}

namespace quellarix {

class LaunchingApplications;
class WindowRepository;

// The applications the window store knows: the regular ones with a store entry, ascending pid,
// and the pids whose windows the store tracks. A refresh reads the store's entries again only
// when they changed, unless an entry's process was alive but not yet listed by the workspace,
// or its policy may still turn regular: then the next refresh looks it up again. Main thread.
class TrackedApplications : public QObject {
    Q_OBJECT

public:
    TrackedApplications(platform::Platform& platform, const WindowRepository& repository,
                        const LaunchingApplications& launching);

    const QList<platform::RunningApplicationRef>& applications() const { return applications_; }
    QList<qint32> pids() const;
    const QSet<qint32>& windowedPIDs() const { return windowedPIDs_; }

    void refresh();
    void refreshWindowedPIDs();
    // The process has gone: out of the list, and the next refresh reads the store afresh.
    void remove(qint32 pid);

signals:
    void applicationsChanged();
    void windowedPIDsChanged();

private:
    void setApplications(QList<platform::RunningApplicationRef> applications);

    platform::Platform& platform_;
    const WindowRepository& repository_;
    const LaunchingApplications& launching_;
    QList<platform::RunningApplicationRef> applications_;
    QSet<qint32> windowedPIDs_;
    // The store's entries at the last complete refresh; empty to read them again.
    std::vector<qint32> lastEntryPIDs_;
};

}  // namespace quellarix
