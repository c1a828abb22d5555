#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"

#include "VaroMint_Pro/dockmodel/DockItemApps.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsLog.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include <QSet>
#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

using dockSettingsLog::describeItem;
using dockSettingsLog::describeItems;
using dockSettingsLog::describeKeys;
using dockSettingsLog::logEdit;

// Making a group and moving an app into one carry the rows to their new places.
constexpr SpringCurve kGroupSpring{0.225, 0.85};

// `items` with those at `sources` (valid offsets only) taken out and put, in their order, before
// the item that stood at `destination`; at the end for the count or beyond.
QList<DockItem> moved(const QList<DockItem>& items, const QList<qsizetype>& sources, qsizetype destination) {
    QSet<qsizetype> taken;
    for (const qsizetype offset : sources)
        if (offset >= 0 && offset < items.size()) taken.insert(offset);
    if (taken.isEmpty()) return items;
    destination = std::clamp<qsizetype>(destination, 0, items.size());
    QList<DockItem> kept;
    QList<DockItem> moving;
    qsizetype insertAt = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (taken.contains(i)) {
            moving.push_back(items[i]);
            continue;
        }
        if (i < destination) ++insertAt;
        kept.push_back(items[i]);
    }
    for (qsizetype i = 0; i < moving.size(); ++i) kept.insert(insertAt + i, moving[i]);
    return kept;
}

qsizetype topLevelIndex(const QList<DockItem>& items, const QString& id) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].id() == id) return i;
    return -1;
}

QSet<QString> memberAppKeys(const DockItem::AppGroup& group) {
    QSet<QString> keys;
    for (const DockItem& member : group.items)
        if (const std::optional<QString> key = member.appKey()) keys.insert(*key);
    return keys;
}

QList<DockItem> appItemsOf(const QList<DockItem>& items) {
    QList<DockItem> apps;
    for (const DockItem& item : items) apps.append(appItems(item));
    return apps;
}

DockItem withMembers(const DockItem::AppGroup& group, QList<DockItem> members) {
    DockItem::AppGroup changed = group;
    changed.items = std::move(members);
    return changed;
}

QList<DockItem> appendedToCentre(const QList<DockItem>& items, const QList<DockItem>& additions) {
    DockConfiguration::Zones zones = DockConfiguration::splitIntoZones(items);
    zones.center.append(additions);
    return DockConfiguration::joinZones(zones.leading, zones.center, zones.trailing);
}

bool isAppendable(const DockItem& item) {
    return item.is<DockItem::App>() || item.is<DockItem::Folder>() || item.is<DockItem::File>() ||
           item.is<DockItem::Url>() || item.is<DockItem::AppGroup>();
}

}  // namespace

PinnedItemEdits::PinnedItemEdits(DockSettingsPage& page) : page_(page) {}

QList<DockItem> PinnedItemEdits::listedPinnedItems() const {
    QList<DockItem> items = page_.selectedConfiguration().pinnedItems;
    items.removeIf([](const DockItem& item) { return item.is<DockItem::ZoneBoundary>(); });
    return items;
}

void PinnedItemEdits::movePinnedItems(const QList<qsizetype>& sourceOffsets, qsizetype destinationOffset) {
    if (!page_.selectedProfile()) return;
    const QList<DockItem> shown = listedPinnedItems();
    QSet<QString> ids;
    for (const qsizetype offset : sourceOffsets)
        if (offset >= 0 && offset < shown.size()) ids.insert(shown[offset].id());
    if (ids.isEmpty()) return;
    DockConfiguration configuration = page_.selectedConfiguration();
    const QList<DockItem>& items = configuration.pinnedItems;
    QList<qsizetype> sources;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (ids.contains(items[i].id())) sources.push_back(i);
    qsizetype destination = items.size();
    if (destinationOffset >= 0 && destinationOffset < shown.size()) {
        const qsizetype at = topLevelIndex(items, shown[destinationOffset].id());
        if (at >= 0) destination = at;
    }
    configuration.pinnedItems = moved(items, sources, destination);
    page_.setSelectedConfiguration(configuration);
}

DockConfiguration::AppKeyLocation PinnedItemEdits::appKeyLocation(const QString& appKey) const {
    return DockConfiguration::appKeyLocation(page_.selectedConfiguration().pinnedItems, appKey);
}

void PinnedItemEdits::appendPinnedItems(const QList<DockItem>& items) {
    if (items.isEmpty() || !page_.selectedProfile()) return;
    DockConfiguration configuration = page_.selectedConfiguration();
    QSet<QString> ids;
    for (const DockItem& item : configuration.pinnedItems) ids.insert(item.id());
    QSet<QString> keys = DockConfiguration::topLevelAppKeys(configuration.pinnedItems);
    QList<DockItem> additions;
    for (const DockItem& item : items) {
        if (!isAppendable(item)) continue;
        // The sets grow as items are taken, so a repeat within the call is dropped too.
        const QString id = item.id();
        if (ids.contains(id)) continue;
        ids.insert(id);
        if (const std::optional<QString> key = item.appKey()) {
            if (keys.contains(*key)) continue;
            keys.insert(*key);
        }
        additions.push_back(item);
    }
    if (additions.isEmpty()) return;
    configuration.pinnedItems = appendedToCentre(configuration.pinnedItems, additions);
    logEdit(QStringLiteral("appendPinnedItems"), QStringLiteral("additions=") + describeItems(additions) +
                                                     QStringLiteral(" result=") + describeItems(configuration.pinnedItems));
    page_.setSelectedConfiguration(configuration);
}

void PinnedItemEdits::addAppGroup(const QList<DockItem>& items) {
    const QList<DockItem> apps = uniqueAppItems(appItemsOf(items));
    if (apps.isEmpty() || !page_.selectedProfile()) return;
    QSet<QString> newKeys;
    for (const DockItem& app : apps) newKeys.insert(*app.appKey());

    DockConfiguration configuration = page_.selectedConfiguration();
    QList<DockItem>& pinned = configuration.pinnedItems;
    QString selected;
    for (qsizetype i = 0; i < pinned.size(); ++i) {
        const auto* group = pinned.at(i).as<DockItem::AppGroup>();
        if (!group || !memberAppKeys(*group).intersects(newKeys)) continue;
        // The group's own apps keep their order; whatever else it held is dropped.
        selected = pinned.at(i).id();
        pinned[i] = withMembers(*group, uniqueAppItems(appItems(pinned.at(i)) + apps));
        break;
    }
    if (selected.isEmpty()) {
        const DockItem group = DockItem::AppGroup{
            .id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
            .name = localizedText(u"App Group", u"Default name for new app group"),
            .items = apps,
        };
        selected = group.id();
        pinned = appendedToCentre(pinned, {group});
    }
    logEdit(QStringLiteral("addAppGroup"),
            QStringLiteral("newKeys=") + describeKeys(newKeys) + QStringLiteral(" result=") + describeItems(pinned));
    runListChange(page_.pinnedListChange(), kGroupSpring, [this, &configuration, &selected] {
        page_.setSelectedConfiguration(configuration);
        page_.setSelectedItemId(selected);
    });
}

void PinnedItemEdits::addItemsToGroup(const QList<DockItem>& items, const DockItem& group) {
    const QList<DockItem> candidates = appItemsOf(items);
    if (candidates.isEmpty() || !page_.selectedProfile()) return;
    DockConfiguration configuration = page_.selectedConfiguration();
    const QString groupId = group.id();
    const qsizetype at = topLevelIndex(configuration.pinnedItems, groupId);
    if (at < 0) return;
    const auto* found = configuration.pinnedItems.at(at).as<DockItem::AppGroup>();
    if (!found) return;
    const DockItem::AppGroup stored = *found;
    QSet<QString> keys = memberAppKeys(stored);
    QList<DockItem> additions;
    for (const DockItem& app : candidates) {
        const QString key = *app.appKey();
        if (keys.contains(key)) continue;
        keys.insert(key);
        additions.push_back(app);
    }
    if (additions.isEmpty()) return;
    configuration.pinnedItems[at] = withMembers(stored, uniqueAppItems(stored.items) + additions);
    logEdit(QStringLiteral("addItemsToGroup"), QStringLiteral("group=") + groupId + QStringLiteral(" additions=") +
                                                   describeItems(additions) + QStringLiteral(" result=") +
                                                   describeItems(configuration.pinnedItems));
    page_.setSelectedConfiguration(configuration);
}

void PinnedItemEdits::moveAppIntoGroup(const QString& appKey, const DockItem& group) {
    if (!page_.selectedProfile()) return;
    const DockConfiguration current = page_.selectedConfiguration();
    DockConfiguration working = current;
    const QString groupId = group.id();
    const QStringList emptiedGroupIcons =
        DockConfiguration::moveAppIntoGroup(working.pinnedItems, appKey, groupId, std::nullopt);
    if (working == current) return;
    runListChange(page_.pinnedListChange(), kGroupSpring, [this, &working, &groupId] {
        page_.setSelectedConfiguration(working);
        page_.setSelectedItemId(groupId);
    });
    // After the write, so the groups just removed no longer count as references.
    if (!emptiedGroupIcons.isEmpty()) page_.profiles().deleteUnreferencedCustomIcons(emptiedGroupIcons);
    logEdit(QStringLiteral("moveAppIntoGroup"), QStringLiteral("app=") + appKey + QStringLiteral(" group=") + groupId +
                                                    QStringLiteral(" result=") + describeItems(working.pinnedItems));
}

void PinnedItemEdits::ungroupAppGroup(const DockItem& group) {
    if (!page_.selectedProfile()) return;
    if (topLevelIndex(page_.selectedConfiguration().pinnedItems, group.id()) < 0) return;
    const auto* members = group.as<DockItem::AppGroup>();
    if (!members) return;
    // One write: a list without the group but without its members yet is never stored.
    page_.profiles().itemEdits().ungroupItem(page_.selectedProfileId(), group, members->items);
    page_.setSelectedItemId(members->items.isEmpty() ? std::nullopt
                                                     : std::optional<QString>(members->items.first().id()));
}

void PinnedItemEdits::removeItemFromGroup(const DockItem& member, const DockItem& group) {
    if (!page_.selectedProfile()) return;
    DockConfiguration configuration = page_.selectedConfiguration();
    const QString groupId = group.id();
    if (!DockConfiguration::removeFromGroup(configuration.pinnedItems, member, groupId)) return;
    const bool groupRemoved = topLevelIndex(configuration.pinnedItems, groupId) < 0;
    page_.setSelectedConfiguration(configuration);
    if (groupRemoved) page_.setSelectedItemId(std::nullopt);
    // Only the member's own icon: the group's stays even when the group went.
    if (const std::optional<QString> icon = member.storedCustomIconPath())
        page_.profiles().deleteUnreferencedCustomIcons({*icon});
    logEdit(QStringLiteral("removeItemFromGroup"), QStringLiteral("removed=") + describeItem(member) +
                                                       QStringLiteral(" result=") +
                                                       describeItems(configuration.pinnedItems));
}

void PinnedItemEdits::moveGroupMembers(const DockItem& group, const QList<qsizetype>& offsets, qsizetype destination) {
    if (!page_.selectedProfile()) return;
    DockConfiguration configuration = page_.selectedConfiguration();
    const qsizetype at = topLevelIndex(configuration.pinnedItems, group.id());
    if (at < 0) return;
    const auto* found = configuration.pinnedItems.at(at).as<DockItem::AppGroup>();
    if (!found) return;
    const DockItem::AppGroup stored = *found;
    const QList<DockItem> members = moved(stored.items, offsets, destination);
    if (members == stored.items) return;
    configuration.pinnedItems[at] = withMembers(stored, members);
    page_.setSelectedConfiguration(configuration);
}

void PinnedItemEdits::removeGroupMembers(const DockItem& group, const QList<qsizetype>& offsets) {
    const auto* members = group.as<DockItem::AppGroup>();
    if (!members) return;
    QList<qsizetype> sorted = offsets;
    std::ranges::sort(sorted);
    // Highest first, so the offsets still name the members of the group as it was handed in.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
        if (*it >= 0 && *it < members->items.size()) removeItemFromGroup(members->items[*it], group);
}

}  // namespace varomint
