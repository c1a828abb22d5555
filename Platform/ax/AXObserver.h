#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/AXError.h"

#include <QString>

namespace platform {

// An accessibility observer of one process (AXObserverCreate). Its callback runs on the main
// queue, as the system delivers on the main run loop, with the element and the notification
// name. Dropping the last reference stops every delivery. Thread-safe.
class AXObserver {
public:
    virtual ~AXObserver() = default;
    virtual qint32 pid() const = 0;
    virtual AXError addNotification(const AXElement& element, const QString& notification) = 0;
    virtual AXError removeNotification(const AXElement& element, const QString& notification) = 0;
};

}  // namespace platform
