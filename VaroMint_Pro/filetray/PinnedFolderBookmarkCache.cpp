#include "VaroMint_Pro/filetray/PinnedFolderBookmarkCache.h"

#include "Platform/core/Platform.h"

namespace varomint {

PinnedFolderBookmarkCache& PinnedFolderBookmarkCache::shared() {
    static PinnedFolderBookmarkCache cache;
    // What it holds was resolved on one platform's files.
    const std::uint64_t current = platform::Platform::current().id();
    const std::scoped_lock lock(cache.mutex_);
    if (cache.platformId_ != current) {
        cache.urls_.clear();
        cache.platformId_ = current;
    }
    return cache;
}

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
