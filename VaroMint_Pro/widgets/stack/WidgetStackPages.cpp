#include "VaroMint_Pro/widgets/stack/WidgetStackPages.h"

#include "VaroMint_Pro/ui/Animation.h"

#include <algorithm>

namespace varomint {

WidgetStackPages::WidgetStackPages(Binding binding, bool isVerticalDock, WidgetMarketplace& marketplace,
                                   Countdown countdown, std::function<double()> animationSpeed)
    : binding_(std::move(binding)),
      isVerticalDock_(isVerticalDock),
      marketplace_(marketplace),
      countdown_(std::move(countdown)),
      animationSpeed_(std::move(animationSpeed)),
      lastSeenIndex_(binding_.get().activeIndex) {}

WidgetStackContext WidgetStackPages::makeContext(qint64 requestedIndex) const {
    return WidgetStackContext::make(stack(), isVerticalDock_, requestedIndex, marketplace_);
}

WidgetStackContext WidgetStackPages::context() const {
    const WidgetStackConfig s = stack();
    return WidgetStackContext::make(s, isVerticalDock_, s.activeIndex, marketplace_);
}

std::optional<qint64> WidgetStackPages::primaryPage() const {
    const WidgetStackConfig s = stack();
    if (!s.primaryIndex || s.widgetInstances.isEmpty()) return std::nullopt;
    // The configured widgets clamp it, not the displayable ones.
    return std::min<qint64>(*s.primaryIndex, s.widgetInstances.size() - 1);
}

int WidgetStackPages::transitionDirection(qint64 oldIndex, qint64 newIndex, qint64 count, int current) {
    if (count <= 1 || oldIndex == newIndex) return current;
    // Truncating remainders, as an old index outside the range may leave them negative.
    const qint64 forward = (newIndex - oldIndex + count) % count;
    const qint64 backward = (oldIndex - newIndex + count) % count;
    if (forward < backward) return 1;
    if (forward > backward) return -1;
    return oldIndex < newIndex ? 1 : -1;
}

void WidgetStackPages::updateTransitionDirection(qint64 oldIndex, qint64 newIndex) {
    direction_ = transitionDirection(oldIndex, newIndex, context().count(), direction_);
}

void WidgetStackPages::setActiveIndex(qint64 index, bool animated) {
    WidgetStackConfig s = stack();
    const qint64 n = WidgetStackContext::make(s, isVerticalDock_, 0, marketplace_).count();
    const qint64 target = std::max<qint64>(0, std::min(index, n - 1));
    if (target == s.activeIndex) return;
    const qint64 from = s.activeIndex;
    updateTransitionDirection(from, target);
    std::optional<SpringCurve> spring;
    if (animated) spring = scaledSpring(kPageSpring, animationSpeed_ ? animationSpeed_() : 1.0);
    s.activeIndex = target;
    binding_.set(s);
    lastSeenIndex_ = target;
    // The direction was set for this change already; the observers would only repeat it.
    updateAutoReturn();
    if (pageChanged_) pageChanged_(from, target, spring);
}

void WidgetStackPages::refresh() {
    const qint64 now = stack().activeIndex;
    if (now == lastSeenIndex_) return;
    const qint64 from = lastSeenIndex_;
    lastSeenIndex_ = now;
    observedChange(from, now, std::nullopt);
}

void WidgetStackPages::observedChange(qint64 from, qint64 to, std::optional<SpringCurve> spring) {
    updateTransitionDirection(from, to);
    updateAutoReturn();
    if (pageChanged_) pageChanged_(from, to, spring);
}

void WidgetStackPages::updateAutoReturn() {
    const std::optional<qint64> primary = primaryPage();
    const WidgetStackContext c = context();
    if (!primary || c.count() <= 1 || *primary == stack().activeIndex) {
        if (countdown_.cancel) countdown_.cancel();
        return;
    }
    if (countdown_.start) countdown_.start(autoReturnDelay_);
}

void WidgetStackPages::handleAppear() {
    if (const std::optional<qint64> primary = primaryPage()) setActiveIndex(*primary, false);
}

void WidgetStackPages::returnToPrimary() {
    if (const std::optional<qint64> primary = primaryPage()) setActiveIndex(*primary, true);
}

}  // namespace varomint
