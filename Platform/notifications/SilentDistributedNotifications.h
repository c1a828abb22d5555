#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/notifications/DistributedNotifications.h"

namespace platform {

// The notification centre of a desktop that posts none of the names the program listens for.
class SilentDistributedNotifications final : public DistributedNotifications {
public:
    Subscription observe(const QString&, Queue& queue, Cb<QString> callback) override {
        return posted_.add(queue, std::move(callback));
    }

private:
    Subscribers<QString> posted_;
};

}  // namespace platform
