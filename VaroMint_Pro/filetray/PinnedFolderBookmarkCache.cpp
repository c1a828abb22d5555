#include "VaroMint_Pro/filetray/PinnedFolderBookmarkCache.h"

namespace varomint {

std::optional<QUrl> PinnedFolderBookmarkCache::url(const QString& key) const {
    const std::scoped_lock lock(mutex_);
    const auto it = urls_.constFind(key);
    if (it == urls_.cend()) return std::nullopt;
    return *it;
}

void PinnedFolderBookmarkCache::store(const QString& key, const QUrl& url) {
    const std::scoped_lock lock(mutex_);
    urls_.insert(key, url);
}

int PinnedFolderBookmarkCache::count() const {
    const std::scoped_lock lock(mutex_);
    return int(urls_.size());
}

}  // namespace varomint
