#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

namespace platform {

class Queue;

// The system's distributed notification centre: notifications other processes post by name.
// Thread-safe.
class DistributedNotifications {
public:
    virtual ~DistributedNotifications() = default;

    // Calls `callback` with the notification's name on `queue` each time one of that name is
    // posted, until the subscription is cancelled.
    virtual Subscription observe(const QString& name, Queue& queue, Cb<QString> callback) = 0;
};

}  // namespace platform
