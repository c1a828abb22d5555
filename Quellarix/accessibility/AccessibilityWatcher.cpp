#include "Quellarix/accessibility/AccessibilityWatcher.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"
#include "Platform/ax/Constants.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QHash>

#include <algorithm>

namespace quellarix {

namespace {

// Settling is keyed by notification and element, so a change of one window never swallows
// the change of another window of the same process.
struct DeliveryKey {
    QString notification;
    platform::AXElement element;
    bool operator==(const DeliveryKey&) const = default;
};

std::size_t qHash(const DeliveryKey& key, std::size_t seed = 0) noexcept {
    return ::qHash(key.notification, seed) ^ ::qHash(key.element);
}

}  // namespace

class AccessibilityWatcher::PendingDeliveries {
public:
    void replace(const DeliveryKey& key, platform::WorkItem item) {
        auto it = items_.find(key);
        if (it != items_.end()) it->cancel();
        items_.insert(key, std::move(item));
    }
    void remove(const DeliveryKey& key) { items_.remove(key); }
    void cancelAll() {
        for (const auto& item : std::as_const(items_)) item.cancel();
        items_.clear();
    }

private:
    QHash<DeliveryKey, platform::WorkItem> items_;
};

const std::array<QLatin1StringView, 11>& AccessibilityWatcher::notifications() {
    using namespace platform;
    static constexpr std::array<QLatin1StringView, 11> names{
        kAXWindowCreatedNotification,      kAXUIElementDestroyedNotification, kAXWindowMiniaturizedNotification,
        kAXWindowDeminiaturizedNotification, kAXApplicationHiddenNotification, kAXApplicationShownNotification,
        kAXFocusedWindowChangedNotification, kAXWindowResizedNotification,     kAXWindowMovedNotification,
        kAXTitleChangedNotification,       kAXMainWindowChangedNotification,
    };
    return names;
}

const std::array<QLatin1StringView, 2>& AccessibilityWatcher::requiredNotifications() {
    static constexpr std::array<QLatin1StringView, 2> names{platform::kAXWindowCreatedNotification,
                                                            platform::kAXUIElementDestroyedNotification};
    return names;
}

platform::Queue& AccessibilityWatcher::observerWorkQueue(platform::Platform& platform) {
    return platform.executor().serial(kObserverWorkQueueLabel, platform::QoS::userInitiated);
}

std::shared_ptr<AccessibilityWatcher> AccessibilityWatcher::create(qint32 pid, platform::Platform& platform) {
    auto watcher = std::make_shared<AccessibilityWatcher>(Passkey{}, pid, platform);
    if (!watcher->start()) return nullptr;
    return watcher;
}

AccessibilityWatcher::AccessibilityWatcher(Passkey, qint32 pid, platform::Platform& platform)
    : platform_(platform),
      targetPID_(pid),
      appElement_(platform.ax().createApplication(pid)),
      pending_(std::make_shared<PendingDeliveries>()) {}

AccessibilityWatcher::~AccessibilityWatcher() { stop(); }

bool AccessibilityWatcher::isAttached() const {
    std::lock_guard lock(mutex_);
    return observer_ != nullptr;
}

bool AccessibilityWatcher::start() {
    std::lock_guard lock(mutex_);
    if (observer_) return true;

    std::weak_ptr<AccessibilityWatcher> weak = weak_from_this();
    platform::Queue* workQueue = &observerWorkQueue(platform_);
    // Runs on the main queue: it only hands the notification on to the work queue.
    auto callback = [weak, workQueue](platform::AXElement element, QString notification) {
        if (weak.expired()) return;
        workQueue->post([weak, element, notification = std::move(notification)] {
            if (auto watcher = weak.lock()) watcher->scheduleDelivery(notification, element);
        });
    };
    auto created = platform_.ax().createObserver(targetPID_, std::move(callback));
    if (!created || !*created) return false;
    std::shared_ptr<platform::AXObserver> observer = *created;

    QList<QLatin1StringView> registered;
    for (QLatin1StringView name : notifications()) {
        const platform::AXError error = observer->addNotification(appElement_, name);
        if (error == platform::AXError::success || error == platform::AXError::notificationAlreadyRegistered)
            registered.append(name);
    }
    const bool hasRequired = std::ranges::all_of(requiredNotifications(), [&](QLatin1StringView name) {
        return registered.contains(name);
    });
    if (!hasRequired) {
        for (QLatin1StringView name : std::as_const(registered)) observer->removeNotification(appElement_, name);
        return false;
    }
    observer_ = std::move(observer);
    return true;
}

void AccessibilityWatcher::stop() {
    std::shared_ptr<platform::AXObserver> observer;
    {
        std::lock_guard lock(mutex_);
        observer = std::exchange(observer_, nullptr);
    }
    if (!observer) return;
    for (QLatin1StringView name : notifications()) observer->removeNotification(appElement_, name);
    observer.reset();
    std::weak_ptr<PendingDeliveries> pending = pending_;
    observerWorkQueue(platform_).post([pending] {
        if (auto deliveries = pending.lock()) deliveries->cancelAll();
    });
}

bool AccessibilityWatcher::restart() {
    stop();
    return start();
}

platform::Subscription AccessibilityWatcher::events(Handler handler) { return eventSubject_.add(std::move(handler)); }

void AccessibilityWatcher::scheduleDelivery(const QString& notification, const platform::AXElement& element) {
    const auto event = AccessibilityEvent::fromNotification(notification, element);
    if (!event) return;
    const DeliveryKey key{notification, element};
    std::weak_ptr<AccessibilityWatcher> weak = weak_from_this();
    std::weak_ptr<PendingDeliveries> pending = pending_;
    auto deliver = [weak, pending, key, event = *event] {
        if (auto deliveries = pending.lock()) deliveries->remove(key);
        if (auto watcher = weak.lock()) watcher->eventSubject_.notify(event);
    };
    pending_->replace(key, observerWorkQueue(platform_).postAfter(kSettleInterval, std::move(deliver)));
}

}  // namespace quellarix
