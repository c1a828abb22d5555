#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/input/EventTap.h"
#include "Platform/input/KeyEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// The keyboard half of the input area: event taps on the window server's stream, the
// conversion of tapped events into application events, the modifiers held now, and global
// hot keys. [main]
class KeyboardInput {
public:
    virtual ~KeyboardInput() = default;

    // A tap for the event types in `mask` (one bit per type, eventMaskFor). Created enabled;
    // null when the system refuses it (no permission to observe input).
    virtual std::shared_ptr<EventTap> createTap(TapLocation location, TapPlacement placement, TapOptions options,
                                                std::uint64_t mask, TapCallback callback) = 0;
    // Nothing for an event the application layer does not know.
    virtual std::optional<KeyEvent> eventFromCGEvent(const CGEventData& event) = 0;
    // The modifier flags held now, device-dependent bits included.
    virtual std::uint64_t currentModifierFlags() = 0;
    // Runs `pressed` when the key goes down with exactly these Carbon modifiers; the key press
    // then reaches no tap and no application. Nothing when the combination is taken already.
    virtual std::optional<Subscription> registerHotKey(std::uint16_t keyCode, std::uint32_t carbonModifiers,
                                                       Cb<> pressed) = 0;
};

}  // namespace platform
