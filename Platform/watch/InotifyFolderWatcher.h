#pragma once

#include "Platform/watch/FolderWatcher.h"

namespace platform {

class Queue;

// Linux folder watches through inotify, one descriptor per watch, read on the main thread's
// event loop. A folder removed or renamed under a watch is reported like any other change; the
// kernel then drops the watch and no more events come.
class InotifyFolderWatcher final : public FolderWatcher {
public:
    explicit InotifyFolderWatcher(Queue& main);
    std::optional<Subscription> watchNode(const QString& path, Fn onEvent) override;
    // Watches every folder of the tree, adding folders made or moved into it as they appear.
    std::optional<Subscription> watchTree(const QString& path, Duration latency, Fn onEvent) override;

private:
    std::optional<Subscription> start(const QString& path, std::optional<Duration> latency, Fn onEvent);
    Queue& main_;
};

}  // namespace platform
