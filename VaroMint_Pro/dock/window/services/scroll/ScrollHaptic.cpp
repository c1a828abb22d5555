#include "VaroMint_Pro/dock/window/services/scroll/ScrollHaptic.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/HapticThreshold.h"

namespace varomint {

void playScrollHaptic(HapticIntensity threshold) {
    if (hapticFeedbackPlays(Defaults::standard().get(SettingsKeys::hapticIntensity()), threshold))
        platform::Platform::current().haptics().perform(platform::Haptics::Pattern::levelChange);
}

}  // namespace varomint
