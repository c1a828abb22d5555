#pragma once

#include "VaroMint_Pro/dock/interaction/PinchGestureMonitor.h"

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"

#include <memory>

namespace platform {
class EventTap;
class Platform;
}  // namespace platform

namespace varomint {

// The program's one pinch gesture monitor together with the listen-only tap that feeds it:
// the tap is made when a tile first registers, switched off while nothing is registered, made
// again each second while the system refuses it and a tile still waits, and switched back on
// after the system turned it off for a slow answer. [main]
class PinchGestureTap {
public:
    static constexpr platform::Duration kRetryInterval{1'000'000'000};

    explicit PinchGestureTap(platform::Platform& platform);
    ~PinchGestureTap();
    PinchGestureTap(const PinchGestureTap&) = delete;
    PinchGestureTap& operator=(const PinchGestureTap&) = delete;

    PinchGestureMonitor& monitor() { return monitor_; }
    bool hasTap() const { return bool(tap_); }

private:
    void setTapEnabled(bool enabled);
    void start();

    platform::Platform& platform_;
    PinchGestureMonitor monitor_;
    std::shared_ptr<platform::EventTap> tap_;
    platform::WorkItem retry_;
};

}  // namespace varomint
