#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/input/EventTap.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/input/NSEventData.h"
#include "Platform/shortcuts/Shortcut.h"

#include <QPointF>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

namespace platform {

// Input: the keyboard (event taps on the window server's stream, the conversion of tapped events
// into application events, the modifiers held now, global hot keys) and the pointer (where it
// is, which buttons are held, event monitors). A global monitor sees the events that go to other
// applications; a local monitor sees those that go to our own windows and may swallow them.
class Input {
public:
    using GlobalHandler = std::function<void(const NSEventData&)>;
    // Returns the event to deliver (unchanged or altered), or nothing to swallow it.
    using LocalHandler = std::function<std::optional<NSEventData>(const NSEventData&)>;

    virtual ~Input() = default;

    // --- Keyboard [main] ---
    // A tap for the event types in `mask` (one bit per type, eventMaskFor). Created enabled;
    // null when the system refuses it (no permission to observe input).
    virtual std::shared_ptr<EventTap> createTap(TapLocation location, TapPlacement placement, TapOptions options,
                                                std::uint64_t mask, TapCallback callback) = 0;
    // Nothing for an event the application layer does not know.
    virtual std::optional<KeyEvent> eventFromCGEvent(const CGEventData& event) = 0;
    // The key event that a Qt key event of one of our own windows stands for, with the
    // application's key code and the modifier flags with their side bits as taps see them;
    // nothing for a key the application has no code for.
    virtual std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& event) = 0;
    // The modifier flags held now, device-dependent bits included.
    virtual std::uint64_t currentModifierFlags() = 0;
    // Runs `pressed` when the key goes down with exactly these Carbon modifiers; the key press
    // then reaches no tap and no application. Nothing when the combination is taken already.
    virtual std::optional<Subscription> registerHotKey(std::uint16_t keyCode, std::uint32_t carbonModifiers,
                                                       Cb<> pressed) = 0;
    // Keeps the presses of these combinations from the focused application until the taps have
    // seen them: a press a filtering tap drops reaches no application, any other reaches it as
    // usual; one the taps do not judge in time (a main thread held up) is taken. A combination
    // another program holds stays with that program; the taps still see it.
    virtual Subscription claimKeys(const std::vector<Shortcut>& combinations) = 0;
    // Keeps every key from other applications and from the system's own bindings while the
    // subscription lives; our own windows still get theirs and taps still see every key. Nothing
    // when the system refuses (another client holds the keyboard).
    virtual std::optional<Subscription> holdKeyboard() = 0;

    // --- Pointer ---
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
