#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/accessibility/AccessibilityEvent.h"

#include <QLatin1StringView>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {
class AXObserver;
class Queue;
}  // namespace platform

namespace quellarix {

// Observes one process through an accessibility observer and publishes its window and
// application notifications as AccessibilityEvents, each settled for 100 ms: of a run of the
// same notification for the same element, only the last is delivered. Events are sent on the
// queue "com.quellarix.axObserverWork". Made through create(); thread-safe.
class AccessibilityWatcher : public std::enable_shared_from_this<AccessibilityWatcher> {
    struct Passkey {};

public:
    using Handler = std::function<void(const AccessibilityEvent&)>;

    static constexpr QLatin1StringView kObserverWorkQueueLabel{"com.quellarix.axObserverWork"};
    static constexpr std::chrono::milliseconds kSettleInterval{100};

    // In registration order.
    static const std::array<QLatin1StringView, 11>& notifications();
    // A watcher whose registration of either of these fails is not attached.
    static const std::array<QLatin1StringView, 2>& requiredNotifications();

    static platform::Queue& observerWorkQueue(platform::Platform& platform = platform::Platform::current());

    // Attached, or null when the process cannot be observed.
    static std::shared_ptr<AccessibilityWatcher> create(qint32 pid,
                                                        platform::Platform& platform = platform::Platform::current());

    AccessibilityWatcher(Passkey, qint32 pid, platform::Platform& platform);
    ~AccessibilityWatcher();
    AccessibilityWatcher(const AccessibilityWatcher&) = delete;
    AccessibilityWatcher& operator=(const AccessibilityWatcher&) = delete;

    qint32 targetPID() const { return targetPID_; }
    const platform::AXElement& appElement() const { return appElement_; }
    bool isAttached() const;

    // Attaches the observer (also after stop()); false when it cannot.
    bool start();
    // Detaches the observer and drops the deliveries still settling; nothing when detached.
    void stop();
    bool restart();

    // Subscribes to this process's events; the handler runs on the observer work queue.
    platform::Subscription events(Handler handler);

private:
    class PendingDeliveries;

    void scheduleDelivery(const QString& notification, const platform::AXElement& element);

    platform::Platform& platform_;
    const qint32 targetPID_;
    const platform::AXElement appElement_;
    // Touched only on the observer work queue; the delivery items hold it weakly.
    const std::shared_ptr<PendingDeliveries> pending_;
    platform::Subscribers<AccessibilityEvent> eventSubject_;

    mutable std::mutex mutex_;
    std::shared_ptr<platform::AXObserver> observer_;
};

}  // namespace quellarix
