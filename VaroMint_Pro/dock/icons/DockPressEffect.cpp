#include "VaroMint_Pro/dock/icons/DockPressEffect.h"

namespace varomint {

DockPressEffect::Look DockPressEffect::lookAt(double p) {
    return {.scale = 1 + (kPressedScale - 1) * p, .brightness = kPressedBrightness * p};
}

DockPressEffect::DockPressEffect(QObject* parent)
    : QObject(parent), progress_(0, [this](double) { emit lookChanged(); }) {}

void DockPressEffect::setPressed(bool isPressed) {
    if (isPressed == pressed_) return;
    pressed_ = isPressed;
    progress_.spring(isPressed ? 1 : 0, kSpring);
}

}  // namespace varomint
