#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace varomint {

using Phase = ScrollWheelEvent::Phase;

ScrollWheelTracker::ScrollWheelTracker(QWidget* view, OnScroll onScroll)
    : QObject(view), view_(view), onScroll_(std::move(onScroll)) {
    // Watching the application lets the tracker see an event as its window receives it, once,
    // before the window hands it to a widget.
    QCoreApplication::instance()->installEventFilter(this);
}

ScrollWheelTracker::~ScrollWheelTracker() = default;

bool ScrollWheelTracker::accepts(const ScrollWheelEvent& event) {
    if (event.momentumPhase != Phase::none) return lastGesturePassed_;
    const bool vertical = std::abs(event.scrollingDeltaY) > std::abs(event.scrollingDeltaX);
    const bool moved = event.scrollingDeltaY != 0 || event.scrollingDeltaX != 0;
    switch (event.phase) {
        case Phase::none: return vertical;
        case Phase::mayBegin:
            // Fingers resting before the gesture: it is decided by its first movement.
            if (gesture_ == Gesture::none) gesture_ = Gesture::deciding;
            return gesture_ != Gesture::blocked;
        case Phase::began:
            gesture_ = !moved ? Gesture::deciding : vertical ? Gesture::passed : Gesture::blocked;
            lastGesturePassed_ = gesture_ == Gesture::passed;
            return gesture_ != Gesture::blocked;
        case Phase::changed:
        case Phase::stationary:
            if (gesture_ == Gesture::deciding && moved) {
                gesture_ = vertical ? Gesture::passed : Gesture::blocked;
                lastGesturePassed_ = gesture_ == Gesture::passed;
            }
            return gesture_ == Gesture::passed || gesture_ == Gesture::deciding;
        case Phase::ended:
        case Phase::cancelled: {
            const bool passed = gesture_ == Gesture::passed || gesture_ == Gesture::deciding;
            gesture_ = Gesture::none;
            return passed;
        }
    }
    return false;
}

bool ScrollWheelTracker::handle(const ScrollWheelEvent& event) {
    if (!accepts(event) || !onScroll_) return false;
    return onScroll_(event);
}

bool ScrollWheelTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !view_) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window != view_->window()->windowHandle()) return false;
    return handle(ScrollWheelEvent::from(*static_cast<QWheelEvent*>(event)));
}

}  // namespace varomint
