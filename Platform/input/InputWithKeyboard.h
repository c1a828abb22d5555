#pragma once

#include "Platform/input/Input.h"

#include <utility>

namespace platform {

// An input backend whose keyboard half is a part of its own, of type Keyboard: the keyboard
// calls go to that part, and the backend answers for the pointer.
template <class Keyboard>
class InputWithKeyboard : public Input {
public:
    std::shared_ptr<EventTap> createTap(TapLocation location, TapPlacement placement, TapOptions options,
                                        std::uint64_t mask, TapCallback callback) final {
        return keyboard_.createTap(location, placement, options, mask, std::move(callback));
    }
    std::optional<KeyEvent> eventFromCGEvent(const CGEventData& event) final { return keyEventFromCGEvent(event); }
    std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& event) final { return keyboard_.keyEventFromQt(event); }
    std::uint64_t currentModifierFlags() final { return keyboard_.currentModifierFlags(); }
    std::optional<Subscription> registerHotKey(std::uint16_t keyCode, std::uint32_t carbonModifiers,
                                               Cb<> pressed) final {
        return keyboard_.registerHotKey(keyCode, carbonModifiers, std::move(pressed));
    }
    Subscription claimKeys(const std::vector<Shortcut>& combinations) final {
        return keyboard_.claimKeys(combinations);
    }
    std::optional<Subscription> holdKeyboard() final { return keyboard_.holdKeyboard(); }

protected:
    // The keyboard is built from `args`.
    template <class... Args>
    explicit InputWithKeyboard(Args&&... args) : keyboard_(std::forward<Args>(args)...) {}

    Keyboard& keyboardPart() { return keyboard_; }

private:
    Keyboard keyboard_;
};

}  // namespace platform
