#include "Quellarix/tracking/AccessibilityWatcherAttacher.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/DiscoveryPasses.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <chrono>
#include <utility>

namespace quellarix {

namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(300);

}  // namespace

AccessibilityWatcherAttacher::AccessibilityWatcherAttacher(WindowTracker& tracker, platform::Platform& platform,
                                                           WindowRepository& repository, KeyedTaskScheduler& scheduler,
                                                           platform::Queue& axQueue)
    : tracker_(tracker), platform_(platform), repository_(repository), scheduler_(scheduler), axQueue_(axQueue) {}

std::shared_ptr<AccessibilityWatcherManager> AccessibilityWatcherAttacher::manager() const {
    std::lock_guard lock(managerMutex_);
    return manager_;
}

void AccessibilityWatcherAttacher::setManager(std::shared_ptr<AccessibilityWatcherManager> manager) {
    std::lock_guard lock(managerMutex_);
    manager_ = std::move(manager);
}

std::shared_ptr<AccessibilityWatcherManager> AccessibilityWatcherAttacher::takeManager() {
    std::shared_ptr<AccessibilityWatcherManager> manager;
    {
        std::lock_guard lock(managerMutex_);
        manager = std::exchange(manager_, nullptr);
    }
    std::lock_guard lock(retryMutex_);
    retryAttempts_.clear();
    return manager;
}

void AccessibilityWatcherAttacher::attach(qint32 pid, const QString& reason) {
    if (repository_.isIgnoredOrExcluded(pid)) return;
    const auto watchers = manager();
    if (!watchers) return;
    if (!watchers->isWatching(pid) && !watchers->watch(pid)) {
        Logger::debug(QStringLiteral("AX watcher setup deferred"),
                      QStringLiteral("pid=%1, reason=%2").arg(pid).arg(reason));
        scheduleRetry(pid);
        return;
    }
    forgetRetries(pid);
}

void AccessibilityWatcherAttacher::detach(qint32 pid) {
    if (const auto watchers = manager()) watchers->unwatch(pid);
    forgetRetries(pid);
}

void AccessibilityWatcherAttacher::forgetRetries(qint32 pid) {
    std::lock_guard lock(retryMutex_);
    retryAttempts_.remove(pid);
}

void AccessibilityWatcherAttacher::scheduleRetry(qint32 pid) {
    int attempt = 0;
    {
        std::lock_guard lock(retryMutex_);
        attempt = retryAttempts_.value(pid, 0) + 1;
        if (attempt <= kMaxRetries) retryAttempts_.insert(pid, attempt);
    }
    if (attempt > kMaxRetries) {
        Logger::warning(QStringLiteral("AX watcher setup abandoned after %1 attempts").arg(kMaxRetries),
                        QStringLiteral("pid=%1").arg(pid));
        return;
    }
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    const platform::Duration delay = std::chrono::seconds(1 << (attempt - 1));
    axQueue_.postAfter(delay, [weak, this, pid, attempt] {
        if (const auto tracker = weak.lock()) retry(pid, attempt);
    });
}

void AccessibilityWatcherAttacher::retry(qint32 pid, int attempt) {
    const auto watchers = manager();
    if (!tracker_.isTracking() || !watchers) return;
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
    if (repository_.isIgnoredOrExcluded(pid) || !app || app->isTerminated()) {
        forgetRetries(pid);
        return;
    }
    if (tracker_.isExcluded(*app)) {
        repository_.addExcludedPID(pid);
        repository_.ensureEntry(pid);
        forgetRetries(pid);
        Logger::debug(QStringLiteral("Excluded app resolved at watch retry, skipping AX"),
                      QStringLiteral("pid=%1, bundleID=%2").arg(pid).arg(app->bundleIdentifier().value_or(QString())));
        return;
    }
    if (watchers->isWatching(pid)) {
        forgetRetries(pid);
        return;
    }
    if (!watchers->watch(pid)) {
        scheduleRetry(pid);
        return;
    }
    Logger::info(QStringLiteral("AX watcher attached on retry"),
                 QStringLiteral("pid=%1, attempt=%2").arg(pid).arg(attempt));
    forgetRetries(pid);
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    scheduler_.debounce(QStringLiteral("refresh-%1").arg(pid), kRefreshInterval, [weak, app]() -> platform::Task<void> {
        return DiscoveryPasses::trackDroppingResult(weak, app);
    });
}

}  // namespace quellarix
