#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/notifications/DistributedNotifications.h"

#include <memory>

namespace platform::sim {

class Desktop;

// Distributed notifications on the simulated desktop: the lock screen's and the screen saver's,
// posted as the desktop's driver changes them. Only the desktop posts here, so an observer
// never sees a notification another process forged.
class SimDistributedNotifications final : public DistributedNotifications {
public:
    explicit SimDistributedNotifications(Desktop& desktop);
    ~SimDistributedNotifications() override;

    Subscription observe(const QString& name, Queue& queue, Cb<QString> callback) override;

private:
    struct State;
    std::shared_ptr<State> state_;
    Subscription desktopEvents_;
};

}  // namespace platform::sim
