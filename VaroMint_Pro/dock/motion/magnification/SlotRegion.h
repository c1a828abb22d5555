#pragma once

namespace varomint {

// The part of the dock a slot belongs to: the scrolling icons, or the fixed items at either end.
enum class SlotRegion { content, leadingAccessory, trailingAccessory };

}  // namespace varomint
