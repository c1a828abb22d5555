#include "VaroMint_Pro/dock/icons/KeyboardFocusLook.h"

namespace varomint {

KeyboardFocusLook KeyboardFocusLook::of(bool active, bool focused, bool isPreviewable) {
    if (!active) return {};
    const double saturation = isPreviewable ? 1.0 : 0.0;
    if (focused) return {.opacity = 1, .saturation = saturation, .zIndex = 10};
    return {.opacity = isPreviewable ? 0.7 : 0.3, .saturation = saturation, .zIndex = 0};
}

}  // namespace varomint
