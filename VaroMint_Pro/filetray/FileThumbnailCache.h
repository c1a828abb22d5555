#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QUrl>

#include "Platform/core/Subscription.h"

#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace platform {
class Platform;
}

namespace varomint {

// Thumbnails of file contents made by the platform's thumbnailer, kept in memory while the cache
// lives: at most 256 images and 32 MiB of pixels (width × height × 4 each), the least recently
// used going first. Keyed by path and modification time, not size: the first thumbnail of one
// version of a file serves every size. Failures are not kept, so a later request tries again.
// Requests still unanswered end with the cache, which must go before its platform. Thread-safe;
// loads start on the main thread.
class FileThumbnailCache {
public:
    static constexpr int kCountLimit = 256;
    static constexpr qint64 kTotalCostLimit = 33'554'432;
    // The scale asked for when there is no main screen.
    static constexpr double kFallbackScale = 2.0;

    using Completion = std::function<void(std::optional<QImage>)>;

    explicit FileThumbnailCache(platform::Platform& platform);
    ~FileThumbnailCache();
    FileThumbnailCache(const FileThumbnailCache&) = delete;
    FileThumbnailCache& operator=(const FileThumbnailCache&) = delete;

    // "<path>|<seconds of the modification time since 2001-01-01 00:00 UTC>"; 0 when the time
    // cannot be read.
    QString cacheKey(const QUrl& url) const;
    static QString cacheKey(const QString& path, const std::optional<QDateTime>& modified);
    // Pixel bytes: width × height × 4.
    static qint64 cost(const QImage& image);

    // The cached image of the file's current version; never starts a generation.
    std::optional<QImage> cachedThumbnail(const QUrl& url);
    // Calls `completion` exactly once, always later and on the main queue, with the thumbnail of
    // a side of `size` points or nothing (a web link, a file the thumbnailer cannot render).
    void loadThumbnail(const QUrl& url, double size, Completion completion);

    // Stores `image` under `key`, evicting the least recently used over the limits.
    void insert(const QString& key, const QImage& image);
    // The image under `key`, which becomes the most recently used.
    std::optional<QImage> thumbnail(const QString& key);
    int count() const;
    qint64 totalCost() const;

private:
    struct Entry {
        QImage image;
        qint64 cost = 0;
        std::list<QString>::iterator place;
    };
    void evictOverLimits();

    platform::Platform& platform_;
    mutable std::mutex mutex_;
    std::list<QString> order_;  // least recently used first
    QHash<QString, Entry> entries_;
    qint64 totalCost_ = 0;
    std::uint64_t lastRequestId_ = 0;
    std::unordered_map<std::uint64_t, platform::Subscription> pending_;
};

}  // namespace varomint
