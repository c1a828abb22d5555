#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <mutex>
#include <optional>

namespace varomint {

// Where each pinned folder's bookmark led, remembered while the cache lives so a bookmark is
// resolved once: keyed by "<id>|<path>|<hash of the bookmark bytes>", a failed resolution's
// fallback included. No count or cost limit and nothing removes entries. Thread-safe.
class PinnedFolderBookmarkCache {
public:
    static constexpr QLatin1StringView kName{"com.varomintpro.pinnedFolderBookmarks"};

    std::optional<QUrl> url(const QString& key) const;
    void store(const QString& key, const QUrl& url);
    int count() const;

private:
    mutable std::mutex mutex_;
    QHash<QString, QUrl> urls_;
};

}  // namespace varomint
