#pragma once

#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"

#include <functional>
#include <optional>

namespace varomint {

// The paging of one strip of items by scrolling: a fractional position in items that snaps
// onto the next item as soon as it rounds to it, with a dead zone and a short cooldown after
// each snap so a continuing gesture moves one item at a time. Rubber-banded past the ends
// unless it wraps around. Times are the platform clock's uptime. [main]
class PagedScrollState {
public:
    static constexpr double kRubberBandConstant = 0.55;
    static constexpr double kDeadZone = 0.45;
    static constexpr double kMaxVelocity = 0.35;
    static constexpr double kSnapCooldown = 0.3;

    // Plays feedback at or above a threshold intensity; the system's haptics when none.
    using Haptic = std::function<void(HapticIntensity threshold)>;
    // The wheel-free gesture scale ("volumeScrollSensitivity"); the setting when none.
    using Sensitivity = std::function<double()>;

    explicit PagedScrollState(Haptic haptic = {}, Sensitivity sensitivity = {});

    bool wrapsAround = false;

    bool isActive() const { return isActive_; }
    double position() const { return position_; }
    int itemCount() const { return itemCount_; }
    int lastSnappedIndex() const { return lastSnappedIndex_; }
    int currentIndex() const;

    void beginPaging(int index, int count);
    // `delta` in points, `pointsPerItem` the distance of one item; true when the item changed.
    bool applyScroll(bool wheel, double delta, double pointsPerItem);
    bool move(double delta);
    bool selectWrapping(int index);
    bool selectClamped(int index);
    void reset();

private:
    bool snapIfIndexChanged();
    double rubberBand(double x) const;

    Haptic haptic_;
    Sensitivity sensitivity_;
    bool isActive_ = false;
    double position_ = 0;
    int lastSnappedIndex_ = 0;
    int itemCount_ = 0;
    double deadZoneAccumulator_ = 0;
    bool deadZoneCleared_ = false;
    std::optional<double> snapTime_;
};

}  // namespace varomint
