#include "VaroMint_Pro/dock/window/DockNavigationLink.h"

#include "VaroMint_Pro/dock/navigation/DockNavController.h"

namespace varomint {

DockNavigationLink::DockNavigationLink(DockNavController* controller, QString screenIdentifier)
    : controller_(controller), screenIdentifier_(std::move(screenIdentifier)) {}

bool DockNavigationLink::isDockManuallyHidden() const { return controller_ && controller_->isDockManuallyHidden(); }

bool DockNavigationLink::isActive() const { return controller_ && controller_->isActive(); }

bool DockNavigationLink::hasFocus() const { return controller_ && controller_->focusIndex().has_value(); }

bool DockNavigationLink::isActiveScreen() const { return controller_ && controller_->isActiveScreen(screenIdentifier_); }

void DockNavigationLink::deactivate() const {
    if (controller_) controller_->deactivate();
}

void DockNavigationLink::setDockHovered(bool hovered) const {
    if (controller_) controller_->setDockHovered(hovered);
}

void DockNavigationLink::registerKeyHandler() const {
    if (controller_) controller_->registerKeyHandler();
}

}  // namespace varomint
