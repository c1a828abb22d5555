#pragma once

#include <QSet>
#include <QString>

namespace varomint {

// What a dock's list refresh asks of the magnification's slots: a short pause while tiles slide
// into their new places, and the slots of tiles that left or came back. [main]
class DockSlotRegistry {
public:
    virtual ~DockSlotRegistry() = default;
    virtual void beginStructuralSlide(double seconds) = 0;
    virtual void retireSlot(const QString& slotId) = 0;
    // Every live slot that was retired and is not registered now comes back.
    virtual void reviveSlots(const QSet<QString>& liveSlotIds) = 0;
};

}  // namespace varomint
