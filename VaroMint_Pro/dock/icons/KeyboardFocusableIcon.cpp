#include "VaroMint_Pro/dock/icons/KeyboardFocusableIcon.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"

namespace varomint {

KeyboardFocusableIcon::KeyboardFocusableIcon(const QString& iconId, int index, bool isPreviewable,
                                             DockNavController* controller, double iconSize, QWidget* tile)
    : QObject(tile), iconId_(iconId), iconSize_(iconSize), tile_(tile), effect_(iconId, index, isPreviewable, controller) {
    if (tile_) tile_->setObjectName(iconId_);
    connect(&effect_, &KeyboardFocusEffect::lookChanged, this, &KeyboardFocusableIcon::applyLook);
    applyLook();
}

void KeyboardFocusableIcon::applyLook() {
    if (!tile_) return;
    const KeyboardFocusLook look = effect_.look();
    DockTileLookEffect::of(*tile_).setLayer(DockTileLookEffect::Layer::keyboardFocus,
                                            {.saturation = look.saturation, .opacity = look.opacity});
    if (look.zIndex > 0) tile_->raise();
}

}  // namespace varomint
