#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"

#include <QLineF>

namespace varomint {

DockLongPressModifier::DockLongPressModifier(double delaySeconds, std::function<void()> tap,
                                             std::function<void()> longPress, std::function<void(bool)> pressedChanged)
    : delay_(delaySeconds), tap_(std::move(tap)), longPress_(std::move(longPress)), pressedChanged_(std::move(pressedChanged)) {}

DockLongPressModifier::~DockLongPressModifier() {
    task_.cancel();
    reset_.cancel();
}

double DockLongPressModifier::now() const {
    return double(platform::Platform::current().clock().uptime().count()) / 1e9;
}

void DockLongPressModifier::scheduleLongPress() {
    if (!longPress_) return;
    deadline_ = now() + delay_;
    if (task_.isValid()) return;  // the running wait sees the later deadline
    // Sleeps until the deadline; a deadline moved meanwhile only means another sleep.
    auto wait = std::make_shared<std::function<void()>>();
    *wait = [this, weakWait = std::weak_ptr(wait)] {
        const double left = deadline_ - now();
        if (left > 0) {
            if (const auto again = weakWait.lock()) task_ = scheduleOnMainAfter(left, [again] { (*again)(); });
            return;
        }
        task_ = {};
        didLongPress_ = true;
        longPress_();
    };
    task_ = scheduleOnMainAfter(delay_, [wait] { (*wait)(); });
}

void DockLongPressModifier::stopPress() {
    const bool was = pressed_;
    pressed_ = false;
    pressStart_.reset();
    task_.cancel();
    task_ = {};
    if (was && pressedChanged_) pressedChanged_(false);
}

void DockLongPressModifier::clearDidLongPressLater() {
    reset_.cancel();
    reset_ = scheduleOnMainAfter(0, [this] { didLongPress_ = false; });
}

void DockLongPressModifier::changed(QPointF location) {
    if (!pressed_) {
        reset_.cancel();
        pressed_ = true;
        didLongPress_ = false;
        drag_ = false;
        pressStart_ = now();
        reference_ = location;
        scheduleLongPress();
        if (pressedChanged_) pressedChanged_(true);
        return;
    }
    const double distance = QLineF(reference_, location).length();
    if (distance <= kRearmDistance) return;
    if (pressStart_ && now() - *pressStart_ >= delay_) {
        task_.cancel();
        task_ = {};
        if (distance > kDragDistance) drag_ = true;
        return;
    }
    if (didLongPress_) return;
    reference_ = location;
    scheduleLongPress();
}

void DockLongPressModifier::ended() {
    if (!pressed_) return;
    stopPress();
    if (didLongPress_) {
        drag_ = false;
        clearDidLongPressLater();
        return;
    }
    const bool wasDrag = std::exchange(drag_, false);
    if (wasDrag) {
        clearDidLongPressLater();
        return;
    }
    didLongPress_ = false;
    if (tap_) tap_();  // last: the tap may rebuild the tile that owns this press
}

void DockLongPressModifier::cancelled() { stopPress(); }

}  // namespace varomint
