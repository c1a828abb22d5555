#include "VaroMint_Pro/dock/view/edit/ProfileEditHaptics.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/HapticThreshold.h"

namespace varomint {

namespace {

std::function<void()> levelChangeFrom(HapticIntensity threshold) {
    return [threshold] {
        if (hapticFeedbackPlays(Defaults::standard().get(SettingsKeys::hapticIntensity()), threshold))
            platform::Platform::current().haptics().perform(platform::Haptics::Pattern::levelChange);
    };
}

}  // namespace

ProfileEditHaptics ProfileEditHaptics::system() {
    return {levelChangeFrom(HapticIntensity::light), levelChangeFrom(HapticIntensity::medium),
            levelChangeFrom(HapticIntensity::full)};
}

}  // namespace varomint
