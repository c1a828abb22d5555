#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varomint {

namespace {

double uptime() {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

}  // namespace

PagedScrollState::PagedScrollState(Haptic haptic, Sensitivity sensitivity)
    : haptic_(haptic ? std::move(haptic) : Haptic(hapticAtOrAbove)),
      sensitivity_(sensitivity ? std::move(sensitivity)
                               : Sensitivity([] { return Defaults::standard().get(SettingsKeys::volumeScrollSensitivity()); })) {}

int PagedScrollState::currentIndex() const {
    // A position that is not a number names no item; rounding it would be undefined.
    if (itemCount_ < 1 || !std::isfinite(position_)) return 0;
    const double rounded = std::round(position_);
    if (wrapsAround) {
        const double r = std::fmod(rounded, double(itemCount_));
        return int(r < 0 ? r + itemCount_ : r);
    }
    return int(std::clamp(rounded, 0.0, double(itemCount_ - 1)));
}

void PagedScrollState::beginPaging(int index, int count) {
    itemCount_ = count;
    position_ = index;
    lastSnappedIndex_ = index;
    isActive_ = true;
    deadZoneAccumulator_ = 0;
    deadZoneCleared_ = false;
    snapTime_.reset();
}

bool PagedScrollState::applyScroll(bool wheel, double delta, double pointsPerItem) {
    if (snapTime_ && uptime() - *snapTime_ < kSnapCooldown) return false;
    if (!std::isfinite(delta)) return false;
    if (wheel) {
        // A wheel notch moves one item its way; a turn without a vertical or horizontal
        // movement has no way and moves nothing.
        if (delta == 0) return false;
        const int target = currentIndex() + (delta > 0 ? 1 : -1);
        return wrapsAround ? selectWrapping(target) : selectClamped(target);
    }
    if (!(pointsPerItem > 0)) return false;
    const double scaled = delta * sensitivity_() / pointsPerItem;
    double step = scaled;
    if (!deadZoneCleared_) {
        deadZoneAccumulator_ += scaled;
        if (std::abs(deadZoneAccumulator_) < kDeadZone) return false;
        deadZoneCleared_ = true;
        step = deadZoneAccumulator_ > 0 ? deadZoneAccumulator_ - kDeadZone : deadZoneAccumulator_ + kDeadZone;
    }
    return move(std::clamp(step, -kMaxVelocity, kMaxVelocity));
}

double PagedScrollState::rubberBand(double x) const {
    const double maxIndex = std::max(itemCount_ - 1, 0);
    if (itemCount_ - 1 < 1) return 0;
    return x * maxIndex * kRubberBandConstant / (x * kRubberBandConstant + maxIndex);
}

bool PagedScrollState::move(double delta) {
    const double maxIndex = std::max(itemCount_ - 1, 0);
    const double proposed = position_ + delta;
    if (wrapsAround) {
        if (proposed < -0.5) position_ = proposed + maxIndex + 1;
        else if (proposed > maxIndex + 0.5) position_ = proposed - maxIndex - 1;
        else position_ = proposed;
    } else {
        if (proposed < 0) position_ = -rubberBand(-proposed);
        else if (proposed > maxIndex) position_ = maxIndex + rubberBand(proposed - maxIndex);
        else position_ = proposed;
    }
    return snapIfIndexChanged();
}

bool PagedScrollState::selectWrapping(int index) {
    position_ = index < 0 ? itemCount_ - 1 : index < itemCount_ ? index : 0;
    return snapIfIndexChanged();
}

bool PagedScrollState::selectClamped(int index) {
    position_ = itemCount_ > 0 ? std::clamp(index, 0, itemCount_ - 1) : 0;
    return snapIfIndexChanged();
}

bool PagedScrollState::snapIfIndexChanged() {
    const int index = currentIndex();
    if (index == lastSnappedIndex_) return false;
    const bool wrapped = wrapsAround && ((lastSnappedIndex_ == 0 && index == itemCount_ - 1) ||
                                         (index == 0 && lastSnappedIndex_ == itemCount_ - 1));
    lastSnappedIndex_ = index;
    position_ = index;
    deadZoneAccumulator_ = 0;
    deadZoneCleared_ = false;
    snapTime_ = uptime();
    haptic_(wrapped ? HapticIntensity::light : HapticIntensity::medium);
    return true;
}

void PagedScrollState::reset() {
    isActive_ = false;
    position_ = 0;
    lastSnappedIndex_ = 0;
    itemCount_ = 0;
    deadZoneAccumulator_ = 0;
    deadZoneCleared_ = false;
    snapTime_.reset();
}

}  // namespace varomint
