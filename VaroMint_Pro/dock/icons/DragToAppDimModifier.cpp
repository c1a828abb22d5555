#include "VaroMint_Pro/dock/icons/DragToAppDimModifier.h"

#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"

#include <QWidget>

#include <chrono>

namespace varomint {

DragToAppDimModifier::DragToAppDimModifier(QWidget* tile, QString iconId, QPointer<DockSelectionState> selection)
    : QObject(tile), tile_(tile), iconId_(std::move(iconId)),
      opacity_(1.0, [this](double value) {
          if (tile_) DockTileLookEffect::of(*tile_).setLayer(DockTileLookEffect::Layer::dragTarget, {.opacity = value});
      }) {
    setSelection(std::move(selection));
}

double DragToAppDimModifier::targetOpacity(const QString& iconId, const std::optional<QString>& targetId) {
    return targetId && *targetId == iconId ? kTargetOpacity : 1.0;
}

void DragToAppDimModifier::setIconId(const QString& iconId) {
    if (iconId == iconId_) return;
    iconId_ = iconId;
    follow();
}

void DragToAppDimModifier::setSelection(QPointer<DockSelectionState> selection) {
    if (selection == selection_ && watching_) return;
    disconnect(watching_);
    selection_ = std::move(selection);
    if (selection_) watching_ = connect(selection_, &DockSelectionState::dragTargetIdChanged, this, &DragToAppDimModifier::follow);
    follow();
}

void DragToAppDimModifier::follow() {
    const double target = targetOpacity(iconId_, selection_ ? selection_->dragTargetId() : std::nullopt);
    if (target == target_) return;
    target_ = target;
    emit targetedChanged(target == kTargetOpacity);
    opacity_.animate(target, std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kDuration)),
                     TimingCurve::easeOut());
}

}  // namespace varomint
