#include "Quellarix/accessibility/AccessibilityWatcherManager.h"

#include "Quellarix/accessibility/AccessibilityWatcher.h"

namespace quellarix {

AccessibilityWatcherManager::AccessibilityWatcherManager(platform::Platform& platform)
    : platform_(platform), eventSubject_(std::make_shared<Subject>()) {}

AccessibilityWatcherManager::~AccessibilityWatcherManager() { stopAll(); }

platform::Subscription AccessibilityWatcherManager::events(Handler handler) {
    return eventSubject_->add(std::move(handler));
}

bool AccessibilityWatcherManager::watch(qint32 pid) {
    std::lock_guard lock(lock_);
    if (watchers_.contains(pid)) return true;
    auto watcher = AccessibilityWatcher::create(pid, platform_);
    if (!watcher) return false;
    std::weak_ptr<Subject> subject = eventSubject_;
    subscriptions_[pid] = watcher->events([subject, pid](const AccessibilityEvent& event) {
        if (auto target = subject.lock()) target->notify(pid, event);
    });
    watchers_[pid] = std::move(watcher);
    return true;
}

void AccessibilityWatcherManager::unwatch(qint32 pid) {
    std::shared_ptr<AccessibilityWatcher> watcher;
    {
        std::lock_guard lock(lock_);
        if (auto it = subscriptions_.find(pid); it != subscriptions_.end()) {
            it->second.cancel();
            subscriptions_.erase(it);
        }
        if (auto it = watchers_.find(pid); it != watchers_.end()) {
            watcher = std::move(it->second);
            watchers_.erase(it);
        }
    }
    if (watcher) watcher->stop();
}

bool AccessibilityWatcherManager::isWatching(qint32 pid) const {
    std::lock_guard lock(lock_);
    return watchers_.contains(pid);
}

void AccessibilityWatcherManager::stopAll() {
    std::map<qint32, std::shared_ptr<AccessibilityWatcher>> watchers;
    {
        std::lock_guard lock(lock_);
        for (auto& [pid, subscription] : subscriptions_) subscription.cancel();
        subscriptions_.clear();
        watchers.swap(watchers_);
    }
    for (auto& [pid, watcher] : watchers) watcher->stop();
}

void AccessibilityWatcherManager::reattachAll() {
    for (qint32 pid : watchedPIDs()) {
        auto current = watcher(pid);
        if (!current) continue;
        if (current->restart()) continue;
        std::lock_guard lock(lock_);
        // Only the watcher that failed goes; one watched anew meanwhile stays.
        auto it = watchers_.find(pid);
        if (it == watchers_.end() || it->second != current) continue;
        watchers_.erase(it);
        if (auto sub = subscriptions_.find(pid); sub != subscriptions_.end()) {
            sub->second.cancel();
            subscriptions_.erase(sub);
        }
        current->stop();
    }
}

std::shared_ptr<AccessibilityWatcher> AccessibilityWatcherManager::watcher(qint32 pid) const {
    std::lock_guard lock(lock_);
    auto it = watchers_.find(pid);
    return it == watchers_.end() ? nullptr : it->second;
}

QList<qint32> AccessibilityWatcherManager::watchedPIDs() const {
    std::lock_guard lock(lock_);
    QList<qint32> pids;
    pids.reserve(qsizetype(watchers_.size()));
    for (const auto& [pid, watcher] : watchers_) pids.append(pid);
    return pids;
}

}  // namespace quellarix
