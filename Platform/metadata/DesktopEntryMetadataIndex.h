#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/metadata/MetadataIndex.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <vector>

namespace platform {

class FolderWatcher;

// The installed applications of a Linux desktop: the XDG desktop entries ($XDG_DATA_HOME and
// $XDG_DATA_DIRS, "applications" folders, an earlier folder's entry shadowing a later one of the
// same id), each an item named in the user's locale, its path the entry's file and its bundle
// identifier the entry's id. Entries marked NoDisplay or Hidden, and those that are no
// application, are left out. The desktop has no other application folders, so these stand for
// any scopes asked for. The entries are read on the first search and again on the first one
// after a change in a watched folder.
class DesktopEntryMetadataIndex final : public MetadataIndex {
public:
    struct Options {
        QStringList folders;  // empty: the standard applications folders
        QString locale;       // empty: the user's message locale
    };

    // How long changes in the folders are gathered into one (an installation writes many files).
    static constexpr Duration kWatchLatency = std::chrono::seconds(1);

    DesktopEntryMetadataIndex(Options options, FolderWatcher& watcher);
    ~DesktopEntryMetadataIndex() override;

    std::shared_ptr<const MetadataCatalog> catalog(const QStringList& scopes) override;

    // The folders read, in precedence order.
    QStringList folders() const;

private:
    std::shared_ptr<const MetadataCatalog> load() const;

    const Options options_;
    std::vector<Subscription> watches_;
    std::shared_ptr<std::atomic<bool>> stale_ = std::make_shared<std::atomic<bool>>(true);
    std::mutex mutex_;
    std::shared_ptr<const MetadataCatalog> catalog_;
};

}  // namespace platform
