#include "Platform/sim/SimDistributedNotifications.h"

#include "Platform/core/Subscribers.h"
#include "Platform/notifications/Constants.h"
#include "Platform/sim/Desktop.h"

#include <QHash>

#include <mutex>

namespace platform::sim {

namespace {

std::optional<QLatin1StringView> notificationFor(DesktopEvent::Kind kind) {
    using K = DesktopEvent::Kind;
    switch (kind) {
    case K::screenLocked: return kScreenIsLockedNotification;
    case K::screenUnlocked: return kScreenIsUnlockedNotification;
    case K::screensaverStarted: return kScreensaverDidStartNotification;
    case K::screensaverStopped: return kScreensaverDidStopNotification;
    default: return std::nullopt;
    }
}

}  // namespace

struct SimDistributedNotifications::State {
    std::mutex mutex;
    // One list of observers per name; a list, once made, lives as long as the area.
    QHash<QString, std::shared_ptr<Subscribers<QString>>> observers;

    std::shared_ptr<Subscribers<QString>> observersOf(const QString& name, bool create) {
        std::lock_guard lock(mutex);
        auto it = observers.find(name);
        if (it == observers.end()) {
            if (!create) return nullptr;
            it = observers.insert(name, std::make_shared<Subscribers<QString>>());
        }
        return *it;
    }
};

SimDistributedNotifications::SimDistributedNotifications(Desktop& desktop) : state_(std::make_shared<State>()) {
    desktopEvents_ = desktop.subscribe([weak = std::weak_ptr<State>(state_)](const DesktopEvent& event) {
        const auto name = notificationFor(event.kind);
        const auto state = weak.lock();
        if (!name || !state) return;
        if (const auto subscribers = state->observersOf(QString(*name), false)) subscribers->notify(QString(*name));
    });
}

SimDistributedNotifications::~SimDistributedNotifications() = default;

Subscription SimDistributedNotifications::observe(const QString& name, Queue& queue, Cb<QString> callback) {
    return state_->observersOf(name, true)->add(queue, std::move(callback));
}

}  // namespace platform::sim
