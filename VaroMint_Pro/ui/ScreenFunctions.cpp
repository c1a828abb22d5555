#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

namespace varomint {

ScreenFunctions::ScreenFunctions(platform::Screens& screens, ScreenFunctionsState& state)
    : ScreenLayout(screens), state_(state) {}

QString ScreenFunctions::stableIdentifier(const platform::Screen& screen) const {
    return displayKey(screen).stableIdentifier;
}

DisplayKey ScreenFunctions::displayKey(const platform::Screen& screen) const {
    // An empty screen object (objectId 0) stands for no screen of the system: never cached.
    const std::uint64_t generation = state_.generation();
    if (screen.objectId != 0)
        if (std::optional<DisplayKey> cached = state_.cachedKey(screen.objectId, generation)) return *cached;
    DisplayKey key = computeDisplayKey(screen);
    if (screen.objectId != 0) state_.storeKey(screen.objectId, generation, key);
    return key;
}

void ScreenFunctions::displaysChanged() const { state_.advanceGeneration(); }

platform::Screen ScreenFunctions::screenUnderMouse(const PointerState& pointer) const {
    std::optional<platform::Screen> screen = screenContainingPoint(pointer.mouseLocation());
    if (!screen) screen = mainDisplayScreen();
    if (screen) {
        state_.setLastScreenUnderMouse(*screen);
        return *screen;
    }
    return state_.lastScreenUnderMouse().value_or(platform::Screen{});
}

}  // namespace varomint
