#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"

namespace varomint {

AutoHideState::AutoHideState(bool isVisible, QObject* parent) : QObject(parent), visible_(isVisible) {}

bool AutoHideState::initialVisibility(const DockSettings& settings) {
    return !settings.enableAutoHide || settings.autoHideMode == DockAutoHideMode::windowOverlap;
}

void AutoHideState::setVisible(bool visible, Change change) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged(visible_, change);
}

}  // namespace varomint
