#pragma once

namespace varomint {

// What an icon view added under the dock's magnification host reads of it, to take its render
// density at once.
class MagnificationRenderDensityHost {
public:
    virtual ~MagnificationRenderDensityHost() = default;
    virtual bool isRenderSyncActive() const = 0;
    virtual double contentsScaleBoost() const = 0;
    // The backing scale factor of the host's window; none without a window.
    virtual double windowBackingScaleFactor() const = 0;
};

}  // namespace varomint
