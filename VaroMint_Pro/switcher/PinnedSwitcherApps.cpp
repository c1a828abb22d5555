#include "VaroMint_Pro/switcher/PinnedSwitcherApps.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

namespace varomint {

namespace K = SettingsKeys;

QList<QString> PinnedSwitcherApps::bundleIds() const { return defaults_.get(K::windowSwitcherPinnedBundleIds()); }

void PinnedSwitcherApps::append(const QList<QString>& identifiers) const {
    QList<QString> stored = bundleIds();
    QList<QString> taken;
    for (const QString& id : identifiers)
        if (!id.isEmpty() && !stored.contains(id) && !taken.contains(id)) taken.append(id);
    if (taken.isEmpty()) return;
    defaults_.set(K::windowSwitcherPinnedBundleIds(), stored + taken);
}

void PinnedSwitcherApps::clear() const { defaults_.set(K::windowSwitcherPinnedBundleIds(), QList<QString>{}); }

void PinnedSwitcherApps::remove(const QSet<qsizetype>& offsets) const {
    const QList<QString> stored = bundleIds();
    QList<QString> kept;
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (!offsets.contains(i)) kept.append(stored[i]);
    defaults_.set(K::windowSwitcherPinnedBundleIds(), kept);
}

void PinnedSwitcherApps::reorder(const QList<QString>& rows) const {
    defaults_.set(K::windowSwitcherPinnedBundleIds(), rows);
}

}  // namespace varomint
