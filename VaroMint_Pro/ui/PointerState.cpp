#include "VaroMint_Pro/ui/PointerState.h"

#include "Platform/core/Platform.h"
#include "Platform/input/Input.h"

namespace varomint {

PointerState PointerState::system() {
    return {[] { return platform::Platform::current().input().mouseLocation(); },
            [] { return platform::Platform::current().input().pressedMouseButtons(); }};
}

}  // namespace varomint
