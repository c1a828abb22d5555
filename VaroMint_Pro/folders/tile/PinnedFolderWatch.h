#pragma once

#include "VaroMint_Pro/folders/FolderAccessState.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Bundles;
class Executor;
class FileSystem;
}  // namespace platform

namespace varomint {

class DirectoryMonitor;

// Keeps a pinned folder's items and access state current while it lives: one scan at once, on
// a utility queue, then one rescan 0.3 s after the first change of every burst; changes that
// arrive while a rescan is pending or running cause none. A failed scan keeps the last items.
// A folder that cannot be watched keeps the result of its first scan. Main thread.
class PinnedFolderWatch {
public:
    static constexpr double kRescanDelaySeconds = 0.3;

    struct Services {
        platform::Executor& executor;
        const platform::FileSystem& files;
        const platform::Bundles& bundles;
        DirectoryMonitor& monitor;
    };

    // `changed` runs on the main queue after every applied scan.
    PinnedFolderWatch(Services services, QString path, std::function<void()> changed);
    ~PinnedFolderWatch();
    PinnedFolderWatch(const PinnedFolderWatch&) = delete;
    PinnedFolderWatch& operator=(const PinnedFolderWatch&) = delete;

    const QString& path() const;
    // None until a scan has listed the folder.
    const std::optional<QList<DockItem>>& folderContents() const;
    FolderAccessState folderAccessState() const;
    // How many scans have been applied, the first included.
    int scanCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace varomint
