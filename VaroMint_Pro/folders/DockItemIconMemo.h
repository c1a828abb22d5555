#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <cstddef>
#include <list>
#include <optional>
#include <unordered_map>

namespace varomint {

// Rendered dock item icons by key, at most 512, dropping the one that has gone longest without
// being stored or found. Emptied only by removeAll. [main]
class DockItemIconMemo {
public:
    struct Key {
        QString itemID;
        ColorScheme colorScheme = ColorScheme::light;
        qint64 customIconVersion = 0;
        double pointSize = 0;  // compared exactly

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    static constexpr int kCapacity = 512;

    // The image under the key, which becomes the most recently used.
    std::optional<QImage> icon(const Key& key);
    // A new key becomes the most recent, evicting the least recent at capacity; an image stored
    // again under a held key replaces the old one and keeps its place.
    void store(const QImage& image, const Key& key);
    void removeAll();

    int count() const { return int(order_.size()); }
    // Least recently used first.
    QList<Key> order() const;

private:
    struct Entry {
        QImage image;
        std::list<Key>::iterator place;
    };

    std::list<Key> order_;
    std::unordered_map<Key, Entry, KeyHash> icons_;
};

}  // namespace varomint
