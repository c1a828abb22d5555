#include "VaroMint_Pro/dock/window/autohide/AutoHideVisibilityObserver.h"

#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"

namespace varomint {

AutoHideVisibilityObserver::AutoHideVisibilityObserver(AutoHideState& state, bool shouldAutoHide,
                                                       std::function<void(bool)> onSlideOffscreenChanged,
                                                       std::function<void()> onVisibilityChanged, QObject* parent)
    : QObject(parent),
      state_(state),
      shouldAutoHide_(shouldAutoHide),
      offscreen_(shouldAutoHide && !state.isVisible()),
      onSlideOffscreenChanged_(std::move(onSlideOffscreenChanged)),
      onVisibilityChanged_(std::move(onVisibilityChanged)) {
    connect(&state_, &AutoHideState::visibleChanged, this, [this] {
        reevaluate();
        if (onVisibilityChanged_) onVisibilityChanged_();
    });
}

void AutoHideVisibilityObserver::setShouldAutoHide(bool shouldAutoHide) {
    if (shouldAutoHide_ == shouldAutoHide) return;
    shouldAutoHide_ = shouldAutoHide;
    reevaluate();
}

void AutoHideVisibilityObserver::reevaluate() {
    const bool offscreen = shouldAutoHide_ && !state_.isVisible();
    if (offscreen == offscreen_) return;
    offscreen_ = offscreen;
    if (onSlideOffscreenChanged_) onSlideOffscreenChanged_(offscreen);
}

}  // namespace varomint
