#include "VaroMint_Pro/dock/icons/DockIconKeyboardRaised.h"

#include "VaroMint_Pro/dock/icons/DockTileKeyboardFocus.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"

namespace varomint {

DockIconKeyboardRaised::DockIconKeyboardRaised(DockNavController* navController, std::optional<int> keyboardIndex,
                                               std::optional<QString> panelScreen, QObject* parent)
    : QObject(parent),
      navController_(navController),
      keyboardIndex_(keyboardIndex),
      panelScreen_(std::move(panelScreen)),
      raise_(isFocused()) {
    connect(&raise_, &RaisedIconModifier::lookChanged, this, &DockIconKeyboardRaised::lookChanged);
    if (!navController_) return;
    const auto follow = [this] { raise_.setRaised(isFocused()); };
    connect(navController_, &DockNavController::focusIndexChanged, this, follow);
    connect(navController_, &DockNavController::activeScreenChanged, this, follow);
}

void DockIconKeyboardRaised::setPanelScreen(std::optional<QString> stableDisplayIdentifier) {
    panelScreen_ = std::move(stableDisplayIdentifier);
    raise_.setRaised(isFocused());
}

void DockIconKeyboardRaised::applyTo(QWidget& tile) {
    const auto apply = [this, target = QPointer<QWidget>(&tile)] {
        if (!target) return;
        const RaisedIconModifier::Look look = raise_.look();
        DockTileLookEffect::of(*target).setLayer(DockTileLookEffect::Layer::raise,
                                                 {.scale = look.scale,
                                                  .shadowOpacity = look.shadowOpacity,
                                                  .shadowRadius = look.shadowRadius,
                                                  .shadowOffsetY = look.shadowOffsetY});
    };
    connect(this, &DockIconKeyboardRaised::lookChanged, &tile, apply);
    apply();
}

bool DockIconKeyboardRaised::isFocused() const {
    return isTileKeyboardFocused(navController_, keyboardIndex_, panelScreen_);
}

}  // namespace varomint
