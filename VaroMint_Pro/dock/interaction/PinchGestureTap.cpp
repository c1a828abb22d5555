#include "VaroMint_Pro/dock/interaction/PinchGestureTap.h"

#include "VaroMint_Pro/ui/HapticFeedback.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Constants.h"
#include "Platform/input/EventTap.h"
#include "Platform/input/Input.h"

namespace varomint {

PinchGestureTap::PinchGestureTap(platform::Platform& platform)
    : platform_(platform), monitor_([this](bool enabled) { setTapEnabled(enabled); }, [] { hapticIfLightOrAbove(); }) {}

PinchGestureTap::~PinchGestureTap() {
    retry_.cancel();
    if (tap_) tap_->invalidate();
}

void PinchGestureTap::setTapEnabled(bool enabled) {
    if (tap_) {
        tap_->setEnabled(enabled);
        return;
    }
    if (enabled) start();
}

void PinchGestureTap::start() {
    retry_.cancel();
    tap_ = platform_.input().createTap(
        platform::TapLocation::hid, platform::TapPlacement::headInsert, platform::TapOptions::listenOnly,
        platform::eventMaskFor(platform::kCGEventGesture), [this](const platform::CGEventData& event) {
            if (event.type == platform::kCGEventTapDisabledByTimeout) {
                if (tap_ && (monitor_.isRegistered() || monitor_.isGestureActive())) tap_->setEnabled(true);
            } else if (event.type == platform::kCGEventGesture) {
                monitor_.handleGestureEvent(event.gestureType, event.gesturePhase, event.magnification);
            }
            return std::optional(event);
        });
    if (tap_) return;
    // Refused (no permission to observe input yet): asked again while a tile still waits.
    retry_ = platform_.executor().main().postAfter(kRetryInterval, [this] {
        if (monitor_.isRegistered() && !tap_) start();
    });
}

}  // namespace varomint
