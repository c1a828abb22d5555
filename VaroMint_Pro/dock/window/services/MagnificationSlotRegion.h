#pragma once

namespace varomint {

// The part of the dock row a magnification slot belongs to: the scrolling center row, or the
// fixed zone at its leading or trailing end.
enum class MagnificationSlotRegion { content, leadingAccessory, trailingAccessory };

}  // namespace varomint
