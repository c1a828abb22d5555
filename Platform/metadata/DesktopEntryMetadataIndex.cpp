#include "Platform/metadata/DesktopEntryMetadataIndex.h"

#include "Platform/ui/Constants.h"
#include "Platform/watch/FolderWatcher.h"
#include "Platform/x11/DesktopEntries.h"

#include <QStandardPaths>

namespace platform {

DesktopEntryMetadataIndex::DesktopEntryMetadataIndex(Options options, FolderWatcher& watcher)
    : options_(std::move(options)) {
    // A folder that does not exist yet cannot be watched; its entries are read once it is found
    // on a change of another folder, or at the next start.
    for (const QString& folder : folders()) {
        std::weak_ptr<std::atomic<bool>> stale = stale_;
        if (auto watch = watcher.watchTree(folder, kWatchLatency, [stale] {
                if (const auto flag = stale.lock()) flag->store(true);
            }))
            watches_.push_back(std::move(*watch));
    }
}

DesktopEntryMetadataIndex::~DesktopEntryMetadataIndex() {
    for (Subscription& watch : watches_) watch.cancel();
}

QStringList DesktopEntryMetadataIndex::folders() const {
    return options_.folders.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
                                      : options_.folders;
}

std::shared_ptr<const MetadataCatalog> DesktopEntryMetadataIndex::catalog(const QStringList&) {
    std::lock_guard lock(mutex_);
    // Cleared before the read, so that a change during it is read next time.
    if (stale_->exchange(false) || !catalog_) catalog_ = load();
    return catalog_;
}

std::shared_ptr<const MetadataCatalog> DesktopEntryMetadataIndex::load() const {
    const QString locale = options_.locale.isEmpty() ? x11::DesktopEntries::messagesLocale() : options_.locale;
    x11::DesktopEntries entries(folders());
    QList<MetadataItem> items;
    for (const x11::DesktopEntries::Entry& entry : entries.entries()) {
        if (entry.noDisplay) continue;
        items.append({Value(entry.localizedName(locale)), Value(entry.path), Value(entry.id),
                      Value(QString(kUTTypeApplicationBundle))});
    }
    return std::make_shared<const MetadataCatalog>(std::move(items));
}

}  // namespace platform
