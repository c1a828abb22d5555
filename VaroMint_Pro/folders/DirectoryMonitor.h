#pragma once

#include "Platform/exec/AsyncStream.h"

#include <QString>

#include <memory>

namespace platform {
class FolderWatcher;
}

namespace varomint {

// Shared folder watches handed out as streams of change events. One platform watch runs per
// watch key however many streams share it; it stops when the last stream ends. Streams are
// unbounded and end by themselves only when the watch cannot start. Thread-safe.
class DirectoryMonitor {
public:
    struct Change {
        bool operator==(const Change&) const = default;
    };
    using Stream = platform::AsyncStream<Change>;

    explicit DirectoryMonitor(platform::FolderWatcher& watcher);
    ~DirectoryMonitor();
    DirectoryMonitor(const DirectoryMonitor&) = delete;
    DirectoryMonitor& operator=(const DirectoryMonitor&) = delete;

    // Changes to the direct entries of `path` and to the folder itself.
    Stream vnodeStream(const QString& path);
    // Changes anywhere under `path`, grouped by the platform within `latencySeconds`.
    Stream fsEventStream(const QString& path, double latencySeconds);

    // "kq:" + path, or "fse:" + the latency's shortest decimal text + ":" + path; the path is
    // taken exactly as given.
    static QString vnodeKey(const QString& path);
    static QString fsEventKey(const QString& path, double latencySeconds);

private:
    struct Watchers;
    std::shared_ptr<Watchers> watchers_;
    platform::FolderWatcher& watcher_;
};

}  // namespace varomint
