#pragma once

namespace varomint {

// A view inside a magnified tile that keeps pictures of its own (a second rendering of scrolling
// text, say) and renders them itself at the pixel density the magnification host asks for.
class MagnificationContentsScaleBoostable {
public:
    virtual ~MagnificationContentsScaleBoostable() = default;
    // `scale` in pixels per point.
    virtual void boostContentsScale(double scale) = 0;
};

}  // namespace varomint
