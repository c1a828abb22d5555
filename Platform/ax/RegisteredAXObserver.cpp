#include "Platform/ax/RegisteredAXObserver.h"

#include "Platform/exec/Queue.h"

#include <algorithm>

namespace platform {

RegisteredAXObserver::RegisteredAXObserver(qint32 pid, AX::ObserverCallback callback, RegistrationCheck check, Queue& mainQueue)
    : pid_(pid), callback_(std::move(callback)), check_(std::move(check)), mainQueue_(mainQueue) {}

AXError RegisteredAXObserver::addNotification(const AXElement& element, const QString& notification) {
    if (element.isNull() || notification.isEmpty()) return AXError::illegalArgument;
    // The check messages the application, so it runs without the lock.
    if (const AXError refused = check_ ? check_(element, notification) : AXError::success; refused != AXError::success)
        return refused;
    std::lock_guard lock(mutex_);
    const Registration registration{element, notification};
    if (std::ranges::find(registrations_, registration) != registrations_.end())
        return AXError::notificationAlreadyRegistered;
    registrations_.push_back(registration);
    return AXError::success;
}

AXError RegisteredAXObserver::removeNotification(const AXElement& element, const QString& notification) {
    std::lock_guard lock(mutex_);
    const auto it = std::ranges::find(registrations_, Registration{element, notification});
    if (it == registrations_.end()) return AXError::notificationUnsupported;
    registrations_.erase(it);
    return AXError::success;
}

bool RegisteredAXObserver::covers(const AXElement& element, const QString& notification) const {
    std::lock_guard lock(mutex_);
    return std::ranges::find(registrations_, Registration{element, notification}) != registrations_.end();
}

void RegisteredAXObserver::deliver(const AXElement& element, const AXElement& registeredOn, const QString& notification) {
    if (!covers(element, notification) && !covers(registeredOn, notification)) return;
    mainQueue_.post([weak = weak_from_this(), element, registeredOn, notification] {
        const auto self = weak.lock();
        // Removed in the meantime: the system drops what it has not delivered yet.
        if (!self || !self->callback_) return;
        if (!self->covers(element, notification) && !self->covers(registeredOn, notification)) return;
        self->callback_(element, notification);
    });
}

}  // namespace platform
