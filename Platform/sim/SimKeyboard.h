#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/input/EventTap.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/shortcuts/Shortcut.h"

#include <QList>

class QKeyEvent;

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::sim {

class Desktop;

// The simulated keyboard, the keyboard half of SimInput. Tests type on it: each event runs
// through the hot keys, then the enabled taps whose mask holds its type, newest head-inserted
// tap first; a tap that drops the event ends its way. An event no one consumed is journalled as
// "input.keyDelivered" with its type and key code, which stands for the frontmost application
// receiving it, unless the keyboard is held: then no application receives it. Taps are refused
// without the input-monitoring permission and at the fault point "input.createTap", holds at
// "input.holdKeyboard". Main thread.
class SimKeyboard final {
public:
    explicit SimKeyboard(Desktop& desktop);
    ~SimKeyboard();
    SimKeyboard(const SimKeyboard&) = delete;
    SimKeyboard& operator=(const SimKeyboard&) = delete;

    std::shared_ptr<EventTap> createTap(TapLocation location, TapPlacement placement, TapOptions options,
                                        std::uint64_t mask, TapCallback callback);
    // A nonzero native virtual key is the key code (the simulated desktop's native codes are the
    // application's); else the key is read from the Qt key on a US layout. Side bits come from
    // the modifiers held on this keyboard.
    std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& event);
    std::uint64_t currentModifierFlags();
    std::optional<Subscription> registerHotKey(std::uint16_t keyCode, std::uint32_t carbonModifiers,
                                               Cb<> pressed);
    // The simulated desktop delivers only what no tap consumed: a claim changes nothing.
    Subscription claimKeys(const std::vector<Shortcut>& combinations);
    std::optional<Subscription> holdKeyboard();

    // --- Driver ---
    // A key press and release with the modifiers held now.
    void key(std::uint16_t keyCode);
    void keyDown(std::uint16_t keyCode, bool isAutorepeat = false);
    void keyUp(std::uint16_t keyCode);
    // A modifier key (54–62) going down or up: the held flags change and a flags-changed event
    // with that key code goes out.
    void pressModifier(std::uint16_t modifierKeyCode);
    void releaseModifier(std::uint16_t modifierKeyCode);
    // Releases every held modifier, one flags-changed event each.
    void releaseAllModifiers();
    // Sends any event as it stands (malformed ones included); true when it was delivered.
    bool post(const CGEventData& event);
    // The system switches every enabled tap off and tells it so.
    void disableTaps(std::uint32_t reason = kCGEventTapDisabledByTimeout);

    int tapCount() const;
    int enabledTapCount() const;
    // Whether a hold of the keyboard lives now.
    bool isHeld() const;

    // The flags a modifier key sets while held: its device-independent flag and its side's bit.
    static std::uint64_t modifierFlags(std::uint16_t modifierKeyCode);

    struct Tap;

private:
    bool deliver(const CGEventData& event);
    std::uint64_t heldFlags() const;

    Desktop& desktop_;
    std::vector<std::shared_ptr<Tap>> taps_;  // in the order they are asked
    struct HotKey;
    std::vector<std::shared_ptr<HotKey>> hotKeys_;
    std::vector<std::shared_ptr<Subscription::Token>> holds_;
    QList<std::uint16_t> heldModifiers_;
};

}  // namespace platform::sim
