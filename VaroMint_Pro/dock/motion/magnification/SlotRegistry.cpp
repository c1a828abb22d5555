#include "VaroMint_Pro/dock/motion/magnification/SlotRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varomint {

namespace {

// The registration with the highest generation.
const IconSlot* newest(const QHash<QUuid, IconSlot>& entries) {
    const IconSlot* best = nullptr;
    for (const IconSlot& s : entries) {
        if (!best || s.generation > best->generation) best = &s;
    }
    return best;
}

struct SpanAccumulator {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    std::optional<AxisSpan> span() const {
        if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
        return AxisSpan{lo, hi};
    }
};

}  // namespace

std::optional<int> SlotRegistry::indexOf(const QString& id) const {
    const auto it = slotIndex_.constFind(id);
    if (it == slotIndex_.cend()) return std::nullopt;
    return *it;
}

const IconSlot* SlotRegistry::activeSlot(const QString& id) const {
    const std::optional<int> i = indexOf(id);
    return i ? &slots_[size_t(*i)] : nullptr;
}

std::uint64_t SlotRegistry::add(IconSlot slot, double now) {
    slot.generation = ++nextGeneration_;
    const QString id = slot.id;
    tombstones_.remove(id);
    owners_[id][slot.ownerID] = slot;
    if (const std::optional<int> i = indexOf(id)) {
        slots_[size_t(*i)] = std::move(slot);
    } else {
        slots_.push_back(std::move(slot));
        slotIndex_.insert(id, int(slots_.size()) - 1);
        lastSlotChurnTime_ = now;
    }
    return nextGeneration_;
}

void SlotRegistry::detachActive(int index) {
    dropActiveSpring(index);
    activeSpringIndices_.erase(std::remove(activeSpringIndices_.begin(), activeSpringIndices_.end(), index),
                               activeSpringIndices_.end());
    if (nearestSlotIndex == index) nearestSlotIndex = -1;
}

SlotRegistry::Removal SlotRegistry::remove(const QString& id, const QUuid& owner, std::uint64_t generation,
                                           double now) {
    auto entries = owners_.find(id);
    if (entries == owners_.end()) return Removal::ignored;
    auto entry = entries->find(owner);
    if (entry == entries->end() || entry->generation != generation) return Removal::ignored;
    entries->erase(entry);
    if (entries->isEmpty()) owners_.erase(entries);

    const std::optional<int> k = indexOf(id);
    if (!k) return Removal::entryOnly;
    IconSlot& active = slots_[size_t(*k)];
    if (active.ownerID != owner || active.generation != generation) return Removal::entryOnly;
    detachActive(*k);
    const auto rest = owners_.constFind(id);
    if (rest != owners_.cend() && !rest->isEmpty()) {
        slots_[size_t(*k)] = *newest(*rest);
        return Removal::replaced;
    }
    removeActiveSlot(*k, id, now);
    return Removal::removed;
}

void SlotRegistry::removeActiveSlot(int index, const QString& id, double now) {
    slots_.erase(slots_.begin() + index);
    slotIndex_.remove(id);
    for (size_t i = size_t(index); i < slots_.size(); ++i) slotIndex_[slots_[i].id] = int(i);
    activeSpringSet_.clear();
    for (int& i : activeSpringIndices_) {
        if (i > index) --i;
        activeSpringSet_.insert(i);
    }
    if (nearestSlotIndex > index) --nearestSlotIndex;
    refreshSpans();
    lastSlotChurnTime_ = now;
}

bool SlotRegistry::retire(const QString& id, double now) {
    tombstones_.insert(id);
    const std::optional<int> k = indexOf(id);
    if (!k) return false;
    detachActive(*k);
    removeActiveSlot(*k, id, now);
    return true;
}

bool SlotRegistry::revive(const QSet<QString>& ids, double now) {
    bool appended = false;
    for (const QString& id : ids) {
        if (!tombstones_.remove(id) || slotIndex_.contains(id)) continue;
        const auto entries = owners_.constFind(id);
        if (entries == owners_.cend() || entries->isEmpty()) continue;
        slots_.push_back(*newest(*entries));
        slotIndex_.insert(id, int(slots_.size()) - 1);
        lastSlotChurnTime_ = now;
        appended = true;
    }
    return appended;
}

bool SlotRegistry::isRegistered(const QString& id, const QUuid& owner) const {
    const auto entries = owners_.constFind(id);
    return entries != owners_.cend() && entries->contains(owner);
}

bool SlotRegistry::hasOwners(const QString& id) const {
    const auto entries = owners_.constFind(id);
    return entries != owners_.cend() && !entries->isEmpty();
}

std::optional<SlotRegistry::Move> SlotRegistry::updateCenter(const QString& id, const QUuid& owner, double center) {
    auto entries = owners_.find(id);
    if (entries == owners_.end()) return std::nullopt;
    auto entry = entries->find(owner);
    if (entry == entries->end()) return std::nullopt;
    entry->centerAxis = center;
    const std::optional<int> k = indexOf(id);
    if (!k) return std::nullopt;
    IconSlot& active = slots_[size_t(*k)];
    if (active.ownerID != owner || !(std::abs(center - active.centerAxis) >= 0.5)) return std::nullopt;
    active.centerAxis = center;
    const size_t i = size_t(*k);
    const bool beforePrevious = i > 0 && slots_[i - 1].centerAxis > center;
    const bool afterNext = i + 1 < slots_.size() && center > slots_[i + 1].centerAxis;
    return Move{beforePrevious || afterNext};
}

std::optional<SlotRegistry::Move> SlotRegistry::updateHalfWidth(const QString& id, const QUuid& owner,
                                                                double halfWidth) {
    auto entries = owners_.find(id);
    if (entries == owners_.end()) return std::nullopt;
    auto entry = entries->find(owner);
    if (entry == entries->end()) return std::nullopt;
    entry->halfWidth = halfWidth;
    const std::optional<int> k = indexOf(id);
    if (!k) return std::nullopt;
    IconSlot& active = slots_[size_t(*k)];
    if (active.ownerID != owner || !(std::abs(halfWidth - active.halfWidth) >= 0.5)) return std::nullopt;
    active.halfWidth = halfWidth;
    return Move{false};
}

void SlotRegistry::resort() {
    deferredPositionRecompute = false;
    pendingPositionNeedsSort = false;
    const QString nearestId =
        nearestSlotIndex >= 0 && size_t(nearestSlotIndex) < slots_.size() ? slots_[size_t(nearestSlotIndex)].id
                                                                           : QString();
    std::stable_sort(slots_.begin(), slots_.end(),
                     [](const IconSlot& a, const IconSlot& b) { return a.centerAxis < b.centerAxis; });
    slotIndex_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) slotIndex_.insert(slots_[i].id, int(i));
    clearActiveSprings();
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].hasSpring) addActiveSpring(int(i));
    }
    if (!nearestId.isNull()) nearestSlotIndex = indexOf(nearestId).value_or(-1);
    refreshSpans();
}

void SlotRegistry::refreshSpans() {
    SpanAccumulator content, leading, trailing, magnifying;
    for (const IconSlot& s : slots_) {
        const double a = s.centerAxis - s.reach(iconSize);
        const double b = s.centerAxis + s.reach(iconSize);
        switch (s.region) {
        case SlotRegion::content: content.add(a, b); break;
        case SlotRegion::leadingAccessory: leading.add(a, b); break;
        case SlotRegion::trailingAccessory: trailing.add(a, b); break;
        }
        if (s.magnifies) magnifying.add(a, b);
    }
    contentSpan_ = content.span();
    leadingSpan_ = leading.span();
    trailingSpan_ = trailing.span();
    magnifyingBounds_ = magnifying.span();
    if (onSpansRefreshed) onSpansRefreshed();
}

bool SlotRegistry::runOwedRecompute() {
    if (!deferredPositionRecompute) return false;
    const bool sort = pendingPositionNeedsSort;
    deferredPositionRecompute = false;
    pendingPositionNeedsSort = false;
    if (sort) {
        resort();
    } else {
        refreshSpans();
    }
    return true;
}

void SlotRegistry::addActiveSpring(int index) {
    if (!activeSpringSet_.contains(index)) {
        activeSpringSet_.insert(index);
        activeSpringIndices_.push_back(index);
    }
}

void SlotRegistry::dropActiveSpring(int index) { activeSpringSet_.remove(index); }

void SlotRegistry::clearActiveSprings() {
    activeSpringIndices_.clear();
    activeSpringSet_.clear();
}

const IconSlot* SlotRegistry::nearestSlot() const {
    return nearestSlotIndex >= 0 && size_t(nearestSlotIndex) < slots_.size() ? &slots_[size_t(nearestSlotIndex)]
                                                                             : nullptr;
}

IconSlot* SlotRegistry::nearestSlot() {
    return nearestSlotIndex >= 0 && size_t(nearestSlotIndex) < slots_.size() ? &slots_[size_t(nearestSlotIndex)]
                                                                             : nullptr;
}

}  // namespace varomint
