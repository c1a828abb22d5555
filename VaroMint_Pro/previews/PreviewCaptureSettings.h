#pragma once

#include "VaroMint_Pro/settingsvalues/WindowCaptureQuality.h"

namespace varomint {

class Defaults;

// The capture settings the preview service hands to the window library, in hand-over order,
// read from their keys at the moment of the hand-over.
struct PreviewCaptureSettings {
    double cacheDuration = 30.0;  // seconds a captured image stays cached
    WindowCaptureQuality quality = WindowCaptureQuality::nominal;
    int imageScaleDivisor = 1;

    bool operator==(const PreviewCaptureSettings&) const = default;

    static PreviewCaptureSettings read(const Defaults& defaults);

    // "windowPreviewImageScale" truncated to a whole number, 1 when that is below 2. A value
    // that is no finite number or too large for a whole number gives 1 (full resolution), so a
    // hand-edited entry can neither overflow the conversion nor shrink captures to nothing.
    static int divisorFromScale(double imageScale);
};

}  // namespace varomint
