#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"

#include "VaroMint_Pro/dock/model/ScheduleOnMainAfter.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"

#include <QLineF>

namespace varomint {

namespace {

double uptimeSeconds() { return double(platform::Platform::current().clock().uptime().count()) / 1e9; }

}  // namespace

DockLongPressModifier::DockLongPressModifier(double delaySeconds, std::function<void()> tap,
                                             std::function<void()> longPress, std::function<void(bool)> pressedChanged)
    : delay_(delaySeconds), tap_(std::move(tap)), longPress_(std::move(longPress)), pressedChanged_(std::move(pressedChanged)) {}

DockLongPressModifier::~DockLongPressModifier() { task_.cancel(); }

void DockLongPressModifier::arm(QPointF from) {
    origin_ = from;
    armedAt_ = uptimeSeconds();
    task_.cancel();
    if (!longPress_) return;
    task_ = scheduleOnMainAfter(delay_, [this] {
        if (!pressed_) return;
        didLongPress_ = true;
        longPress_();
    });
}

double DockLongPressModifier::secondsSinceArmed() const { return uptimeSeconds() - armedAt_; }

void DockLongPressModifier::changed(QPointF location) {
    if (!pressed_) {
        pressed_ = true;
        didLongPress_ = false;
        drag_ = false;
        arm(location);
        if (pressedChanged_) pressedChanged_(true);
        return;
    }
    const double distance = QLineF(origin_, location).length();
    if (secondsSinceArmed() < delay_) {
        if (distance > kRearmDistance) arm(location);
        return;
    }
    if (distance > kRearmDistance) task_.cancel();
    if (distance > kDragDistance) drag_ = true;
}

void DockLongPressModifier::ended() {
    if (!pressed_) return;
    pressed_ = false;
    task_.cancel();
    task_ = {};
    if (pressedChanged_) pressedChanged_(false);
    if (!didLongPress_ && !drag_ && tap_) tap_();
}

}  // namespace varomint
