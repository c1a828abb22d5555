#include "VaroMint_Pro/dockmodel/DockConfiguration.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <algorithm>
#include <initializer_list>

namespace varomint {

namespace {

constexpr QLatin1StringView kPinnedItemsKey{"pinnedItems"};

qsizetype firstBoundary(const QList<DockItem>& items, DockZoneEdge edge) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].isZoneBoundary(edge)) return i;
    return -1;
}

// Takes out the first item with `id` from the lists, searched in order, and removes every other
// item with that id from all of them.
std::optional<DockItem> takeAll(std::initializer_list<QList<DockItem>*> lists, const QString& id) {
    std::optional<DockItem> taken;
    for (QList<DockItem>* list : lists) {
        for (const DockItem& item : *list)
            if (!taken && item.id() == id) taken = item;
        list->removeIf([&id](const DockItem& item) { return item.id() == id; });
    }
    return taken;
}

}  // namespace

DockConfiguration DockConfiguration::builtInDefault(const std::optional<DockItem::App>& fileManager) {
    DockConfiguration configuration{{
        DockItem::WidgetStackReference{QString(kDefaultNowPlayingStackId)},
        DockItem::WidgetStackReference{QString(kDefaultWeatherStackId)},
        DockItem::ZoneBoundary{DockZoneEdge::leading},
    }};
    if (fileManager) configuration.pinnedItems.push_back(*fileManager);
    return configuration;
}

DockConfiguration::Zones DockConfiguration::splitIntoZones(const QList<DockItem>& items) {
    const qsizetype leadingEnd = firstBoundary(items, DockZoneEdge::leading);
    const qsizetype trailingStart = firstBoundary(items, DockZoneEdge::trailing);
    Zones zones;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const DockItem& item = items[i];
        if (item.is<DockItem::ZoneBoundary>()) continue;
        if (leadingEnd >= 0 && i < leadingEnd)
            zones.leading.push_back(item);
        else if (trailingStart >= 0 && i > trailingStart)
            zones.trailing.push_back(item);
        else
            zones.center.push_back(item);
    }
    return zones;
}

QList<DockItem> DockConfiguration::joinZones(const QList<DockItem>& leading, const QList<DockItem>& center,
                                             const QList<DockItem>& trailing) {
    QList<DockItem> items;
    items.reserve(leading.size() + center.size() + trailing.size() + 2);
    items.append(leading);
    if (!leading.isEmpty()) items.push_back(DockItem::ZoneBoundary{DockZoneEdge::leading});
    items.append(center);
    if (!trailing.isEmpty()) items.push_back(DockItem::ZoneBoundary{DockZoneEdge::trailing});
    items.append(trailing);
    return items;
}

DockZonePlacement DockConfiguration::zonePlacement(const QList<DockItem>& items, const QString& id) {
    const Zones zones = splitIntoZones(items);
    const auto holds = [&id](const QList<DockItem>& zone) {
        return std::any_of(zone.cbegin(), zone.cend(), [&id](const DockItem& item) { return item.id() == id; });
    };
    if (holds(zones.leading)) return DockZonePlacement::leading;
    if (holds(zones.trailing)) return DockZonePlacement::trailing;
    return DockZonePlacement::center;
}

void DockConfiguration::moveToZone(DockZonePlacement zone, const QString& itemId) {
    Zones zones = splitIntoZones(pinnedItems);
    const std::optional<DockItem> taken = takeAll({&zones.leading, &zones.center, &zones.trailing}, itemId);
    if (!taken) return;
    switch (zone) {
    case DockZonePlacement::leading: zones.leading.push_back(*taken); break;
    case DockZonePlacement::center: zones.center.push_back(*taken); break;
    case DockZonePlacement::trailing: zones.trailing.push_front(*taken); break;
    }
    pinnedItems = joinZones(zones.leading, zones.center, zones.trailing);
}

qsizetype DockConfiguration::trailingBoundaryIndex(const QList<DockItem>& items) {
    const qsizetype index = firstBoundary(items, DockZoneEdge::trailing);
    return index >= 0 ? index : items.size();
}

bool DockConfiguration::removeFromGroup(QList<DockItem>& items, const DockItem& item, const QString& groupId) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&groupId](const DockItem& i) { return i.id() == groupId; });
    if (found == items.end()) return false;
    const DockItem::AppGroup* group = found->as<DockItem::AppGroup>();
    if (!group) return false;
    const QString memberId = item.id();
    DockItem::AppGroup changed = *group;
    // Direct members only: nested groups are not entered.
    if (changed.items.removeIf([&memberId](const DockItem& member) { return member.id() == memberId; }) == 0)
        return false;
    if (changed.items.isEmpty())
        items.erase(found);
    else
        *found = std::move(changed);
    return true;
}

QSet<QString> DockConfiguration::allAppKeys(const QList<DockItem>& items) {
    QSet<QString> keys;
    for (const DockItem& item : items) {
        if (const std::optional<QString> key = item.appKey()) keys.insert(*key);
        if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>()) keys.unite(allAppKeys(group->items));
    }
    return keys;
}

QSet<QString> DockConfiguration::topLevelAppKeys(const QList<DockItem>& items) {
    QSet<QString> keys;
    for (const DockItem& item : items)
        if (const std::optional<QString> key = item.appKey()) keys.insert(*key);
    return keys;
}

DockConfiguration::AppKeyLocation DockConfiguration::appKeyLocation(const QList<DockItem>& items, const QString& appKey) {
    for (const DockItem& item : items) {
        if (item.appKey() == appKey) return {AppKeyLocation::Kind::topLevel};
        if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>())
            for (const DockItem& member : group->items)
                if (member.appKey() == appKey) return {AppKeyLocation::Kind::group, group->id, group->name};
    }
    return {};
}

std::optional<DockItem> DockConfiguration::findAppItem(const QList<DockItem>& items, const QString& appKey) {
    for (const DockItem& item : items) {
        if (item.appKey() == appKey) return item;
        if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>())
            for (const DockItem& member : group->items)
                if (member.appKey() == appKey) return member;
    }
    return std::nullopt;
}

QStringList DockConfiguration::removeAppEverywhere(QList<DockItem>& items, const QString& appKey) {
    QStringList removedGroupIcons;
    QList<DockItem> kept;
    kept.reserve(items.size());
    for (const DockItem& item : items) {
        if (item.appKey() == appKey) continue;
        const DockItem::AppGroup* group = item.as<DockItem::AppGroup>();
        if (!group) {
            kept.push_back(item);
            continue;
        }
        DockItem::AppGroup changed = *group;
        // Direct app members only; nested groups stay as they are.
        if (changed.items.removeIf([&appKey](const DockItem& member) { return member.appKey() == appKey; }) == 0) {
            kept.push_back(item);
        } else if (!changed.items.isEmpty()) {
            kept.push_back(std::move(changed));
        } else if (group->customIconPath) {
            removedGroupIcons.push_back(*group->customIconPath);
        }
    }
    items = std::move(kept);
    return removedGroupIcons;
}

QStringList DockConfiguration::moveAppIntoGroup(QList<DockItem>& items, const QString& appKey, const QString& groupId,
                                                std::optional<qsizetype> index) {
    const std::optional<DockItem> app = findAppItem(items, appKey);
    if (!app) return {};
    const auto findGroup = [&groupId](QList<DockItem>& list) {
        return std::find_if(list.begin(), list.end(), [&groupId](const DockItem& i) { return i.id() == groupId; });
    };
    const auto target = findGroup(items);
    if (target == items.end()) return {};
    const DockItem::AppGroup* group = target->as<DockItem::AppGroup>();
    if (!group) return {};
    for (const DockItem& member : group->items)
        if (member.appKey() == appKey) return {};
    QStringList removed = removeAppEverywhere(items, appKey);
    const auto again = findGroup(items);
    // The group itself may have gone if the app was its only member; nothing is left to add to.
    if (again == items.end() || !again->is<DockItem::AppGroup>()) return removed;
    DockItem::AppGroup changed = *again->as<DockItem::AppGroup>();
    if (index && *index >= 0 && *index <= changed.items.size())
        changed.items.insert(*index, *app);
    else
        changed.items.push_back(*app);
    *again = std::move(changed);
    return removed;
}

void DockConfiguration::removeTopLevelApps(QList<DockItem>& items, const QString& appKey) {
    items.removeIf([&appKey](const DockItem& item) { return item.appKey() == appKey; });
}

platform::Value DockConfiguration::toJson() const {
    platform::ValueList list;
    list.reserve(pinnedItems.size() + preservedItems.size());
    for (const DockItem& item : pinnedItems) list.push_back(item.toJson());
    // Entries this version could not read go back where they stood, as they were.
    for (const PreservedItem& preserved : preservedItems)
        list.insert(std::clamp<qsizetype>(preserved.index, 0, list.size()), preserved.json);
    return platform::ValueMap{{QString(kPinnedItemsKey), std::move(list)}};
}

JsonDecoded<DockConfiguration> DockConfiguration::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<platform::Value> list = jsonFields::member(json, kPinnedItemsKey);
    if (!list) return std::unexpected(list.error());
    if (JsonDecoded<void> ok = jsonFields::expectArray(*list); !ok)
        return std::unexpected(std::move(ok.error()).under(QString(kPinnedItemsKey)));
    // One unreadable item (a newer kind, a damaged entry) must not cost the whole list, nor be
    // lost at the next save.
    DockConfiguration configuration;
    const platform::ValueList& elements = list->list();
    configuration.pinnedItems.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (std::optional<DockItem> item = DockItem::fromJson(elements[i]))
            configuration.pinnedItems.push_back(std::move(*item));
        else
            configuration.preservedItems.push_back({i, elements[i]});
    }
    return configuration;
}

std::optional<DockConfiguration> DockConfiguration::fromJson(const platform::Value& json) {
    JsonDecoded<DockConfiguration> configuration = decode(json);
    if (!configuration) return std::nullopt;
    return std::move(*configuration);
}

}  // namespace varomint
