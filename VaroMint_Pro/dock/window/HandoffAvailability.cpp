#include "VaroMint_Pro/dock/window/HandoffAvailability.h"

#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"

namespace varomint {

bool isHandoffAvailable(platform::Platform& platform) { return NativeDockPreferences(platform).isAvailable(); }

}  // namespace varomint
