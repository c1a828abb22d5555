#pragma once

#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/CGError.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

class Queue;

// The procs registered for connection notifications, and their delivery: each notification
// calls every proc registered for its event, on the queue given, with the window id (when there
// is one) as a LE uint32 at byte 8 of 16 bytes of data. Once remove() has returned the proc is
// not called again with that context (remove waits for a delivery under way, unless a proc
// itself removes), so the context may go. Thread-safe; hold it in a shared_ptr.
class ConnectionNotifyProcs : public std::enable_shared_from_this<ConnectionNotifyProcs> {
public:
    static constexpr int kDataLength = 16;

    CGError add(qint32 connection, SkyLight::NotifyProc proc, quint32 event, std::uintptr_t context);
    CGError remove(qint32 connection, SkyLight::NotifyProc proc, quint32 event, std::uintptr_t context);
    bool has(quint32 event) const;
    void post(Queue& queue, quint32 event, std::optional<quint32> window);

private:
    struct Registration {
        qint32 connection = 0;
        SkyLight::NotifyProc proc = nullptr;
        quint32 event = 0;
        std::uintptr_t context = 0;
        bool operator==(const Registration&) const = default;
    };

    // Held while procs are called, and by remove(); recursive, so a proc may remove itself.
    std::recursive_mutex deliveryMutex_;
    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
};

}  // namespace platform
