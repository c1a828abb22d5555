#include "VaroMint_Pro/folders/FolderContentEntry.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/FolderListing.h"
#include "Platform/files/NativePath.h"
#include "Platform/files/NameCollation.h"

#include <QFileInfo>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace varomint {

QDateTime distantPast() {
    static const QDateTime date(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

bool isHiddenEntryName(const QString& name) { return name.startsWith(u'.'); }

DockItem folderEntryItem(const platform::Bundles& bundles, const QString& path, bool isDirectory) {
    const QFileInfo info(path);
    if (info.suffix() == u"app") {
        const std::optional<platform::Bundle> bundle = bundles.bundleAt(path);
        const auto infoString = [&](const char* key) -> QString {
            if (!bundle) return {};
            return bundle->objectForInfoDictionaryKey(QString::fromLatin1(key)).toString().value_or(QString());
        };
        QString name = infoString("CFBundleName");
        if (name.isEmpty()) name = infoString("CFBundleDisplayName");
        if (name.isEmpty()) name = platform::shownPath(info.completeBaseName());
        const QString identifier = bundle ? bundle->bundleIdentifier().value_or(QString()) : QString();
        return DockItem::App{identifier, name, std::nullopt, path};
    }
    // The path keeps the name's bytes; the name is what the user reads.
    if (isDirectory) return DockItem::Folder{path, platform::shownPath(info.fileName()), std::nullopt};
    return DockItem::File{path, platform::shownPath(info.fileName()), std::nullopt};
}

namespace {

// Whether a goes before b in the order's primary arrangement.
template <typename T>
using Before = std::function<bool(const T&, const T&)>;

template <typename T>
QList<T> arranged(QList<T> values, FolderSortDirection direction, const Before<T>& before) {
    if (direction == FolderSortDirection::none) return values;
    if (before) std::stable_sort(values.begin(), values.end(), before);
    if (direction == FolderSortDirection::ascending) std::reverse(values.begin(), values.end());
    return values;
}

// Arranges values by keys made once each, in `keys`' order: stable, then reversed for ascending.
template <typename T, typename Key, typename Before>
QList<T> arrangedByKeys(QList<T> values, FolderSortDirection direction, const std::vector<Key>& keys, Before before) {
    std::vector<qsizetype> order(std::size_t(values.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return before(keys[std::size_t(a)], keys[std::size_t(b)]); });
    QList<T> sorted;
    sorted.reserve(values.size());
    for (const qsizetype i : order) sorted.push_back(std::move(values[i]));
    if (direction == FolderSortDirection::ascending) std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

// By a text in the user's collation (case ignored, digit runs read as numbers): asking the
// collator for every pair is several times slower than comparing keys.
template <typename T, typename TextOf>
QList<T> arrangedByText(QList<T> values, FolderSortDirection direction, TextOf textOf) {
    if (direction == FolderSortDirection::none) return values;
    const platform::NameCollation collation;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(values.size()));
    for (const T& value : values) keys.push_back(collation.sortKey(textOf(value)));
    return arrangedByKeys(std::move(values), direction, keys,
                          [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
}

// The same by a text that many values share (a kind): each distinct text's key is made once,
// and texts whose keys tie share a rank, so the order is the one their keys give.
template <typename T, typename TextOf>
QList<T> arrangedBySharedText(QList<T> values, FolderSortDirection direction, TextOf textOf) {
    if (direction == FolderSortDirection::none) return values;
    QHash<QString, int> distinctIndex;
    QStringList distinct;
    std::vector<int> textOfValue;
    textOfValue.reserve(std::size_t(values.size()));
    for (const T& value : values) {
        const QString text = textOf(value);
        auto found = distinctIndex.constFind(text);
        if (found == distinctIndex.constEnd()) {
            found = distinctIndex.insert(text, int(distinct.size()));
            distinct.append(text);
        }
        textOfValue.push_back(*found);
    }
    const platform::NameCollation collation;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(distinct.size()));
    for (const QString& text : distinct) keys.push_back(collation.sortKey(text));
    std::vector<int> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; });
    std::vector<int> rank(keys.size());
    for (std::size_t i = 0; i < byKey.size(); ++i) {
        const bool tie = i > 0 && keys[std::size_t(byKey[i - 1])].compare(keys[std::size_t(byKey[i])]) == 0;
        rank[std::size_t(byKey[i])] = tie ? rank[std::size_t(byKey[i - 1])] : int(i);
    }
    std::vector<int> valueRanks;
    valueRanks.reserve(textOfValue.size());
    for (const int text : textOfValue) valueRanks.push_back(rank[std::size_t(text)]);
    return arrangedByKeys(std::move(values), direction, valueRanks, std::less<int>());
}

// Newest first by a date: comparing dates converts them on every comparison.
template <typename T, typename DateOf>
QList<T> arrangedByDate(QList<T> values, FolderSortDirection direction, DateOf dateOf) {
    if (direction == FolderSortDirection::none) return values;
    std::vector<qint64> keys;
    keys.reserve(std::size_t(values.size()));
    for (const T& value : values) keys.push_back(dateOf(value).toMSecsSinceEpoch());
    return arrangedByKeys(std::move(values), direction, keys, std::greater<qint64>());
}

std::optional<QString> itemPath(const DockItem& item) {
    if (const auto* folder = item.as<DockItem::Folder>()) return folder->path;
    if (const auto* file = item.as<DockItem::File>()) return file->path;
    return std::nullopt;
}

}  // namespace

QList<FolderContentEntry> FolderContentEntry::listContents(const platform::FileSystem& fs, const QUrl& folder) {
    QList<FolderContentEntry> entries;
    if (!folder.isLocalFile()) return entries;
    const auto listed = platform::FolderListing(fs).list(platform::filePathOfUrl(folder));
    if (!listed) return entries;
    entries.reserve(qsizetype(listed->size()));
    for (const platform::FolderEntry& e : *listed) {
        if (!e.valuesRead || !(e.isRegularFile || e.isDirectory)) continue;
        entries.push_back({platform::fileUrl(e.path), e.name, e.modified.isValid() ? e.modified : distantPast(),
                           e.isDirectory ? 0 : e.size, e.kind, e.isDirectory});
    }
    return entries;
}

QList<FolderContentEntry> FolderContentEntry::sortEntries(QList<FolderContentEntry> entries, FolderSortOrder order,
                                                          FolderSortDirection direction) {
    Before<FolderContentEntry> before;
    switch (order) {
    case FolderSortOrder::dateModified:
        return arrangedByDate(std::move(entries), direction, [](const FolderContentEntry& e) { return e.modifiedDate; });
    case FolderSortOrder::name:
        return arrangedByText(std::move(entries), direction, [](const FolderContentEntry& e) { return e.name; });
    case FolderSortOrder::size:
        before = [](const FolderContentEntry& a, const FolderContentEntry& b) { return a.size > b.size; };
        break;
    case FolderSortOrder::kind:
        return arrangedBySharedText(std::move(entries), direction, [](const FolderContentEntry& e) { return e.kind; });
    }
    return arranged(std::move(entries), direction, before);
}

QList<QUrl> FolderContentEntry::sortedContents(const platform::FileSystem& fs, const QUrl& folder, FolderSortOrder order,
                                               FolderSortDirection direction) {
    QList<QUrl> urls;
    for (const FolderContentEntry& entry : sortEntries(listContents(fs, folder), order, direction)) urls.push_back(entry.url);
    return urls;
}

QList<DockItem> FolderContentEntry::sortedDockItems(const platform::FileSystem& fs, const platform::Bundles& bundles,
                                                    const QUrl& folder, FolderSortOrder order,
                                                    FolderSortDirection direction) {
    QList<DockItem> items;
    for (const FolderContentEntry& entry : sortEntries(listContents(fs, folder), order, direction))
        items.push_back(folderEntryItem(bundles, platform::filePathOfUrl(entry.url), entry.isDirectory));
    return items;
}

QList<DockItem> FolderContentEntry::sortDockItems(const platform::FileSystem& files, QList<DockItem> items,
                                                  FolderSortOrder order, FolderSortDirection direction) {
    if (direction == FolderSortDirection::none) return items;
    switch (order) {
    case FolderSortOrder::dateModified:
        return arranged(std::move(items), direction, Before<DockItem>());
    case FolderSortOrder::name:
        return arrangedByText(std::move(items), direction, [](const DockItem& item) { return item.displayName(); });
    case FolderSortOrder::size:
    case FolderSortOrder::kind: break;
    }
    // Each item's key is read once, before sorting.
    struct Keyed {
        DockItem item;
        qint64 size = 0;
        QString kind;
    };
    QList<Keyed> keyed;
    keyed.reserve(items.size());
    QStringList paths;
    QList<qsizetype> pathOwners;  // the keyed item each listed path belongs to
    for (DockItem& item : items) {
        if (const std::optional<QString> path = itemPath(item)) {
            paths.append(*path);
            pathOwners.append(keyed.size());
        }
        keyed.push_back(Keyed{std::move(item)});
    }
    const std::vector<platform::FolderEntry> entries = platform::FolderListing(files).entries(paths);
    for (qsizetype i = 0; i < pathOwners.size(); ++i) {
        keyed[pathOwners[i]].size = entries[size_t(i)].size;
        keyed[pathOwners[i]].kind = entries[size_t(i)].kind;
    }
    keyed = order == FolderSortOrder::size
                ? arranged(std::move(keyed), direction,
                           Before<Keyed>([](const Keyed& a, const Keyed& b) { return a.size > b.size; }))
                : arrangedBySharedText(std::move(keyed), direction, [](const Keyed& k) { return k.kind; });
    QList<DockItem> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& k : keyed) sorted.push_back(std::move(k.item));
    return sorted;
}

}  // namespace varomint
