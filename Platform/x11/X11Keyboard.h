#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/input/EventTap.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/shortcuts/Shortcut.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

namespace platform {
class Executor;
class SystemLog;
}  // namespace platform

namespace platform::x11 {

class X11Session;

// The keyboard of an X11 desktop, the keyboard half of X11Input. Taps see every key of every
// client through XInput 2's raw events on the root window (delivered even while another client
// grabs the keyboard), turned into the application's key codes with the modifiers held at that
// moment; the flags follow the modifier keys themselves, so left and right are told apart. X has
// no way to take an event away from the client it goes to, so a tap here only observes: an event
// a filtering tap drops goes no further through our taps but still reaches the focused client. A
// key that must not reach other clients is a hot key: a passive grab of the key on the root
// window, made for every Caps Lock and Num Lock state so that it fires whatever locks are on. A
// combination another client holds (X's BadAccess) is refused and written to the system log; a
// hot key press reaches no tap. Cancelling a hot key returns once the server has let the key go.
// Holding the keyboard is an active grab on the root window, made on the connection our own
// windows use (Qt's, when it shows them on this server; else the hot keys' connection), with
// owner events, so our windows still get their keys and no other client or the window manager
// gets any; raw events still reach the taps. Holds nest: the grab goes with the last one.
// A claimed key is a passive grab on the hot keys' connection that freezes the keyboard on its
// press: the taps see the press through the raw events, and the server then either lets the
// grab go on (a tap dropped it: the press and its release reach no client) or replays the press
// to the focused client. A press the taps do not answer within a second is replayed.
// Option is the key that Alt sets (normally Mod1), Command the one Super sets (normally Mod4).
// Taps that ask for gestures also get the touchpad pinches Qt reports over our own windows.
// Taps and hot key callbacks run on the main queue. No key data is logged.
class X11Keyboard final {
public:
    X11Keyboard(std::shared_ptr<X11Session> session, Executor& executor, SystemLog* log);
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    // Null without XInput 2.2 (raw events cannot be had) or once the server is gone.
    std::shared_ptr<EventTap> createTap(TapLocation location, TapPlacement placement, TapOptions options,
                                        std::uint64_t mask, TapCallback callback);
    // The key is the one the event's X key code is on (its unshifted keysym, as the taps read
    // it), else the one its keysym names, else the Qt key on a US layout. The side of a modifier
    // key's own event is its keysym's; those of other held modifiers come from the raw events,
    // which another connection reads, so a modifier pressed just before may not have one yet.
    // Caps Lock comes from the event's own state.
    std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& event);
    // Asked of the server: the modifier keys down now, and Caps Lock's state.
    std::uint64_t currentModifierFlags();
    std::optional<Subscription> registerHotKey(std::uint16_t keyCode, std::uint32_t carbonModifiers,
                                               Cb<> pressed);
    Subscription claimKeys(const std::vector<Shortcut>& combinations);
    // Main thread. Nothing when another client holds the keyboard.
    std::optional<Subscription> holdKeyboard();

    struct State;

private:
    std::shared_ptr<X11Session> session_;  // outlives the state
    std::shared_ptr<State> state_;
};

}  // namespace platform::x11
