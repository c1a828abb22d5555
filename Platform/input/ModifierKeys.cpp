#include "Platform/input/ModifierKeys.h"

#include "Platform/input/Constants.h"
#include "Platform/shortcuts/Constants.h"

namespace platform {

std::uint64_t modifierKeyFlags(std::uint16_t keyCode) {
    switch (keyCode) {
    case 55: return kCGEventFlagMaskCommand | kNXDeviceLCmdKeyMask;
    case 54: return kCGEventFlagMaskCommand | kNXDeviceRCmdKeyMask;
    case 56: return kCGEventFlagMaskShift | kNXDeviceLShiftKeyMask;
    case 60: return kCGEventFlagMaskShift | kNXDeviceRShiftKeyMask;
    case 58: return kCGEventFlagMaskAlternate | kNXDeviceLAltKeyMask;
    case 61: return kCGEventFlagMaskAlternate | kNXDeviceRAltKeyMask;
    case 59: return kCGEventFlagMaskControl | kNXDeviceLCtlKeyMask;
    case 62: return kCGEventFlagMaskControl | kNXDeviceRCtlKeyMask;
    default: return 0;
    }
}

std::uint32_t carbonModifiersOf(std::uint64_t flags) {
    std::uint32_t out = 0;
    if (flags & kCGEventFlagMaskShift) out |= kCarbonShiftKey;
    if (flags & kCGEventFlagMaskControl) out |= kCarbonControlKey;
    if (flags & kCGEventFlagMaskAlternate) out |= kCarbonOptionKey;
    if (flags & kCGEventFlagMaskCommand) out |= kCarbonCmdKey;
    return out;
}

}  // namespace platform
