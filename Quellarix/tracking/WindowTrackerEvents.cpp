#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/screens/Screens.h"
#include "Platform/windowserver/CGError.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/AccessibilityWatcher.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/discovery/WindowEnumerator.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/WakeRecovery.h"

#include <chrono>

namespace quellarix {

namespace {

using Kind = AccessibilityEvent::Kind;

constexpr auto kEventInterval = std::chrono::milliseconds(300);
constexpr int kMaxWatchRetries = 5;

double uptimeSeconds(const platform::Clock& clock) {
    return std::chrono::duration<double>(clock.uptime()).count();
}

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::windowCreated: return QStringLiteral("windowCreated");
    case Kind::windowDestroyed: return QStringLiteral("windowDestroyed");
    case Kind::windowMinimized: return QStringLiteral("windowMinimized");
    case Kind::windowRestored: return QStringLiteral("windowRestored");
    case Kind::windowFocused: return QStringLiteral("windowFocused");
    case Kind::windowResized: return QStringLiteral("windowResized");
    case Kind::windowMoved: return QStringLiteral("windowMoved");
    case Kind::titleChanged: return QStringLiteral("titleChanged");
    case Kind::mainWindowChanged: return QStringLiteral("mainWindowChanged");
    case Kind::applicationHidden: return QStringLiteral("applicationHidden");
    case Kind::applicationRevealed: return QStringLiteral("applicationRevealed");
    }
    return QString();
}

bool droppedDuringCooldown(Kind kind) {
    return kind == Kind::windowCreated || kind == Kind::windowDestroyed || kind == Kind::windowResized ||
           kind == Kind::windowMoved || kind == Kind::applicationRevealed;
}

std::optional<quint32> readWindowID(const std::optional<platform::AXElement>& element) {
    if (!element) return std::nullopt;
    const auto id = windowID(*element);
    if (!id || !*id) return std::nullopt;
    return **id;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The stored window the event is about: by id first, then by element.
const CapturedWindow* findTarget(const WindowSet& set, std::optional<quint32> windowID,
                                 const platform::AXElement& element) {
    if (windowID)
        if (const CapturedWindow* byID = findWindow(set, *windowID)) return byID;
    for (const CapturedWindow& window : set)
        if (window.axElement == element) return &window;
    return nullptr;
}

QString durationText(platform::Duration duration) { return WakeRecovery::describe(duration); }

}  // namespace

// --- Dispatch ---

void WindowTracker::handleAccessibilityEvent(const AccessibilityEvent& event, qint32 pid) {
    if (repository_->isIgnoredOrExcluded(pid)) return;
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
    if (!app) return;
    if (wake_->isCoolingDown() && droppedDuringCooldown(event.kind)) {
        Logger::debug(QStringLiteral("Suppressing AX event during wake cooldown"),
                      QStringLiteral("pid=%1, event=%2").arg(pid).arg(kindName(event.kind)));
        return;
    }

    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    const platform::AXElement element = event.element.value_or(platform::AXElement{});
    switch (event.kind) {
    case Kind::windowCreated: {
        send(WindowEvent::WindowActivityDetected{pid});
        repository_->clearSuppressions(pid);
        debounce(QStringLiteral("refresh-%1").arg(pid), kEventInterval,
                 [weak, app]() -> platform::Task<void> { return mergeNewWindows(weak, app); });
        break;
    }
    case Kind::windowDestroyed:
        send(WindowEvent::WindowActivityDetected{pid});
        scheduleDestroyHandling(pid);
        break;
    case Kind::windowMinimized:
    case Kind::windowRestored: {
        const bool minimized = event.kind == Kind::windowMinimized;
        const std::optional<quint32> id = readWindowID(event.element);
        const QString key = QStringLiteral("%1-%2").arg(minimized ? QStringLiteral("window-minimized")
                                                                  : QStringLiteral("window-restored"))
                                .arg(pid);
        debounce(key, kEventInterval, [weak, pid, id, element, minimized]() -> platform::Task<void> {
            if (const auto tracker = weak.lock()) {
                tracker->applyWindowChange(pid, id, element, [minimized](const CapturedWindow& found) {
                    CapturedWindow replacement = found;
                    replacement.isMinimized = minimized;
                    return std::optional<CapturedWindow>(replacement);
                });
            }
            return finished();
        });
        break;
    }
    case Kind::windowFocused:
    case Kind::mainWindowChanged: {
        {
            std::lock_guard lock(lastFocusMutex_);
            lastFocusNotification_.insert(pid, uptimeSeconds(platform_.clock()));
        }
        if (const std::optional<quint32> id = readWindowID(event.element)) emitWindowChanged(*id, pid);
        break;
    }
    case Kind::windowResized:
    case Kind::windowMoved: {
        const std::optional<quint32> id = readWindowID(event.element);
        const auto position = quellarix::position(element);
        const auto size = quellarix::size(element);
        if (!position || !*position || !size || !*size) return;
        // A failed read keeps the stored flag; a missing or non-Boolean value counts as false.
        const auto fullScreenRead = isFullscreen(element);
        const std::optional<bool> fullScreen =
            fullScreenRead ? std::optional<bool>(fullScreenRead->value_or(false)) : std::nullopt;
        const QRectF bounds(**position, **size);
        debounce(QStringLiteral("geometry-%1").arg(pid), kEventInterval,
                 [weak, pid, id, element, bounds, fullScreen]() -> platform::Task<void> {
                     if (const auto tracker = weak.lock()) tracker->applyGeometryChange(pid, id, element, bounds, fullScreen);
                     return finished();
                 });
        break;
    }
    case Kind::titleChanged:
        coalesce(QStringLiteral("title-%1").arg(pid), kEventInterval, [weak, pid, element]() -> platform::Task<void> {
            if (const auto tracker = weak.lock()) tracker->applyTitleChange(pid, element);
            return finished();
        });
        break;
    case Kind::applicationHidden:
    case Kind::applicationRevealed: {
        const bool hidden = event.kind == Kind::applicationHidden;
        const QString key =
            QStringLiteral("%1-%2").arg(hidden ? QStringLiteral("app-hidden") : QStringLiteral("app-revealed")).arg(pid);
        debounce(key, kEventInterval, [weak, pid, hidden]() -> platform::Task<void> {
            if (const auto tracker = weak.lock()) tracker->setOwnerHiddenInStore(pid, hidden);
            return finished();
        });
        break;
    }
    }
}

platform::Task<void> WindowTracker::finished() { co_return; }

platform::Task<void> WindowTracker::mergeNewWindows(std::weak_ptr<WindowTracker> weak,
                                                    platform::RunningApplicationRef app) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const WindowDiscovery discovery = tracker->discovery();
    const auto found = co_await discovery.discoverNew(app);
    if (found.empty()) co_return;
    const qint32 pid = app->processIdentifier();
    tracker->publishChangeReport(tracker->repository_->merge(pid, WindowSet(found.begin(), found.end())));
    Logger::debug(QStringLiteral("New windows discovered"), QStringLiteral("pid=%1, count=%2").arg(pid).arg(found.size()));
}

// --- Store updates ---

void WindowTracker::applyWindowChange(
    qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
    const std::function<std::optional<CapturedWindow>(const CapturedWindow&)>& change) {
    const ChangeReport report = repository_->updateWindows(pid, [&](WindowSet& set) {
        const CapturedWindow* found = findTarget(set, windowID, element);
        if (!found) return;
        std::optional<CapturedWindow> replacement = change(*found);
        if (!replacement) return;
        replacement->cachedPreview = found->cachedPreview;
        replacement->previewTimestamp = found->previewTimestamp;
        if (set.contains(*replacement) && !(*found == *replacement)) return;
        const CapturedWindow old = *found;
        set.erase(old);
        set.insert(std::move(*replacement));
    });
    publishChangeReport(report);
}

void WindowTracker::applyGeometryChange(qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
                                        QRectF bounds, std::optional<bool> fullScreen) {
    // The display query is a system call, made before the store's lock is taken.
    std::optional<quint32> display;
    const auto [error, displays] = platform_.screens().displaysWithRect(bounds, 1);
    if (error == platform::CGError::success && !displays.isEmpty()) display = displays.first();
    const QDateTime now = platform_.clock().now();
    applyWindowChange(pid, windowID, element, [&](const CapturedWindow& found) {
        CapturedWindow replacement = found;
        replacement.bounds = bounds;
        replacement.isFullscreen = fullScreen.value_or(found.isFullscreen);
        if (display) replacement.owningDisplayID = display;
        replacement.lastInteractionTime = now;
        return std::optional<CapturedWindow>(replacement);
    });
}

void WindowTracker::applyTitleChange(qint32 pid, const platform::AXElement& element) {
    // Every read runs before the store's lock is taken.
    const std::optional<quint32> id = readWindowID(element);
    const auto windowRole = role(element);
    if (!windowRole || !*windowRole || **windowRole != platform::kAXWindowRole) return;
    const auto newTitle = title(element);
    if (!newTitle || !*newTitle) return;
    const QString text = **newTitle;
    applyWindowChange(pid, id, element, [&text](const CapturedWindow& found) -> std::optional<CapturedWindow> {
        if (found.title && *found.title == text) return std::nullopt;
        CapturedWindow replacement = found;
        replacement.title = text;
        return replacement;
    });
}

void WindowTracker::setOwnerHiddenInStore(qint32 pid, bool hidden) {
    const ChangeReport report = repository_->updateWindows(pid, [hidden](WindowSet& set) {
        WindowSet replaced;
        for (CapturedWindow window : set) {
            window.isOwnerHidden = hidden;
            replaced.insert(std::move(window));
        }
        set.swap(replaced);
    });
    publishChangeReport(report);
}

// --- Destroy bursts ---

void WindowTracker::scheduleDestroyHandling(qint32 pid) {
    DestroyBurstState state;
    {
        std::lock_guard lock(destroyBurstMutex_);
        const platform::Duration now = platform_.clock().continuous();
        state = destroyBurstState_.value(pid, DestroyBurstState::startingAt(now));
        state.record(now);
        destroyBurstState_.insert(pid, state);
    }
    if (state.eventCount >= DestroyBurstState::kTaperingLogCount) {
        Logger::debug(QStringLiteral("Destroy burst tapering"), QStringLiteral("pid=%1, interval=%2, events=%3")
                                                                    .arg(pid)
                                                                    .arg(durationText(state.currentInterval))
                                                                    .arg(state.eventCount));
    }
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    debounce(QStringLiteral("window-destroyed-%1").arg(pid), state.currentInterval,
             [weak, pid]() -> platform::Task<void> { return handleWindowsDestroyed(weak, pid); });
}

platform::Task<void> WindowTracker::handleWindowsDestroyed(std::weak_ptr<WindowTracker> weak, qint32 pid) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const platform::RunningApplicationRef app = tracker->platform_.workspace().runningApplication(pid);
    if (!app) co_return;
    const bool terminated = app->isTerminated();
    const bool hidden = app->isHidden();
    const auto policy = app->activationPolicy();
    Logger::debug(QStringLiteral("Destroy handler fired"), QStringLiteral("pid=%1, policy=%2, terminated=%3, hidden=%4")
                                                               .arg(pid)
                                                               .arg(static_cast<int>(policy))
                                                               .arg(boolText(terminated), boolText(hidden)));
    if (hidden) {
        Logger::debug(QStringLiteral("Skipping destroy — app is hidden"), QStringLiteral("pid=%1").arg(pid));
        co_return;
    }
    const std::vector<CapturedWindow> stored = tracker->repository_->windows(pid);
    const bool allMinimized = !stored.empty() && std::all_of(stored.begin(), stored.end(),
                                                             [](const CapturedWindow& w) { return w.isMinimized; });
    if (allMinimized) {
        Logger::debug(QStringLiteral("Skipping destroy — all windows minimized"),
                      QStringLiteral("pid=%1, count=%2").arg(pid).arg(stored.size()));
        co_return;
    }
    if (terminated || policy != platform::RunningApplication::ActivationPolicy::regular) {
        Logger::debug(QStringLiteral("App terminated or no longer .regular during destroy, purging all"),
                      QStringLiteral("pid=%1").arg(pid));
        const std::vector<CapturedWindow> taken = tracker->repository_->windows(pid);
        tracker->repository_->removeApplication(pid);
        tracker->sendDisappeared(taken);
        co_return;
    }
    // The liveness test asks the application, so it runs between the store's two holds.
    const ChangeReport report = tracker->repository_->retainWindows(pid, [](const CapturedWindow& window) {
        return WindowEnumerator::isValidElement(window.axElement, window.isMinimized, window.isOwnerHidden);
    });
    if (!report.removed.empty())
        Logger::debug(QStringLiteral("Filtered invalid windows"),
                      QStringLiteral("pid=%1, removed=%2").arg(pid).arg(report.removed.size()));
    tracker->publishChangeReport(report);
}

// --- Watcher attachment ---

void WindowTracker::attachWatcher(qint32 pid, const QString& reason) {
    if (repository_->isIgnoredOrExcluded(pid)) return;
    const auto manager = watcherManager();
    if (!manager) return;
    if (!manager->isWatching(pid) && !manager->watch(pid)) {
        Logger::debug(QStringLiteral("AX watcher setup deferred"), QStringLiteral("pid=%1, reason=%2").arg(pid).arg(reason));
        scheduleWatchRetry(pid);
        return;
    }
    std::lock_guard lock(watchRetryMutex_);
    watchRetryAttempts_.remove(pid);
}

void WindowTracker::scheduleWatchRetry(qint32 pid) {
    int attempt = 0;
    {
        std::lock_guard lock(watchRetryMutex_);
        attempt = watchRetryAttempts_.value(pid, 0) + 1;
        if (attempt <= kMaxWatchRetries) watchRetryAttempts_.insert(pid, attempt);
    }
    if (attempt > kMaxWatchRetries) {
        Logger::warning(QStringLiteral("AX watcher setup abandoned after %1 attempts").arg(kMaxWatchRetries),
                        QStringLiteral("pid=%1").arg(pid));
        return;
    }
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    const platform::Duration delay = std::chrono::seconds(1 << (attempt - 1));
    axQueue_.postAfter(delay, [weak, pid, attempt] {
        if (const auto tracker = weak.lock()) tracker->retryWatcherAttach(pid, attempt);
    });
}

void WindowTracker::retryWatcherAttach(qint32 pid, int attempt) {
    const auto manager = watcherManager();
    if (!isTracking() || !manager) return;
    const auto forget = [this, pid] {
        std::lock_guard lock(watchRetryMutex_);
        watchRetryAttempts_.remove(pid);
    };
    const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
    if (repository_->isIgnoredOrExcluded(pid) || !app || app->isTerminated()) {
        forget();
        return;
    }
    if (bundleIsExcluded(*app)) {
        repository_->addExcludedPID(pid);
        repository_->ensureEntry(pid);
        forget();
        Logger::debug(QStringLiteral("Excluded app resolved at watch retry, skipping AX"),
                      QStringLiteral("pid=%1, bundleID=%2").arg(pid).arg(app->bundleIdentifier().value_or(QString())));
        return;
    }
    if (manager->isWatching(pid)) {
        forget();
        return;
    }
    if (!manager->watch(pid)) {
        scheduleWatchRetry(pid);
        return;
    }
    Logger::info(QStringLiteral("AX watcher attached on retry"), QStringLiteral("pid=%1, attempt=%2").arg(pid).arg(attempt));
    forget();
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    debounce(QStringLiteral("refresh-%1").arg(pid), kEventInterval,
             [weak, app]() -> platform::Task<void> { return trackDroppingResult(weak, app); });
}

// --- Notification Centre ---

void WindowTracker::startNotificationCenterWatcher() {
    platform::RunningApplicationRef notificationCenter;
    for (const auto& app : platform_.workspace().runningApplications()) {
        if (app->bundleIdentifier() == QString(platform::kNotificationCenterBundleIdentifier)) {
            notificationCenter = app;
            break;
        }
    }
    if (!notificationCenter) {
        Logger::debug(QStringLiteral("NotificationCenter UI not found"));
        return;
    }
    const qint32 pid = notificationCenter->processIdentifier();
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    notificationCenterWatcherQueue_.post([weak, pid] {
        const auto tracker = weak.lock();
        if (!tracker || !tracker->isTracking()) return;
        std::shared_ptr<AccessibilityWatcher> watcher = AccessibilityWatcher::create(pid, tracker->platform_);
        if (!watcher) {
            Logger::debug(QStringLiteral("NotificationCenter UI not watchable"), QStringLiteral("pid=%1").arg(pid));
            return;
        }
        tracker->platform_.executor().main().post([weak, watcher, pid] {
            const auto strong = weak.lock();
            if (strong) {
                strong->installNotificationCenterWatcher(watcher, pid);
            } else {
                watcher->stop();
            }
        });
    });
}

void WindowTracker::installNotificationCenterWatcher(std::shared_ptr<AccessibilityWatcher> watcher, qint32 pid) {
    {
        std::lock_guard lock(stateMutex_);
        if (!isTracking() || notificationCenterWatcher_) {
            watcher->stop();
            return;
        }
        notificationCenterWatcher_ = watcher;
    }
    Logger::debug(QStringLiteral("Watching NotificationCenter UI"), QStringLiteral("pid=%1").arg(pid));
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    keepSubscription(watcher->events([weak](const AccessibilityEvent& event) {
        if (const auto tracker = weak.lock()) tracker->handleNotificationCenterEvent(event);
    }));
}

void WindowTracker::handleNotificationCenterEvent(const AccessibilityEvent& event) {
    if (event.kind != Kind::windowCreated && event.kind != Kind::windowDestroyed) return;
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    debounce(QStringLiteral("notification-banner"), kEventInterval, [weak]() -> platform::Task<void> {
        if (const auto tracker = weak.lock()) tracker->send(WindowEvent::NotificationBannerChanged{});
        return finished();
    });
}

}  // namespace quellarix
