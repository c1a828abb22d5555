#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <optional>

namespace varomint {

// A hosted piece of the row grows in from 70 % and fades in once, when it is first shown; later
// appearances of the same piece change nothing. [main]
class HostedContentAppear {
public:
    static constexpr double kInitialScale = 0.7;
    static constexpr double kResponseSeconds = 0.3;

    bool appeared() const { return appeared_; }
    double scale() const { return appeared_ ? 1.0 : kInitialScale; }
    double opacity() const { return appeared_ ? 1.0 : 0.0; }

    // The first appearance: the spring to animate the change with at `animationSpeed`, none
    // when animations are off (shown at once); nothing on later appearances.
    struct Appearance {
        std::optional<SpringCurve> spring;
    };
    std::optional<Appearance> appear(double animationSpeed);

private:
    bool appeared_ = false;
};

}  // namespace varomint
