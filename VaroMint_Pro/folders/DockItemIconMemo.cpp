#include "VaroMint_Pro/folders/DockItemIconMemo.h"

#include <QHashFunctions>

namespace varomint {

std::size_t DockItemIconMemo::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t seed = qHash(key.itemID);
    seed = qHashMulti(seed, int(key.colorScheme), key.customIconVersion, key.pointSize);
    return seed;
}

std::optional<QImage> DockItemIconMemo::icon(const Key& key) {
    const auto it = icons_.find(key);
    if (it == icons_.end()) return std::nullopt;
    // The most recent key is found most often; it is already where it belongs.
    if (it->second.place != std::prev(order_.end())) order_.splice(order_.end(), order_, it->second.place);
    return it->second.image;
}

void DockItemIconMemo::store(const QImage& image, const Key& key) {
    if (const auto it = icons_.find(key); it != icons_.end()) {
        it->second.image = image;
        return;
    }
    if (int(order_.size()) >= kCapacity) {
        icons_.erase(order_.front());
        order_.pop_front();
    }
    order_.push_back(key);
    icons_.emplace(key, Entry{image, std::prev(order_.end())});
}

void DockItemIconMemo::removeAll() {
    icons_.clear();
    order_.clear();
}

QList<DockItemIconMemo::Key> DockItemIconMemo::order() const { return QList<Key>(order_.cbegin(), order_.cend()); }

}  // namespace varomint
