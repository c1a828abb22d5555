#include "VaroMint_Pro/widgets/stack/BarStripGeometry.h"

#include <algorithm>

namespace varomint {

BarStripGeometry BarStripGeometry::make(qint64 count, double position, bool horizontal, double length,
                                        double thickness) {
    length = std::max(length, 0.0);
    // Up to 3 points off each end, never so much that the track vanishes.
    const double inset = std::clamp((length - kMinimumThumbLength) / 2, 0.0, kEndInset);
    const double trackLength = length - 2 * inset;
    const double thumbLength =
        count < 2 ? trackLength : std::min(trackLength, std::max(kMinimumThumbLength, trackLength / double(count)));
    const double lastPage = std::max<double>(count - 1, 1);
    const double fraction = count < 2 ? 0 : std::clamp(position, 0.0, lastPage) / lastPage;
    const double thumbStart = inset + (trackLength - thumbLength) * fraction;

    const auto along = [&](double start, double extent) {
        return horizontal ? QRectF(start, 0, extent, thickness) : QRectF(0, start, thickness, extent);
    };
    return {along(inset, trackLength), along(thumbStart, thumbLength)};
}

}  // namespace varomint
