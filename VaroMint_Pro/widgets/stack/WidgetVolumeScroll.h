#pragma once

namespace varomint {

// The output volume as a lone now-playing widget drives it by scrolling. [main]
class WidgetVolumeScroll {
public:
    virtual ~WidgetVolumeScroll() = default;
    // One scroll step along the dock's scroll axis; true when the volume changed.
    virtual bool handleScroll(bool fluidGesture, double delta) = 0;
    // The scrolling that drove the volume is over.
    virtual void endScrollInteraction() = 0;
};

}  // namespace varomint
