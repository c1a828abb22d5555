#include "VaroMint_Pro/dockmodel/DockItemEdits.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include <algorithm>

namespace varomint {

DockItemEdits::DockItemEdits(DockProfileManager& store) : store_(store) {}

void DockItemEdits::updateConfiguration(const QString& profileId,
                                        const std::function<void(DockConfiguration&)>& change) {
    store_.editConfiguration(profileId, [&change](DockConfiguration& stored) {
        // Only the items and the entries this version cannot read are the configuration's to change.
        DockConfiguration configuration = stored;
        change(configuration);
        stored.preservedItems = configuration.preservedItems;
        stored.pinnedItems = configuration.pinnedItems;
    });
}

void DockItemEdits::replaceConfiguration(const QString& profileId, DockConfiguration configuration) {
    store_.editConfiguration(profileId, [&configuration](DockConfiguration& stored) {
        // An editor that never saw the entries this version cannot read passes none; they stay.
        if (configuration.preservedItems.isEmpty()) configuration.preservedItems = stored.preservedItems;
        stored.preservedItems = configuration.preservedItems;
        stored.pinnedItems = configuration.pinnedItems;
    });
}

void DockItemEdits::ungroupItem(const QString& profileId, const DockItem& group, const QList<DockItem>& members) {
    const QString groupId = group.id();
    store_.editConfiguration(profileId, [&](DockConfiguration& configuration) {
        QList<DockItem>& items = configuration.pinnedItems;
        const auto found =
            std::find_if(items.begin(), items.end(), [&groupId](const DockItem& item) { return item.id() == groupId; });
        if (found == items.end()) return;
        const qsizetype at = found - items.begin();
        items.removeAt(at);
        for (qsizetype i = 0; i < members.size(); ++i) items.insert(at + i, members[i]);
    });
}

void DockItemEdits::moveItem(const QString& profileId, qsizetype source, qsizetype destination) {
    store_.editConfiguration(profileId, [&](DockConfiguration& configuration) {
        QList<DockItem>& items = configuration.pinnedItems;
        const qsizetype n = items.size();
        if (source < 0 || source >= n || destination < 0 || destination > n || destination == source ||
            destination == source + 1)
            return;
        const DockItem item = items.takeAt(source);
        if (source < destination) --destination;
        items.insert(std::clamp<qsizetype>(destination, 0, items.size()), item);
    });
}

void DockItemEdits::moveItemToZone(const QString& profileId, DockZonePlacement placement, const QString& itemId) {
    updateConfiguration(profileId, [&](DockConfiguration& configuration) { configuration.moveToZone(placement, itemId); });
}

void DockItemEdits::moveAppIntoGroup(const QString& profileId, const QString& appKey, const DockItem& group) {
    store_.editConfiguration(profileId, [&](DockConfiguration& configuration) {
        DockConfiguration::moveAppIntoGroup(configuration.pinnedItems, appKey, group.id(), std::nullopt);
    });
}

void DockItemEdits::setAppPinned(const QString& profileId, bool pinned, const QString& appKey, const DockItem& item) {
    store_.editConfiguration(profileId, [&](DockConfiguration& configuration) {
        QList<DockItem>& items = configuration.pinnedItems;
        if (pinned)
            DockConfiguration::removeTopLevelApps(items, appKey);
        else
            items.insert(DockConfiguration::trailingBoundaryIndex(items), item);
    });
}

QList<DockItem> DockItemEdits::pinnableItems(const QList<DockItem>& items, const QString& profileId) const {
    const qsizetype profileIndex = store_.indexOf(profileId);
    if (profileIndex < 0) return {};
    const QList<DockItem>& pinned = store_.profiles()[profileIndex].configuration.pinnedItems;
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

qsizetype DockItemEdits::addPinnedItems(const QList<DockItem>& items, const QString& profileId,
                                        std::optional<qsizetype> index) {
    const QList<DockItem> accepted = pinnableItems(items, profileId);
    if (accepted.isEmpty()) return 0;
    store_.editConfiguration(profileId, [&](DockConfiguration& configuration) {
        QList<DockItem>& list = configuration.pinnedItems;
        const qsizetype at = std::clamp<qsizetype>(index.value_or(DockConfiguration::trailingBoundaryIndex(list)), 0, list.size());
        for (qsizetype i = 0; i < accepted.size(); ++i) list.insert(at + i, accepted[i]);
    });
    debugLog(u"[ProfileManager] addPinnedItems",
             QStringLiteral("count=%1 profile=%2").arg(accepted.size()).arg(profileId));
    return accepted.size();
}

void DockItemEdits::removeFromDock(const QString& itemId, const QString& profileId) {
    QStringList icons;
    if (const qsizetype index = store_.indexOf(profileId); index >= 0)
        for (const DockItem& item : store_.profiles()[index].configuration.pinnedItems)
            if (item.id() == itemId) icons.append(item.customIconPaths());
    store_.editConfiguration(profileId, [&itemId](DockConfiguration& configuration) {
        QList<DockItem>& items = configuration.pinnedItems;
        items.removeIf([&itemId](const DockItem& item) { return item.id() == itemId; });
    });
    store_.deleteUnreferencedCustomIcons(icons);
    debugLog(u"[ProfileManager] removeFromDock", QStringLiteral("itemId=%1 profile=%2").arg(itemId, profileId));
}

void DockItemEdits::togglePin(const DockItem& item, const QString& key, const QString& profileId) {
    const QString appKey = item.appKey().value_or(key);
    const qsizetype index = store_.indexOf(profileId);
    const bool pinned =
        index >= 0 && DockConfiguration::topLevelAppKeys(store_.profiles()[index].configuration.pinnedItems).contains(appKey);
    setAppPinned(profileId, pinned, appKey, item);
    debugLog(u"[ProfileManager] togglePin", QStringLiteral("key=%1 pinned=%2 profile=%3")
                                                .arg(appKey, pinned ? QStringLiteral("false") : QStringLiteral("true"), profileId));
}

}  // namespace varomint
