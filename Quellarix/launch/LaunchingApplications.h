#pragma once

#include "Platform/exec/WorkItem.h"
#include "Platform/workspace/RunningApplication.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>

namespace platform {
class Queue;
}

namespace quellarix {

class WindowTracker;

// The applications between their will-launch notice and their first window, in order of
// arrival. One leaves 30 s after its notice, 3 s after its launch has finished, or at once when
// a window of it appears or it ends. Excluded applications and floating agents never launch
// here: the tracker only follows an agent's frames, so a store entry for it would never fill.
// Main thread.
class LaunchingApplications : public QObject {
    Q_OBJECT

public:
    static constexpr double kWillLaunchTimeout = 30.0;  // seconds from the will-launch notice
    static constexpr double kLaunchedTimeout = 3.0;     // seconds from the finished launch

    LaunchingApplications(platform::Queue& mainQueue, const WindowTracker& tracker);
    ~LaunchingApplications() override;

    const QList<platform::RunningApplicationRef>& applications() const { return applications_; }
    bool contains(const platform::RunningApplication& application) const;
    bool ignores(const platform::RunningApplication& application) const;

    // True when the application starts launching now; a second notice leaves the first one's
    // time-out standing.
    bool willLaunch(const platform::RunningApplicationRef& application);
    // False for an application this ignores; a launching one leaves 3 s from now.
    bool launched(const platform::RunningApplicationRef& application);
    // Its window appeared, or it ended.
    void remove(qint32 pid);

signals:
    void changed();

private:
    void scheduleTimeout(qint32 pid, double seconds);
    void cancelTimeout(qint32 pid);
    void setApplications(QList<platform::RunningApplicationRef> applications);

    platform::Queue& mainQueue_;
    const WindowTracker& tracker_;
    QList<platform::RunningApplicationRef> applications_;
    QHash<qint32, platform::WorkItem> timeouts_;
    // Held weakly by the time-outs.
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quellarix
