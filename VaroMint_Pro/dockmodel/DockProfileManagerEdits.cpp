#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/CustomIconReferences.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <algorithm>

namespace varomint {

void DockProfileManager::updateConfiguration(const QString& profileId,
                                             const std::function<void(DockConfiguration&)>& change) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return;
    DockConfiguration configuration = profiles_[index].configuration;
    change(configuration);
    profiles_[index].configuration.preservedItems = configuration.preservedItems;
    editConfiguration(profileId, [&configuration](QList<DockItem>& items) { items = configuration.pinnedItems; });
}

void DockProfileManager::replaceConfiguration(const QString& profileId, DockConfiguration configuration) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return;
    // An editor that never saw the entries this version cannot read passes none; they stay.
    if (configuration.preservedItems.isEmpty())
        configuration.preservedItems = profiles_[index].configuration.preservedItems;
    profiles_[index].configuration.preservedItems = configuration.preservedItems;
    editConfiguration(profileId, [&configuration](QList<DockItem>& items) { items = configuration.pinnedItems; });
}

void DockProfileManager::ungroupItem(const QString& profileId, const DockItem& group, const QList<DockItem>& members) {
    const QString groupId = group.id();
    editConfiguration(profileId, [&](QList<DockItem>& items) {
        const auto found =
            std::find_if(items.begin(), items.end(), [&groupId](const DockItem& item) { return item.id() == groupId; });
        if (found == items.end()) return;
        const qsizetype at = found - items.begin();
        items.removeAt(at);
        for (qsizetype i = 0; i < members.size(); ++i) items.insert(at + i, members[i]);
    });
}

void DockProfileManager::moveItem(const QString& profileId, qsizetype source, qsizetype destination) {
    editConfiguration(profileId, [&](QList<DockItem>& items) {
        const qsizetype n = items.size();
        if (source < 0 || source >= n || destination < 0 || destination > n || destination == source ||
            destination == source + 1)
            return;
        const DockItem item = items.takeAt(source);
        if (source < destination) --destination;
        items.insert(std::clamp<qsizetype>(destination, 0, items.size()), item);
    });
}

void DockProfileManager::moveItemToZone(const QString& profileId, DockZonePlacement placement, const QString& itemId) {
    updateConfiguration(profileId, [&](DockConfiguration& configuration) { configuration.moveToZone(placement, itemId); });
}

void DockProfileManager::moveAppIntoGroup(const QString& profileId, const QString& appKey, const DockItem& group) {
    editConfiguration(profileId, [&](QList<DockItem>& items) {
        DockConfiguration::moveAppIntoGroup(items, appKey, group.id(), std::nullopt);
    });
}

void DockProfileManager::setAppPinned(const QString& profileId, bool pinned, const QString& appKey, const DockItem& item) {
    editConfiguration(profileId, [&](QList<DockItem>& items) {
        if (pinned)
            DockConfiguration::removeTopLevelApps(items, appKey);
        else
            items.insert(DockConfiguration::trailingBoundaryIndex(items), item);
    });
}

QList<DockItem> DockProfileManager::pinnableItems(const QList<DockItem>& items, const QString& profileId) const {
    const qsizetype profileIndex = indexOf(profileId);
    if (profileIndex < 0) return {};
    const QList<DockItem>& pinned = profiles_[profileIndex].configuration.pinnedItems;
    QSet<QString> ids;
    for (const DockItem& item : pinned) ids.insert(item.id());
    QSet<QString> appKeys = DockConfiguration::topLevelAppKeys(pinned);
    QList<DockItem> accepted;
    for (const DockItem& item : items) {
        if (!item.is<DockItem::App>() && !item.is<DockItem::Folder>() && !item.is<DockItem::File>() &&
            !item.is<DockItem::Url>() && !item.is<DockItem::AppGroup>())
            continue;
        const QString id = item.id();
        if (ids.contains(id)) continue;
        ids.insert(id);
        if (const DockItem::App* app = item.as<DockItem::App>(); app && !app->bundleIdentifier.isEmpty()) {
            if (appKeys.contains(app->bundleIdentifier)) continue;
            appKeys.insert(app->bundleIdentifier);
        }
        accepted.push_back(item);
    }
    return accepted;
}

qsizetype DockProfileManager::addPinnedItems(const QList<DockItem>& items, const QString& profileId,
                                             std::optional<qsizetype> index) {
    const QList<DockItem> accepted = pinnableItems(items, profileId);
    if (accepted.isEmpty()) return 0;
    editConfiguration(profileId, [&](QList<DockItem>& list) {
        const qsizetype at = std::clamp<qsizetype>(index.value_or(DockConfiguration::trailingBoundaryIndex(list)), 0, list.size());
        for (qsizetype i = 0; i < accepted.size(); ++i) list.insert(at + i, accepted[i]);
    });
    debugLog(u"[ProfileManager] addPinnedItems",
             QStringLiteral("count=%1 profile=%2").arg(accepted.size()).arg(profileId));
    return accepted.size();
}

void DockProfileManager::removeFromDock(const QString& itemId, const QString& profileId) {
    QStringList icons;
    if (const qsizetype index = indexOf(profileId); index >= 0)
        for (const DockItem& item : profiles_[index].configuration.pinnedItems)
            if (item.id() == itemId) icons.append(item.customIconPaths());
    editConfiguration(profileId, [&itemId](QList<DockItem>& items) {
        items.removeIf([&itemId](const DockItem& item) { return item.id() == itemId; });
    });
    deleteUnreferencedCustomIcons(icons);
    debugLog(u"[ProfileManager] removeFromDock", QStringLiteral("itemId=%1 profile=%2").arg(itemId, profileId));
}

void DockProfileManager::togglePin(const DockItem& item, const QString& key, const QString& profileId) {
    const QString appKey = item.appKey().value_or(key);
    const qsizetype index = indexOf(profileId);
    const bool pinned =
        index >= 0 && DockConfiguration::topLevelAppKeys(profiles_[index].configuration.pinnedItems).contains(appKey);
    setAppPinned(profileId, pinned, appKey, item);
    debugLog(u"[ProfileManager] togglePin", QStringLiteral("key=%1 pinned=%2 profile=%3")
                                                .arg(appKey, pinned ? QStringLiteral("false") : QStringLiteral("true"), profileId));
}

CustomIconReferences DockProfileManager::customIconReferences() const {
    CustomIconReferences references;
    references.addProfiles(profiles_);
    references.addItems(defaults_.get(SettingsKeys::drawerApps()));
    // What is stored may hold more than was read (entries of another version, an unreadable list).
    references.addStored(defaults_.domain().object(SettingsKeys::dockProfiles().name()));
    references.addStored(defaults_.domain().object(SettingsKeys::drawerApps().name()));
    return references;
}

bool DockProfileManager::isCustomIconReferenced(const QString& path) const { return customIconReferences().contains(path); }

void DockProfileManager::deleteUnreferencedCustomIcons(const QStringList& paths) {
    const CustomIconReferences references = customIconReferences();
    QStringList unused;
    for (const QString& path : paths)
        if (!unused.contains(path) && !references.contains(path)) unused.push_back(path);
    if (unused.isEmpty()) return;
    // The settings that no longer name a file reach the disk before the file goes: killed in
    // between, the program would otherwise start with a profile naming a missing icon. Kept when
    // they cannot be saved; a later start removes what the saved settings no longer use.
    if (std::any_of(unused.cbegin(), unused.cend(), &CustomIconManager::isInsideCustomIconsDirectory) &&
        !defaults_.domain().synchronize()) {
        debugLog(u"[ProfileManager] icon kept", u"the settings could not be saved before deleting an unused icon");
        return;
    }
    for (const QString& path : unused) CustomIconManager::deleteIcon(path);
}

}  // namespace varomint
