#include "VaroMint_Pro/ui/HapticFeedback.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/HapticThreshold.h"

namespace varomint {

namespace {

using Pattern = platform::Haptics::Pattern;

void playIf(HapticIntensity threshold, Pattern pattern) {
    if (hapticFeedbackPlays(Defaults::standard().get(SettingsKeys::hapticIntensity()), threshold))
        platform::Platform::current().haptics().perform(pattern);
}

}  // namespace

void hapticIfFull() { playIf(HapticIntensity::full, Pattern::generic); }
void hapticIfLightOrAbove() { playIf(HapticIntensity::light, Pattern::levelChange); }
void hapticIfModerateOrAbove() { playIf(HapticIntensity::moderate, Pattern::alignment); }
void hapticIfMediumOrAbove() { playIf(HapticIntensity::medium, Pattern::alignment); }

void hapticAtOrAbove(HapticIntensity threshold) {
    switch (threshold) {
    case HapticIntensity::off: return;
    case HapticIntensity::light: return hapticIfLightOrAbove();
    case HapticIntensity::moderate: return hapticIfModerateOrAbove();
    case HapticIntensity::medium: return hapticIfMediumOrAbove();
    case HapticIntensity::full: return hapticIfFull();
    }
}

}  // namespace varomint
