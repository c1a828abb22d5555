#pragma once

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QMap>
#include <QString>

namespace varomint {

// The current form of a per-display settings key. An old key "A-B-<n>-X", n a non-zero
// unsigned 32-bit number and "<n>-X" no UUID, becomes "A-B-<n>"; every other key is kept.
QString migrateDisplayKey(const QString& key);

// Rewrites a per-display dictionary to current keys. An entry already under the current form
// of a key wins over one migrated to it; of two migrated to one key, the first met wins.
// Writes only when a key changed.
template <typename V>
void migrateDisplayKeyedDictionary(const Defaults& defaults, const SettingsKey<QMap<QString, V>>& key) {
    const QMap<QString, V> stored = defaults.get(key);
    if (stored.isEmpty()) return;
    QMap<QString, V> migrated;
    bool changed = false;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QString current = migrateDisplayKey(it.key());
        if (current == it.key()) {
            migrated.insert(current, it.value());
        } else {
            changed = true;
            if (!migrated.contains(current)) migrated.insert(current, it.value());
        }
    }
    if (changed) defaults.set(key, migrated);
}

}  // namespace varomint
