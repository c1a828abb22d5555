#pragma once

#include "VaroMint_Pro/dock/icons/DockTileLook.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <functional>
#include <optional>

namespace varomint {

struct DockIconDerivedValues;
struct DockIconInputs;

// How a tile moves between two evaluations: its label band folds on a critically damped spring
// when the label becomes (in)eligible or collapses, its badge scales and fades in or out on a
// spring when it appears or goes, and its dimming eases when the windows' minimized state or the
// dim opacity changes. Any other change takes effect at once. [main]
class DockIconTransitions {
public:
    static constexpr SpringCurve kLabelSpring{0.15, 1};
    static constexpr SpringCurve kBadgeSpring{0.25, 0.85};
    static constexpr double kDimSeconds = 0.25;
    static constexpr double kDimBrightness = -0.2;
    // A badge on its way in or out is scaled from this, not from 0, about its centre.
    static constexpr double kBadgeHiddenScale = 0.00001;

    // `layoutChanged` runs on every step of the label band, `drawingChanged` on every step of
    // the badge and of the dimming.
    DockIconTransitions(std::function<void()> layoutChanged, std::function<void()> drawingChanged);

    // A new evaluation; the first one is taken as it is.
    void follow(const DockIconInputs& inputs, const DockIconDerivedValues& derived);

    double labelBand() const { return labelBand_.value(); }
    // 0 gone, 1 shown; the badge is drawn while above 0.
    double badgePresence() const { return badge_.value(); }
    double badgeScale() const;
    // The count of the badge drawn: the last shown one while it leaves.
    std::optional<int> badgeCount() const { return badgeCount_; }
    // The dimming layer of the tile's look.
    DockTileLook dimLook() const { return {.brightness = dimBrightness_.value(), .opacity = dimOpacity_.value()}; }
    bool isAnimating() const;

private:
    struct Keys {
        bool labelEligible = false;
        bool labelCollapsed = false;
        bool badgeVisible = false;
        bool allMinimized = false;
        double dimOpacity = 1;
    };

    std::optional<Keys> last_;
    AnimatedValue labelBand_;
    AnimatedValue badge_;
    std::optional<int> badgeCount_;
    AnimatedValue dimBrightness_;
    AnimatedValue dimOpacity_;
};

}  // namespace varomint
