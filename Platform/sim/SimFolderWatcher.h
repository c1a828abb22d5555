#pragma once

#include "Platform/watch/FolderWatcher.h"

#include <memory>

namespace platform {
class FileSystem;
class Queue;
}  // namespace platform

namespace platform::sim {

// Folder watches a test drives: a watch starts only on an existing folder, and touch() stands
// for a change on disk. Events are posted to the main queue; tree watches group them on its clock.
class SimFolderWatcher final : public FolderWatcher {
public:
    SimFolderWatcher(Queue& main, const FileSystem& files);
    ~SimFolderWatcher() override;

    std::optional<Subscription> watchNode(const QString& path, Fn onEvent) override;
    std::optional<Subscription> watchTree(const QString& path, Duration latency, Fn onEvent) override;

    // A change at `path`: node watches of it and of its folder fire, and tree watches above it.
    void touch(const QString& path);
    // The watches running on exactly `path`.
    int activeWatches(const QString& path) const;
    int activeWatches() const;

private:
    struct State;
    std::optional<Subscription> start(const QString& path, std::optional<Duration> latency, Fn onEvent);
    std::shared_ptr<State> state_;
};

}  // namespace platform::sim
