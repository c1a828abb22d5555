#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>

#include <optional>

namespace varomint {

// The pinned list of one dock profile, leading end first. Zone boundaries divide it into a
// leading, a centre and a trailing zone. The list operations are pure functions of a list, or
// edit the list they are given; none saves anything.
struct DockConfiguration {
    // An entry this version cannot read (a newer kind, a damaged record), kept as it was stored
    // so that a save writes it back unchanged; `index` is its place in the stored list.
    struct PreservedItem {
        qsizetype index = 0;
        platform::Value json;
        bool operator==(const PreservedItem&) const = default;
    };

    QList<DockItem> pinnedItems;
    QList<PreservedItem> preservedItems{};

    bool operator==(const DockConfiguration&) const = default;

    // Where an application key is pinned.
    struct AppKeyLocation {
        enum class Kind { none, topLevel, group };
        Kind kind = Kind::none;
        QString groupId{};
        QString groupName{};
        bool operator==(const AppKeyLocation&) const = default;
    };

    struct Zones {
        QList<DockItem> leading;
        QList<DockItem> center;
        QList<DockItem> trailing;
        bool operator==(const Zones&) const = default;
    };

    // The pin list of the built-in default profile: the now-playing and weather widget stacks in
    // the leading zone, the system's file manager (systemFileManagerItem), when there is one, in
    // the centre.
    static DockConfiguration builtInDefault(const std::optional<DockItem::App>& fileManager);

    // Any list has a meaning: the leading zone is what stands before the first leading boundary,
    // the trailing zone what stands after the first trailing boundary and is not leading, the
    // centre the rest. Boundaries belong to no zone.
    static Zones splitIntoZones(const QList<DockItem>& items);
    // The normal form: leading items, a leading boundary if there are any, the centre, a trailing
    // boundary if there are trailing items, the trailing items.
    static QList<DockItem> joinZones(const QList<DockItem>& leading, const QList<DockItem>& center,
                                     const QList<DockItem>& trailing);
    // `center` also for an id that is not in the list and for a boundary's id.
    static DockZonePlacement zonePlacement(const QList<DockItem>& items, const QString& id);
    // Edits this configuration: moves the first pinned item with `itemId` to the inner end of
    // the zone (leading: last, centre: last, trailing: first), drops its other copies and puts
    // the list back in normal form. An id that no item has leaves the list as it is.
    void moveToZone(DockZonePlacement zone, const QString& itemId);
    // Where new items go so that they end the centre zone.
    static qsizetype trailingBoundaryIndex(const QList<DockItem>& items);
    // Removes the members of the first item with id `groupId` whose id is that of `item`; a group
    // left empty is removed. False when that item is no group or nothing was removed.
    static bool removeFromGroup(QList<DockItem>& items, const DockItem& item, const QString& groupId);

    // The keys of the app items, group members at any depth included.
    static QSet<QString> allAppKeys(const QList<DockItem>& items);
    // The keys of the app items standing directly in the list.
    static QSet<QString> topLevelAppKeys(const QList<DockItem>& items);
    // The first item that answers decides: a top-level app, or a group holding it directly.
    static AppKeyLocation appKeyLocation(const QList<DockItem>& items, const QString& appKey);
    // The first app item with the key, top level or a direct group member.
    static std::optional<DockItem> findAppItem(const QList<DockItem>& items, const QString& appKey);
    // Removes the key's app items at top level and from groups; groups left empty go. Returns
    // the custom icon paths of the groups removed.
    static QStringList removeAppEverywhere(QList<DockItem>& items, const QString& appKey);
    // Moves the app into the group (at `index` when in range, else at the end). Returns the
    // custom icon paths of groups emptied on the way.
    static QStringList moveAppIntoGroup(QList<DockItem>& items, const QString& appKey, const QString& groupId,
                                        std::optional<qsizetype> index);
    // Removes the top-level app items with the key; groups are not touched.
    static void removeTopLevelApps(QList<DockItem>& items, const QString& appKey);

    // {"pinnedItems": [...]}. Reading drops the items that fail and keeps the rest in order; only a
    // missing or malformed "pinnedItems" fails.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<DockConfiguration> decode(const platform::Value& json);
    static std::optional<DockConfiguration> fromJson(const platform::Value& json);
};

// Widget stacks of the built-in library named by the default pin list.
inline constexpr QLatin1StringView kDefaultNowPlayingStackId{"default-now-playing"};
inline constexpr QLatin1StringView kDefaultWeatherStackId{"default-weather"};

}  // namespace varomint
