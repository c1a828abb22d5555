#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragGesture.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/dock/navigation/DockKeyboardNavCoordinator.h"

#include <QLineF>

namespace varomint {

PinnedReorderDragGesture::PinnedReorderDragGesture(DockKeyboardNavCoordinator* coordinator, Config config,
                                                   Callbacks callbacks, std::function<void()> armHaptic)
    : coordinator_(coordinator), config_(std::move(config)), callbacks_(std::move(callbacks)), armHaptic_(std::move(armHaptic)) {}

// The hold timer refers to this gesture; it must not outlive it.
PinnedReorderDragGesture::~PinnedReorderDragGesture() { cancelHold(); }

bool PinnedReorderDragGesture::draggingThis() const {
    return coordinator_ && coordinator_->draggingID() == config_.id;
}

double PinnedReorderDragGesture::opacity() const { return draggingThis() ? kDraggedOpacity : 1.0; }

void PinnedReorderDragGesture::cancelHold() {
    holdTask_.cancel();
    holdTask_ = {};
    holding_ = false;
}

void PinnedReorderDragGesture::apply(QSizeF translation) {
    if (callbacks_.updateDrag)
        callbacks_.updateDrag(translation);
    else if (coordinator_)
        coordinator_->updateDragFromTranslation(config_.dockPosition, translation, config_.iconSize, config_.spacing);
    if (callbacks_.onDragChanged) callbacks_.onDragChanged(translation);
}

void PinnedReorderDragGesture::changed(QSizeF translation, QPointF location) {
    if (!config_.sourceEnabled || !coordinator_) return;
    latestTranslation_ = translation;
    if (draggingThis()) {
        apply(translation);
        return;
    }
    if (!holding_) {
        canArm_ = false;
        holding_ = true;
        holdTask_ = scheduleOnMainAfter(config_.longPressDelay, [this] { canArm_ = true; });
    }
    if (!canArm_) holdOrigin_ = location;
    if (armed_) return;
    if (canArm_ && QLineF(holdOrigin_, location).length() > kArmingDistance) {
        armed_ = true;
        if (armHaptic_) armHaptic_();
        coordinator_->beginDrag(config_.id);
        apply(translation);
    }
}

void PinnedReorderDragGesture::ended() {
    if (!config_.sourceEnabled || !coordinator_) return;
    cancelHold();
    canArm_ = false;
    if (armed_ && draggingThis()) {
        armed_ = false;
        const QPointer<DockKeyboardNavCoordinator> coordinator = coordinator_;
        const std::function<void(QSizeF)> onEnded = callbacks_.onDragEnded;
        if (onEnded) onEnded(latestTranslation_);
        // The drop may have rebuilt the row and taken this tile away; the drag still completes.
        if (coordinator) coordinator->completeDrag();
        return;
    }
    armed_ = false;
    coordinator_->endDrag();
    if (callbacks_.onDragCancelled) callbacks_.onDragCancelled();
}

}  // namespace varomint
