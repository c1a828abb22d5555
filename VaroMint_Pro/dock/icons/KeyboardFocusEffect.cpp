#include "VaroMint_Pro/dock/icons/KeyboardFocusEffect.h"

#include "VaroMint_Pro/dock/icons/KeyboardNavScrollProxy.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

KeyboardFocusEffect::KeyboardFocusEffect(QString iconId, int index, bool isPreviewable, DockNavController* controller,
                                         QObject* parent)
    : QObject(parent), iconId_(std::move(iconId)), index_(index), isPreviewable_(isPreviewable), controller_(controller) {
    if (!controller_) return;
    connect(controller_, &DockNavController::isActiveChanged, this, &KeyboardFocusEffect::lookChanged);
    connect(controller_, &DockNavController::activeScreenChanged, this, &KeyboardFocusEffect::lookChanged);
    connect(controller_, &DockNavController::focusIndexChanged, this, [this] {
        emit lookChanged();
        focusIndexChanged();
    });
}

void KeyboardFocusEffect::setPanelScreen(std::optional<QString> stableDisplayIdentifier) {
    if (stableDisplayIdentifier == panelScreen_) return;
    panelScreen_ = std::move(stableDisplayIdentifier);
    emit lookChanged();
}

KeyboardFocusLook KeyboardFocusEffect::look() const {
    if (!controller_) return {};
    const bool active = controller_->isActive() && controller_->isActiveScreen(panelScreen_);
    const std::optional<int> focus = controller_->focusIndex();
    return KeyboardFocusLook::of(active, active && focus && *focus == index_, isPreviewable_);
}

bool KeyboardFocusEffect::scrollsTo(std::optional<int> newFocus, int index, bool isActiveScreen) {
    return newFocus && *newFocus == index && isActiveScreen;
}

void KeyboardFocusEffect::focusIndexChanged() {
    if (!scrollsTo(controller_->focusIndex(), index_, controller_->isActiveScreen(panelScreen_))) return;
    if (!scrollProxy_) return;
    scrollProxy_->scrollToCentre(iconId_, scaledSpring(kScrollSpring, currentAnimationSpeed()));
}

}  // namespace varomint
