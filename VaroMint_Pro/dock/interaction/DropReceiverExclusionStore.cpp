#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"

namespace varomint {

void DropReceiverExclusionStore::setRect(const QString& id, std::optional<QRectF> rect) {
    if (!rect) {
        if (globalRects_.remove(id) == 0) return;
    } else {
        // Layout reports the same frame often: it must not rebuild the receivers.
        const auto existing = globalRects_.constFind(id);
        if (existing != globalRects_.cend() && *existing == *rect) return;
        globalRects_.insert(id, *rect);
    }
    notify();
}

std::optional<QRectF> DropReceiverExclusionStore::rect(const QString& id) const {
    const auto found = globalRects_.constFind(id);
    if (found == globalRects_.cend()) return std::nullopt;
    return *found;
}

void DropReceiverExclusionStore::observe(const QObject* owner, std::function<void()> changed) {
    if (!owner) return;
    observers_.insert(owner, {QPointer<const QObject>(owner), std::move(changed)});
}

void DropReceiverExclusionStore::removeObserver(const QObject* owner) { observers_.remove(owner); }

void DropReceiverExclusionStore::notify() const {
    // A copy: an observer may rebuild a receiver that observes anew.
    const QHash<const QObject*, Observer> observers = observers_;
    for (const Observer& observer : observers)
        if (observer.owner && observer.changed) observer.changed();
}

}  // namespace varomint
