#pragma once

#include "VaroMint_Pro/dock/window/services/MagnificationSlotRegion.h"

namespace varomint {

// The part of the dock a slot belongs to: the scrolling icons, or the fixed items at either end.
using SlotRegion = MagnificationSlotRegion;

}  // namespace varomint
