#include "VaroMint_Pro/previews/PointerDisplay.h"

#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

namespace varomint {

std::optional<quint32> pointerDisplayID(const ScreenFunctions& screens, const PointerState& pointer) {
    const platform::Screen screen = screens.screenUnderMouse(pointer);
    if (screen == platform::Screen{}) return std::nullopt;  // no screen at all
    return ScreenFunctions::displayID(screen);
}

}  // namespace varomint
