#include "VaroMint_Pro/switcher/SwitcherEnvironment.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"

namespace varomint {

SwitcherEnvironment SwitcherEnvironment::fromPlatform(platform::Platform& platform) {
    platform::Input* input = &platform.input();
    SwitcherEnvironment environment;
    environment.pointer = {[input] { return input->mouseLocation(); }, [input] { return input->pressedMouseButtons(); }};
    environment.addGlobalMouseDownMonitor = [input](std::function<void()> clicked) {
        constexpr quint64 kMouseDowns = platform::eventMaskFor(platform::kNSEventTypeLeftMouseDown) |
                                        platform::eventMaskFor(platform::kNSEventTypeRightMouseDown) |
                                        platform::eventMaskFor(platform::kNSEventTypeOtherMouseDown);
        std::optional<platform::Subscription> monitor =
            input->addGlobalMonitor(kMouseDowns, [clicked = std::move(clicked)](const platform::NSEventData&) { clicked(); });
        return monitor ? std::move(*monitor) : platform::Subscription();
    };
    environment.holdKeyboard = [input] { return input->holdKeyboard(); };
    platform::Haptics* haptics = &platform.haptics();
    environment.playHaptic = [haptics] { haptics->perform(platform::Haptics::Pattern::generic); };
    return environment;
}

SwitcherEnvironment SwitcherEnvironment::fromPlatform() { return fromPlatform(platform::Platform::current()); }

}  // namespace varomint
