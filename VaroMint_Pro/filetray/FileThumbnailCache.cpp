#include "VaroMint_Pro/filetray/FileThumbnailCache.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/LocalFileUrl.h"
#include "Platform/files/NativePath.h"
#include "Platform/screens/Screens.h"
#include "Platform/thumbnails/Thumbnailer.h"

#include <QTimeZone>

#include <cmath>

namespace varomint {

namespace {

// Foundation's reference date.
const QDateTime& referenceDate() {
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

}  // namespace

FileThumbnailCache::FileThumbnailCache(platform::Platform& platform) : platform_(platform) {}

FileThumbnailCache::~FileThumbnailCache() {
    // The requests still held end outside the lock, since ending one may run its source's code.
    std::unordered_map<std::uint64_t, platform::Subscription> ended;
    const std::scoped_lock lock(mutex_);
    ended.swap(pending_);
}

QString FileThumbnailCache::cacheKey(const QString& path, const std::optional<QDateTime>& modified) {
    // Milliseconds are all a QDateTime holds, and enough to tell two versions apart.
    const qint64 ms = modified && modified->isValid() ? referenceDate().msecsTo(*modified) : 0;
    return path + u'|' + QString::number(double(ms) / 1000.0, 'f', 3);
}

QString FileThumbnailCache::cacheKey(const QUrl& url) const {
    const QString path = url.isLocalFile() ? platform::filePathOfUrl(url) : url.path();
    std::optional<QDateTime> modified;
    if (url.isLocalFile())
        if (const platform::Result<platform::FileAttributes> attributes =
                platform_.fileSystem().attributes(path))
            modified = attributes->modified;
    return cacheKey(path, modified);
}

qint64 FileThumbnailCache::cost(const QImage& image) { return qint64(image.width()) * image.height() * 4; }

std::optional<QImage> FileThumbnailCache::thumbnail(const QString& key) {
    const std::scoped_lock lock(mutex_);
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    order_.splice(order_.end(), order_, it->place);
    return it->image;
}

std::optional<QImage> FileThumbnailCache::cachedThumbnail(const QUrl& url) { return thumbnail(cacheKey(url)); }

void FileThumbnailCache::insert(const QString& key, const QImage& image) {
    const std::scoped_lock lock(mutex_);
    if (const auto it = entries_.find(key); it != entries_.end()) {
        totalCost_ -= it->cost;
        order_.erase(it->place);
        entries_.erase(it);
    }
    order_.push_back(key);
    const qint64 imageCost = cost(image);
    entries_.insert(key, Entry{image, imageCost, std::prev(order_.end())});
    totalCost_ += imageCost;
    evictOverLimits();
}

void FileThumbnailCache::evictOverLimits() {
    while (!order_.empty() && (entries_.size() > kCountLimit || totalCost_ > kTotalCostLimit)) {
        const auto it = entries_.find(order_.front());
        totalCost_ -= it->cost;
        entries_.erase(it);
        order_.pop_front();
    }
}

int FileThumbnailCache::count() const {
    const std::scoped_lock lock(mutex_);
    return int(entries_.size());
}

qint64 FileThumbnailCache::totalCost() const {
    const std::scoped_lock lock(mutex_);
    return totalCost_;
}

void FileThumbnailCache::loadThumbnail(const QUrl& url, double size, Completion completion) {
    platform::Platform& p = platform_;
    platform::Queue& main = p.executor().main();
    const std::expected<QString, QString> path = platform::localFilePath(url);
    if (!path) {
        main.post([completion = std::move(completion)] { completion(std::nullopt); });
        return;
    }
    const QString key = cacheKey(url);
    if (std::optional<QImage> cached = thumbnail(key)) {
        main.post([completion = std::move(completion), image = std::move(*cached)] { completion(image); });
        return;
    }
    const std::optional<platform::Screen> screen = p.screens().mainScreen();
    const double scale = screen ? screen->backingScaleFactor : kFallbackScale;
    const double side = std::ceil(size);
    std::uint64_t requestId = 0;
    {
        const std::scoped_lock lock(mutex_);
        requestId = ++lastRequestId_;
    }
    // The request is held until it answers: dropping its subscription would cancel it.
    platform::Subscription subscription = p.thumbnailer().bestRepresentation(
        *path, {side, side}, scale, main,
        [this, key, requestId, completion = std::move(completion)](platform::Result<QImage> result) {
            // Dropped outside the lock, since ending a subscription may run its source's code.
            platform::Subscription answered;
            {
                const std::scoped_lock lock(mutex_);
                if (const auto it = pending_.find(requestId); it != pending_.end()) {
                    answered = std::move(it->second);
                    pending_.erase(it);
                }
            }
            if (!result || result->isNull()) {
                completion(std::nullopt);
                return;
            }
            insert(key, *result);
            completion(*result);
        });
    // The answer comes on the main queue, which is this thread: never before this line.
    const std::scoped_lock lock(mutex_);
    pending_.emplace(requestId, std::move(subscription));
}

}  // namespace varomint
