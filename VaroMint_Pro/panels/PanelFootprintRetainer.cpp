#include "VaroMint_Pro/panels/PanelFootprintRetainer.h"

#include <algorithm>

namespace varomint {

QRectF PanelFootprintRetainer::retain(const QRectF& f) {
    if (f.width() > 0 && f.height() > 0) {
        capturedFrame = capturedFrame ? capturedFrame->united(f) : f;
        return *capturedFrame;
    }
    return capturedFrame.value_or(f);
}

QRectF PanelFootprintRetainer::retainLargestSize(const QRectF& f) {
    if (!capturedFrame) {
        if (f.width() > 0 && f.height() > 0) capturedFrame = f;
        return f;
    }
    const QRectF r(f.x(), f.y(), std::max(f.width(), capturedFrame->width()), std::max(f.height(), capturedFrame->height()));
    if (r != *capturedFrame) capturedFrame = r;
    return r;
}

}  // namespace varomint
