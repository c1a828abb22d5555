#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"

#include <memory>
#include <mutex>

namespace platform {
class Clock;
class Queue;
}  // namespace platform

namespace quellarix {

class WindowRepository;
class WindowTracker;

// While the tracker runs, drops the cached previews older than the store's preview cache
// duration, walking the cache once per that duration and no more often than every 30 seconds.
// The loop holds the tracker, which owns this, weakly; it ends with the tracker.
class PreviewPurgeLoop {
public:
    PreviewPurgeLoop(WindowTracker& tracker, const platform::Clock& clock, WindowRepository& repository,
                     platform::Queue& globalQueue);
    ~PreviewPurgeLoop();
    PreviewPurgeLoop(const PreviewPurgeLoop&) = delete;
    PreviewPurgeLoop& operator=(const PreviewPurgeLoop&) = delete;

    // Restarts the loop when it runs.
    void start();
    void stop();

private:
    static platform::Task<void> run(std::weak_ptr<WindowTracker> weak, PreviewPurgeLoop* self);

    WindowTracker& tracker_;
    const platform::Clock& clock_;
    WindowRepository& repository_;
    platform::Queue& globalQueue_;

    std::mutex taskMutex_;
    platform::TaskHandle<void> task_;
};

}  // namespace quellarix
