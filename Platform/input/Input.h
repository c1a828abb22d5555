#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/input/NSEventData.h"

#include <QPointF>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace platform {

// Pointer and keyboard input. The pointer part: where the pointer is, which buttons are held,
// and event monitors. A global monitor sees the events that go to other applications; a local
// monitor sees those that go to our own windows and may swallow them. The key taps and key
// conversions join this interface without changing these calls.
class Input {
public:
    using GlobalHandler = std::function<void(const NSEventData&)>;
    // Returns the event to deliver (unchanged or altered), or nothing to swallow it.
    using LocalHandler = std::function<std::optional<NSEventData>(const NSEventData&)>;

    virtual ~Input() = default;

    // Screen coordinates (bottom-left origin). Thread-safe.
    virtual QPointF mouseLocation() = 0;
    // kPrimaryMouseButton | kSecondaryMouseButton | ... Thread-safe.
    virtual quint32 pressedMouseButtons() = 0;

    // [main] Handlers run on the main queue. Nothing when the system refuses the monitor.
    virtual std::optional<Subscription> addGlobalMonitor(quint64 mask, GlobalHandler handler) = 0;
    // [main] Always granted; runs on the main thread before the event reaches its window.
    virtual Subscription addLocalMonitor(quint64 mask, LocalHandler handler) = 0;
};

}  // namespace platform
