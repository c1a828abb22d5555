#include "VaroMint_Pro/widgets/stack/WidgetPageAnimation.h"

#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

bool WidgetPageAnimation::Change::operator==(const Change& other) const {
    if (displayedIndex != other.displayedIndex || animation.has_value() != other.animation.has_value()) return false;
    return !animation || (animation->response() == other.animation->response() &&
                          animation->dampingFraction() == other.animation->dampingFraction());
}

void WidgetPageAnimation::appeared() {
    if (!displayedIndex_) displayedIndex_ = activeIndex_;
}

std::optional<WidgetPageAnimation::Change> WidgetPageAnimation::setActiveIndex(qint64 index, double speed) {
    if (index == activeIndex_) return std::nullopt;
    activeIndex_ = index;
    if (displayedIndex_ == index) return std::nullopt;
    // Before the pages were ever shown there is nothing to animate from.
    const std::optional<SpringCurve> animation = displayedIndex_ ? scaledSpring(animation_, speed) : std::nullopt;
    displayedIndex_ = index;
    return Change{index, animation};
}

}  // namespace varomint
