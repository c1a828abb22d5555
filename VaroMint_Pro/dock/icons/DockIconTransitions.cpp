#include "VaroMint_Pro/dock/icons/DockIconTransitions.h"

#include "VaroMint_Pro/dock/icons/DockIconDerivedValues.h"
#include "VaroMint_Pro/dock/icons/DockIconInputs.h"

#include <algorithm>
#include <utility>

namespace varomint {

DockIconTransitions::DockIconTransitions(std::function<void()> layoutChanged, std::function<void()> drawingChanged)
    : labelBand_(0, [layoutChanged](double) { if (layoutChanged) layoutChanged(); }),
      badge_(0, [drawingChanged](double) { if (drawingChanged) drawingChanged(); }),
      dimBrightness_(0, [drawingChanged](double) { if (drawingChanged) drawingChanged(); }),
      dimOpacity_(1, [drawingChanged](double) { if (drawingChanged) drawingChanged(); }) {}

void DockIconTransitions::follow(const DockIconInputs& in, const DockIconDerivedValues& v) {
    const Keys keys{.labelEligible = v.labelEligible,
                    .labelCollapsed = v.labelCollapsed,
                    .badgeVisible = v.badgeVisible,
                    .allMinimized = in.allMinimized,
                    .dimOpacity = v.dimOpacity};
    const double brightness = v.dimmed ? kDimBrightness : 0;
    const double opacity = v.dimmed ? v.dimOpacity : 1;
    if (v.badgeVisible) badgeCount_ = in.notificationCount;
    if (!last_) {
        labelBand_.set(v.labelBand);
        badge_.set(v.badgeVisible ? 1 : 0);
        dimBrightness_.set(brightness);
        dimOpacity_.set(opacity);
        last_ = keys;
        return;
    }
    const Keys was = *std::exchange(last_, keys);
    if (keys.labelEligible != was.labelEligible || keys.labelCollapsed != was.labelCollapsed)
        labelBand_.spring(v.labelBand, kLabelSpring);
    else if (labelBand_.isAnimating())
        labelBand_.spring(v.labelBand, kLabelSpring);  // a fold under way ends where the tile is now
    else
        labelBand_.set(v.labelBand);
    if (keys.badgeVisible != was.badgeVisible) badge_.spring(v.badgeVisible ? 1 : 0, kBadgeSpring);
    if (keys.allMinimized != was.allMinimized || keys.dimOpacity != was.dimOpacity) {
        dimBrightness_.animate(brightness, seconds(kDimSeconds), TimingCurve::easeInOut());
        dimOpacity_.animate(opacity, seconds(kDimSeconds), TimingCurve::easeInOut());
    } else if (!dimOpacity_.isAnimating()) {
        dimBrightness_.set(brightness);
        dimOpacity_.set(opacity);
    }
}

double DockIconTransitions::badgeScale() const { return std::max(kBadgeHiddenScale, badge_.value()); }

bool DockIconTransitions::isAnimating() const {
    return labelBand_.isAnimating() || badge_.isAnimating() || dimOpacity_.isAnimating();
}

}  // namespace varomint
