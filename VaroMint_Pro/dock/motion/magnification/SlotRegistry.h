#pragma once

#include "VaroMint_Pro/dock/motion/magnification/AxisSpan.h"
#include "VaroMint_Pro/dock/motion/magnification/IconSlot.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace varomint {

// The slots of one dock's magnification: every tile instance's registration per id, one active
// slot per id kept sorted along the axis, retired ids, the running approaches and the nearest
// slot by index, and the extents of each region. Indices stay consistent after every operation.
// Main thread.
class SlotRegistry {
public:
    enum class Removal {
        ignored,     // stale generation or unknown owner
        entryOnly,   // another registration was active
        replaced,    // an older registration of the id became active; the order needs a sort
        removed,     // the id has no active slot any more
    };

    double iconSize = 0;
    // Called whenever the cached region extents were recomputed.
    std::function<void()> onSpansRefreshed;

    std::vector<IconSlot>& iconSlots() { return slots_; }
    const std::vector<IconSlot>& iconSlots() const { return slots_; }
    std::optional<int> indexOf(const QString& id) const;
    const IconSlot* activeSlot(const QString& id) const;

    // The newest registration of an id becomes its active slot. Answers the generation the tile
    // keeps for unregistering. The caller re-sorts.
    std::uint64_t add(IconSlot slot, double now);
    Removal remove(const QString& id, const QUuid& owner, std::uint64_t generation, double now);
    // Takes the id's active slot out, keeping its registrations; true when it had one.
    bool retire(const QString& id, double now);
    // Brings back retired ids of `ids` that still have registrations; true when any came back.
    bool revive(const QSet<QString>& ids, double now);
    bool isRegistered(const QString& id, const QUuid& owner) const;
    bool hasOwners(const QString& id) const;
    bool isRetired(const QString& id) const { return tombstones_.contains(id); }

    struct Move {
        bool needsSort = false;
    };
    // Stores the owner's new centre; answers a move of the active slot by 0.5 pt or more.
    std::optional<Move> updateCenter(const QString& id, const QUuid& owner, double center);
    std::optional<Move> updateHalfWidth(const QString& id, const QUuid& owner, double halfWidth);

    // Stable sort by centre, index rebuild, running approaches rebuilt in slot order, the
    // nearest slot followed by id, then the extents.
    void resort();
    void refreshSpans();
    // Runs an owed recompute now; true when one was owed.
    bool runOwedRecompute();

    // A slot-position recompute owed, with or without a sort, and whether it is queued.
    bool deferredPositionRecompute = false;
    bool pendingPositionNeedsSort = false;
    bool positionRecomputeScheduled = false;

    // Running approaches, in start order, and their membership.
    std::vector<int>& activeSpringIndices() { return activeSpringIndices_; }
    const std::vector<int>& activeSpringIndices() const { return activeSpringIndices_; }
    bool isSpringActive(int index) const { return activeSpringSet_.contains(index); }
    void addActiveSpring(int index);
    void dropActiveSpring(int index);
    void clearActiveSprings();

    int nearestSlotIndex = -1;
    const IconSlot* nearestSlot() const;
    IconSlot* nearestSlot();

    const std::optional<AxisSpan>& contentSpan() const { return contentSpan_; }
    const std::optional<AxisSpan>& leadingAccessorySpan() const { return leadingSpan_; }
    const std::optional<AxisSpan>& trailingAccessorySpan() const { return trailingSpan_; }
    const std::optional<AxisSpan>& magnifyingBounds() const { return magnifyingBounds_; }
    double lastSlotChurnTime() const { return lastSlotChurnTime_; }

private:
    void removeActiveSlot(int index, const QString& id, double now);
    void detachActive(int index);

    std::vector<IconSlot> slots_;
    QHash<QString, int> slotIndex_;
    QHash<QString, QHash<QUuid, IconSlot>> owners_;
    QSet<QString> tombstones_;
    std::uint64_t nextGeneration_ = 0;
    std::vector<int> activeSpringIndices_;
    QSet<int> activeSpringSet_;
    std::optional<AxisSpan> contentSpan_;
    std::optional<AxisSpan> leadingSpan_;
    std::optional<AxisSpan> trailingSpan_;
    std::optional<AxisSpan> magnifyingBounds_;
    double lastSlotChurnTime_ = 0;
    std::vector<QString> idsBeforeSort_;
};

}  // namespace varomint
