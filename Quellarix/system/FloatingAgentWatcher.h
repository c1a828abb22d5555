#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/system/AgentWindowsEvent.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {
class Platform;
class Queue;
class RunningApplication;
}  // namespace platform

namespace quellarix {

// The two system agents counted by bundle identifier although they are not regular
// applications ("com.apple.screencaptureui", "com.apple.PIPAgent").
const QSet<QString>& defaultFloatingAgentBundleIDs();

// Follows the windows of floating agents through accessibility and publishes, per agent, the
// current list of its window frames. Frames are read on `axQueue` and published from there;
// unwatch publishes on the caller's thread. watch and unwatch may be called from any thread.
// Owned through a shared_ptr: queued reads hold it weakly.
class FloatingAgentWatcher : public std::enable_shared_from_this<FloatingAgentWatcher> {
public:
    using Callback = std::function<void(const AgentWindowsEvent&)>;

    static std::shared_ptr<FloatingAgentWatcher> create(platform::Queue& axQueue);
    static std::shared_ptr<FloatingAgentWatcher> create(platform::Queue& axQueue, platform::Platform& platform);
    ~FloatingAgentWatcher();
    FloatingAgentWatcher(const FloatingAgentWatcher&) = delete;
    FloatingAgentWatcher& operator=(const FloatingAgentWatcher&) = delete;

    // Starts watching the application's pid and reads its frames once; nothing when it is
    // watched already or no accessibility observer can be attached to it.
    void watch(const platform::RunningApplication& application);
    // Stops watching the pid and publishes an empty frame list for it; nothing when unwatched.
    void unwatch(qint32 pid);
    bool isWatching(qint32 pid) const;

    // Receives every event on the thread that sends it.
    platform::Subscription subscribe(Callback callback);

private:
    struct Entry;

    FloatingAgentWatcher(platform::Queue& axQueue, platform::Platform& platform);
    void scheduleFrameRefresh(qint32 pid);
    void refreshFrames(qint32 pid);

    platform::Platform& platform_;
    platform::Queue& axQueue_;
    platform::Subscribers<AgentWindowsEvent> subject_;
    mutable std::mutex watchersMutex_;
    std::map<qint32, std::unique_ptr<Entry>> watchers_;
};

}  // namespace quellarix
