#include "Platform/skylight/ConnectionNotifyProcs.h"

#include "Platform/exec/Queue.h"
#include "Platform/skylight/Constants.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace platform {

CGError ConnectionNotifyProcs::add(qint32 connection, SkyLight::NotifyProc proc, quint32 event, std::uintptr_t context) {
    if (!proc) return CGError::illegalArgument;
    std::lock_guard lock(mutex_);
    const Registration registration{connection, proc, event, context};
    if (std::ranges::find(registrations_, registration) == registrations_.end()) registrations_.push_back(registration);
    return CGError::success;
}

CGError ConnectionNotifyProcs::remove(qint32 connection, SkyLight::NotifyProc proc, quint32 event, std::uintptr_t context) {
    std::lock_guard delivering(deliveryMutex_);
    std::lock_guard lock(mutex_);
    const auto removed = std::erase(registrations_, Registration{connection, proc, event, context});
    return removed ? CGError::success : CGError::illegalArgument;
}

bool ConnectionNotifyProcs::has(quint32 event) const {
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(registrations_, [event](const Registration& r) { return r.event == event; });
}

void ConnectionNotifyProcs::post(Queue& queue, quint32 event, std::optional<quint32> window) {
    queue.post([weak = weak_from_this(), event, window] {
        const auto self = weak.lock();
        if (!self) return;
        std::array<std::uint8_t, kDataLength> data{};
        if (window) qToLittleEndian<quint32>(*window, data.data() + kSLSNotificationWindowOffset);
        std::lock_guard delivering(self->deliveryMutex_);
        std::vector<Registration> targets;
        {
            std::lock_guard lock(self->mutex_);
            for (const Registration& r : self->registrations_)
                if (r.event == event) targets.push_back(r);
        }
        for (const Registration& r : targets) {
            // A proc may have removed another one meanwhile.
            {
                std::lock_guard lock(self->mutex_);
                if (std::ranges::find(self->registrations_, r) == self->registrations_.end()) continue;
            }
            r.proc(event, window ? data.data() : nullptr, window ? kDataLength : 0, r.context);
        }
    });
}

}  // namespace platform
