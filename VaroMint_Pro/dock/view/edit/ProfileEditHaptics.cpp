#include "VaroMint_Pro/dock/view/edit/ProfileEditHaptics.h"

#include "VaroMint_Pro/ui/HapticFeedback.h"

namespace varomint {

ProfileEditHaptics ProfileEditHaptics::system() { return {hapticIfLightOrAbove, hapticIfMediumOrAbove, hapticIfFull}; }

}  // namespace varomint
