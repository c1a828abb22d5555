#include "VaroMint_Pro/dock/view/lists/CoordinatorSlotRegistry.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

namespace varomint {

CoordinatorSlotRegistry::CoordinatorSlotRegistry(MagnificationCoordinator* coordinator) : coordinator_(coordinator) {}

void CoordinatorSlotRegistry::beginStructuralSlide(double seconds) {
    if (coordinator_) coordinator_->beginStructuralSlide(seconds);
}

void CoordinatorSlotRegistry::retireSlot(const QString& slotId) {
    if (coordinator_) coordinator_->retireSlot(slotId);
}

void CoordinatorSlotRegistry::reviveSlots(const QSet<QString>& liveSlotIds) {
    if (coordinator_) coordinator_->reviveRetiredSlots(liveSlotIds);
}

}  // namespace varomint
