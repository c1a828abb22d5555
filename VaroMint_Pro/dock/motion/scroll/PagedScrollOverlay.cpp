#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <algorithm>
#include <cmath>

namespace varomint {

PagedScrollOverlay::PagedScrollOverlay(std::shared_ptr<PagedScrollState> state, QString owner, double pixelsPerItem,
                                       bool usesPagingAxisFallback)
    : state_(std::move(state)), owner_(std::move(owner)), pixelsPerItem_(pixelsPerItem),
      usesPagingAxisFallback_(usesPagingAxisFallback) {}

PagedScrollOverlay::~PagedScrollOverlay() {
    // Pending steps find no overlay; the claim stays until `unregister`.
    *alive_ = false;
}

void PagedScrollOverlay::registerWith(DockScrollRouter& router, bool blocksScroll, bool acceptsWheelFallback) {
    if (itemCount() < 2) return;
    router_ = &router;
    isRegistered_ = true;
    router.selectiveOverlayHandler = nullptr;
    router.overlayHandler = [this, alive = std::weak_ptr<bool>(alive_)](const ScrollInput& input) {
        if (const auto a = alive.lock(); a && *a) handleScroll(input);
    };
    if (router.overlayOwner != owner_) router.overlayOwner = owner_;
    router.setOverlayBlocksScroll(blocksScroll);
    router.setOverlayAcceptsWheelFallback(acceptsWheelFallback);
}

double PagedScrollOverlay::pagingDelta(const ScrollInput& input) const {
    // A strip along the dock pages by the movement along it. With the axis fallback, movement
    // across the dock pages when there is hardly any along it; so does a plain wheel turn with
    // no movement along the dock at all (a vertical wheel over a bottom or top dock), which
    // would otherwise page by nothing.
    const bool across = (usesPagingAxisFallback_ && std::abs(input.lateralDelta) < 1.0) ||
                        (input.device == ScrollInput::Device::wheel && input.lateralDelta == 0);
    return across ? -input.delta : input.lateralDelta;
}

double PagedScrollOverlay::stretchFactor(const ScrollInput& input) {
    if (input.device == ScrollInput::Device::wheel) return input.delta > 0 ? 1.03 : 0.97;
    return input.delta <= -1 ? 0.97 : 1 + 0.03 * std::min(input.delta, 1.0);
}

void PagedScrollOverlay::handleScroll(const ScrollInput& input) {
    const bool wheel = input.device == ScrollInput::Device::wheel;
    if (!wheel && input.is(ScrollInput::Phase::ended | ScrollInput::Phase::cancelled)) {
        if (state_->isActive()) commit();
        return;
    }
    const double delta = pagingDelta(input);
    if (!state_->isActive()) {
        const int index = currentIndex();
        state_->beginPaging(index, itemCount());
        if (onActivate) onActivate();
    }
    if (onStretch) {
        onStretch(stretchFactor(input));
        stretchReset_.cancel();
        stretchReset_ = scheduleOnMainAfter(kStretchReset, [this, alive = std::weak_ptr<bool>(alive_)] {
            if (const auto a = alive.lock(); a && *a && onStretch) onStretch(1.0);
        });
    }
    const int before = state_->currentIndex();
    state_->applyScroll(wheel, delta, pixelsPerItem_);
    const int after = state_->currentIndex();
    if (after != before && onPreviewIndex) onPreviewIndex(after);
    if (wheel) scheduleIdleCommit();
}

void PagedScrollOverlay::scheduleIdleCommit() {
    idleCommit_.cancel();
    const double delay = idleCommitDelay ? idleCommitDelay() : Defaults::standard().get(SettingsKeys::panelDismissDelay());
    idleCommit_ = scheduleOnMainAfter(delay, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto a = alive.lock(); a && *a) commit();
    });
}

void PagedScrollOverlay::commit() {
    idleCommit_.cancel();
    idleCommit_ = {};
    if (onStretch) onStretch(1.0);
    if (onCommit) onCommit(state_->currentIndex());
    state_->reset();
}

void PagedScrollOverlay::unregister() {
    if (!isRegistered_) return;
    isRegistered_ = false;
    stretchReset_.cancel();
    stretchReset_ = {};
    if (onStretch) onStretch(1.0);
    if (state_->isActive()) commit();
    // A router claimed by somebody else since ignores a release in our name.
    if (router_) router_->releaseOverlay(owner_);
    router_ = nullptr;
}

}  // namespace varomint
