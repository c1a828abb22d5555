#pragma once

#include <QHashFunctions>

namespace varomint {

// The part of the dock row a magnification slot belongs to: the scrolling center row, or the
// fixed zone at its leading or trailing end.
enum class MagnificationSlotRegion { content, leadingAccessory, trailingAccessory };

// Beside the type, so that every set of regions hashes alike.
inline size_t qHash(MagnificationSlotRegion region, size_t seed = 0) { return ::qHash(int(region), seed); }

}  // namespace varomint
