#pragma once

#include <QHash>
#include <QList>

#include <memory>

namespace quellarix {

class AppWindowState;
class DockBadgeStore;
class WindowRepository;

// The per-process window states the views read: the same object per pid until the process goes.
// A bump never makes a state: nobody reads one that was never asked for. Main thread.
class AppWindowStates {
public:
    AppWindowStates(std::shared_ptr<const WindowRepository> repository,
                    std::shared_ptr<const DockBadgeStore> badgeStore);
    AppWindowStates(const AppWindowStates&) = delete;
    AppWindowStates& operator=(const AppWindowStates&) = delete;
    ~AppWindowStates();

    // Made on the first request.
    std::shared_ptr<AppWindowState> stateFor(qint32 pid);
    // The pids that have a state, in no particular order.
    QList<qint32> pids() const;

    void bumpWindowVersion(qint32 pid);
    void bumpBadgeVersion(qint32 pid);
    // Every state's window version; an observer of a bump may ask for another pid's state.
    void bumpAllWindowVersions();
    // Drops the pid's state after a last bump of both versions, so views still holding it
    // re-read once and find nothing.
    void retire(qint32 pid);

private:
    const std::shared_ptr<const WindowRepository> repository_;
    const std::shared_ptr<const DockBadgeStore> badgeStore_;
    QHash<qint32, std::shared_ptr<AppWindowState>> states_;
};

}  // namespace quellarix
