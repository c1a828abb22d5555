#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <optional>

namespace varomint {

// Fades and scales the dock content in the first time it comes on screen; it never returns to
// the unappeared look while its container lives.
class DockAppearTransitionModifier {
public:
    static constexpr double kUnappearedScale = 0.92;
    static constexpr SpringCurve kAppearSpring{0.34, 0.82};

    bool appeared() const { return appeared_; }
    double scale() const { return appeared_ ? 1.0 : kUnappearedScale; }
    double opacity() const { return appeared_ ? 1.0 : 0.0; }

    // The content came on screen. Returns the run time of the change at `speed` (the appear
    // spring's settling time, scaled); empty when nothing changes or it happens without animation.
    std::optional<double> contentAppeared(double speed);

private:
    bool appeared_ = false;
};

}  // namespace varomint
