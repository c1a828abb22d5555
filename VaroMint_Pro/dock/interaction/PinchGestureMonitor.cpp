#include "VaroMint_Pro/dock/interaction/PinchGestureMonitor.h"

namespace varomint {

PinchGestureMonitor::PinchGestureMonitor(std::function<void(bool)> setTapEnabled, std::function<void()> haptic)
    : setTapEnabled_(std::move(setTapEnabled)), haptic_(std::move(haptic)) {}

PinchGestureMonitor::Ticket PinchGestureMonitor::registerHandlers(Handlers handlers) {
    const Ticket ticket = nextTicket_++;
    registered_ = Registration{ticket, std::move(handlers)};
    pendingUnregister_.reset();
    if (setTapEnabled_) setTapEnabled_(true);
    return ticket;
}

void PinchGestureMonitor::unregister(Ticket ticket) {
    if (!registered_ || registered_->ticket != ticket) return;
    if (inGesture_) {
        pendingUnregister_ = ticket;
        return;
    }
    clear();
}

void PinchGestureMonitor::handleGestureEvent(qint64 gestureType, qint64 phase, double delta) {
    if (gestureType != kZoomGestureType) return;
    if (phase & kPhaseBegan) return gestureBegan();
    if (phase & (kPhaseEnded | kPhaseCancelled)) return gestureEnded();
    if (!inGesture_ || firedThisGesture_ || !active_ || (!active_->pinchIn && !active_->pinchOut)) return;
    accumulator_ += delta;
    if (accumulator_ < -kThreshold)
        pinchPassedThreshold(Direction::in);
    else if (accumulator_ > kThreshold)
        pinchPassedThreshold(Direction::out);
}

void PinchGestureMonitor::gestureBegan() {
    inGesture_ = true;
    accumulator_ = 0;
    firedThisGesture_ = false;
    active_ = registered_ ? std::optional(registered_->handlers) : std::nullopt;
}

void PinchGestureMonitor::pinchPassedThreshold(Direction direction) {
    if (!inGesture_ || firedThisGesture_ || !active_) return;
    const Handlers handlers = *active_;  // a handler may register anew
    // Once past the threshold the gesture is spent, whether or not the guard lets it act.
    firedThisGesture_ = true;
    if (handlers.guard && !handlers.guard()) return;
    if (haptic_) haptic_();
    const auto& handler = direction == Direction::in ? handlers.pinchIn : handlers.pinchOut;
    if (handler) handler();
}

void PinchGestureMonitor::gestureEnded() {
    inGesture_ = false;
    accumulator_ = 0;
    active_.reset();
    if (pendingUnregister_ && registered_ && registered_->ticket == *pendingUnregister_) clear();
    pendingUnregister_.reset();
}

void PinchGestureMonitor::clear() {
    registered_.reset();
    pendingUnregister_.reset();
    if (setTapEnabled_) setTapEnabled_(false);
}

}  // namespace varomint
