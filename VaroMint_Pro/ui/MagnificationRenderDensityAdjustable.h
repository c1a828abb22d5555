#pragma once

namespace varomint {

// A view that the dock's magnification host asks to draw at a higher pixel density while it
// enlarges icons, and to return to the normal density when the magnification stops.
class MagnificationRenderDensityAdjustable {
public:
    virtual ~MagnificationRenderDensityAdjustable() = default;
    // `target` in pixels per point; 0 asks for none.
    virtual void updateMagnifiedDensityTarget(double target) = 0;
    virtual void scheduleDensityRelease() = 0;
};

}  // namespace varomint
