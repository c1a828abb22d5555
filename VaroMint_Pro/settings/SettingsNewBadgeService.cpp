#include "VaroMint_Pro/settings/SettingsNewBadgeService.h"

#include "Platform/defaults/UserDefaults.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QSet>

namespace varomint {

namespace {

using IdSet = QSet<QString>;

void markSeen(const Defaults& defaults, const IdSet& newIDs, const QString& id) {
    IdSet seen = defaults.get(SettingsKeys::seenNewSettingIDs());
    seen.insert(id);
    defaults.set(SettingsKeys::seenNewSettingIDs(), seen);
    if (!seen.contains(newIDs)) return;
    defaults.set(SettingsKeys::knownSettingsSearchIDs(), defaults.get(SettingsKeys::knownSettingsSearchIDs()) | newIDs);
    defaults.set(SettingsKeys::seenNewSettingIDs(), IdSet());
}

}  // namespace

SettingsNewBadgeService::SettingsNewBadgeService(const QStringList& currentIDs, platform::Platform& platform) {
    const auto defaults = std::make_shared<const Defaults>(platform.defaults().standard());
    const IdSet current(currentIDs.cbegin(), currentIDs.cend());
    const IdSet known = defaults->get(SettingsKeys::knownSettingsSearchIDs());
    const IdSet seen = defaults->get(SettingsKeys::seenNewSettingIDs());

    // First run: everything there is counts as known, so a fresh installation shows no dots.
    if (known.isEmpty()) {
        defaults->set(SettingsKeys::knownSettingsSearchIDs(), current);
        defaults->set(SettingsKeys::seenNewSettingIDs(), IdSet());
        return;
    }
    const IdSet newIDs = current - known;
    if (newIDs.isEmpty()) {
        defaults->set(SettingsKeys::seenNewSettingIDs(), IdSet());
        return;
    }
    const IdSet unseen = newIDs - seen;
    if (unseen.isEmpty()) {
        defaults->set(SettingsKeys::knownSettingsSearchIDs(), known | newIDs);
        defaults->set(SettingsKeys::seenNewSettingIDs(), IdSet());
        return;
    }
    for (const QString& id : currentIDs)
        if (unseen.contains(id) && !registry_.itemIDs.contains(id)) registry_.itemIDs.push_back(id);
    registry_.onSeen = [defaults, newIDs](const QString& id) { markSeen(*defaults, newIDs, id); };
}

void SettingsNewBadgeService::markAllSeen(const QStringList& currentIDs, const std::function<void()>& clearOpenRegistry,
                                          platform::Platform& platform) {
    if (clearOpenRegistry) clearOpenRegistry();
    const Defaults defaults(platform.defaults().standard());
    defaults.set(SettingsKeys::knownSettingsSearchIDs(), IdSet(currentIDs.cbegin(), currentIDs.cend()));
    defaults.set(SettingsKeys::seenNewSettingIDs(), IdSet());
}

}  // namespace varomint
