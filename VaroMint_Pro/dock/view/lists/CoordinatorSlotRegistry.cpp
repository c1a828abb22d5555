#include "VaroMint_Pro/dock/view/lists/CoordinatorSlotRegistry.h"

#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"

namespace varomint {

namespace {

// The coordinator's slot registry comes with the dock's motion; until then these do nothing.
template <typename C>
void retire(C& coordinator, const QString& slotId) {
    if constexpr (requires { coordinator.retireSlot(slotId); }) coordinator.retireSlot(slotId);
}

template <typename C>
void revive(C& coordinator, const QSet<QString>& live) {
    if constexpr (requires { coordinator.reviveSlots(live); }) coordinator.reviveSlots(live);
}

}  // namespace

CoordinatorSlotRegistry::CoordinatorSlotRegistry(MagnificationCoordinator* coordinator) : coordinator_(coordinator) {}

void CoordinatorSlotRegistry::beginStructuralSlide(double seconds) {
    if (coordinator_) coordinator_->beginStructuralSlide(seconds);
}

void CoordinatorSlotRegistry::retireSlot(const QString& slotId) {
    if (coordinator_) retire(*coordinator_, slotId);
}

void CoordinatorSlotRegistry::reviveSlots(const QSet<QString>& liveSlotIds) {
    if (coordinator_) revive(*coordinator_, liveSlotIds);
}

}  // namespace varomint
