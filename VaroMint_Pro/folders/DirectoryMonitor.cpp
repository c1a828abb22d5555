#include "VaroMint_Pro/folders/DirectoryMonitor.h"

#include "Platform/watch/FolderWatcher.h"

#include <charconv>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace varomint {

namespace {

using Producer = DirectoryMonitor::Stream::Producer;

struct SharedWatcher {
    std::map<quint64, Producer> subscribers;
    std::optional<platform::Subscription> stop;  // empty until the platform watch has started
};

}  // namespace

// The watchers by key. Termination hooks hold it weakly, so streams may outlive the monitor.
struct DirectoryMonitor::Watchers : std::enable_shared_from_this<Watchers> {
    std::mutex lock;
    std::map<QString, std::shared_ptr<SharedWatcher>> byKey;
    quint64 nextId = 1;

    using Start = std::function<std::optional<platform::Subscription>(platform::Fn onEvent)>;

    Stream subscribe(const QString& key, const Start& start) {
        auto [stream, producer] = Stream::make();
        std::shared_ptr<SharedWatcher> created;
        quint64 id = 0;
        {
            std::lock_guard guard(lock);
            id = nextId++;
            auto& watcher = byKey[key];
            if (!watcher) created = watcher = std::make_shared<SharedWatcher>();
            watcher->subscribers.emplace(id, producer);
        }
        if (created) {
            // Outside the lock: an event during the start must not deadlock against it.
            auto stop = start([weak = std::weak_ptr<SharedWatcher>(created), self = weak_from_this()] {
                if (auto watcher = weak.lock()) {
                    if (auto watchers = self.lock()) watchers->broadcast(*watcher);
                }
            });
            std::vector<Producer> ended;
            {
                std::lock_guard guard(lock);
                if (!stop) {
                    const auto found = byKey.find(key);
                    if (found != byKey.end() && found->second == created) byKey.erase(found);
                    for (auto& [_, p] : created->subscribers) ended.push_back(p);
                    created->subscribers.clear();
                } else {
                    created->stop = std::move(stop);
                }
            }
            if (!ended.empty()) {
                for (const Producer& p : ended) p.finish();
                return std::move(stream);
            }
        }
        producer.onTerminate([weak = weak_from_this(), key, id] {
            if (auto watchers = weak.lock()) watchers->unsubscribe(key, id);
        });
        return std::move(stream);
    }

    void unsubscribe(const QString& key, quint64 id) {
        std::optional<platform::Subscription> stop;
        {
            std::lock_guard guard(lock);
            const auto found = byKey.find(key);
            if (found == byKey.end()) return;
            found->second->subscribers.erase(id);
            if (!found->second->subscribers.empty()) return;
            stop = std::move(found->second->stop);
            byKey.erase(found);
        }
        if (stop) stop->cancel();
    }

    void broadcast(SharedWatcher& watcher) {
        std::vector<Producer> producers;
        {
            std::lock_guard guard(lock);
            for (const auto& [_, p] : watcher.subscribers) producers.push_back(p);
        }
        for (const Producer& p : producers) p.push(Change{});
    }
};

DirectoryMonitor::DirectoryMonitor(platform::FolderWatcher& watcher)
    : watchers_(std::make_shared<Watchers>()), watcher_(watcher) {}

DirectoryMonitor::~DirectoryMonitor() {
    // Stop the platform watches now: the watcher they run on may go right after this.
    std::map<QString, std::shared_ptr<SharedWatcher>> left;
    {
        std::lock_guard guard(watchers_->lock);
        left.swap(watchers_->byKey);
    }
    for (auto& [_, watcher] : left) {
        if (watcher->stop) watcher->stop->cancel();
        for (auto& [id, p] : watcher->subscribers) p.finish();
    }
}

QString DirectoryMonitor::vnodeKey(const QString& path) { return QStringLiteral("kq:") + path; }

QString DirectoryMonitor::fsEventKey(const QString& path, double latencySeconds) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, latencySeconds);
    return QStringLiteral("fse:") + QString::fromLatin1(text, written.ptr - text) + u':' + path;
}

DirectoryMonitor::Stream DirectoryMonitor::vnodeStream(const QString& path) {
    return watchers_->subscribe(vnodeKey(path), [this, path](platform::Fn onEvent) {
        return watcher_.watchNode(path, std::move(onEvent));
    });
}

DirectoryMonitor::Stream DirectoryMonitor::fsEventStream(const QString& path, double latencySeconds) {
    const auto latency = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(latencySeconds));
    return watchers_->subscribe(fsEventKey(path, latencySeconds), [this, path, latency](platform::Fn onEvent) {
        return watcher_.watchTree(path, latency, std::move(onEvent));
    });
}

}  // namespace varomint
