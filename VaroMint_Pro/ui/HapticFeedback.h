#pragma once

#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"

namespace varomint {

// Trackpad feedback scaled by the one setting "hapticIntensity", read at each call. Callers pick
// the function whose weight matches the event: the generic pattern plays only at full
// (navigation ticks, panels shown), the level change at anything but off (completed actions such
// as drops), the alignment pattern from moderate (file and expansion events) or from medium
// (hover and focus ticks). [main]
void hapticIfFull();
void hapticIfLightOrAbove();
void hapticIfModerateOrAbove();
void hapticIfMediumOrAbove();
// The function of that threshold (`light` is hapticIfLightOrAbove, ...), for callers that are
// handed the weight of their event; nothing for `off`.
void hapticAtOrAbove(HapticIntensity threshold);

}  // namespace varomint
