#pragma once

#include "VaroMint_Pro/dock/view/lists/DockSlotRegistry.h"

#include <QPointer>

namespace varomint {

class MagnificationCoordinator;

// The slots of a dock window's magnification coordinator: slides, retiring and reviving reach
// it. [main]
class CoordinatorSlotRegistry : public DockSlotRegistry {
public:
    explicit CoordinatorSlotRegistry(MagnificationCoordinator* coordinator = nullptr);
    void setCoordinator(MagnificationCoordinator* coordinator) { coordinator_ = coordinator; }

    void beginStructuralSlide(double seconds) override;
    void retireSlot(const QString& slotId) override;
    void reviveSlots(const QSet<QString>& liveSlotIds) override;

private:
    QPointer<MagnificationCoordinator> coordinator_;
};

}  // namespace varomint
