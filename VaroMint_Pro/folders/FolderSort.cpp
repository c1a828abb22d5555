#include "VaroMint_Pro/folders/FolderSort.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

namespace varomint {

QString symbolName(FolderSortOrder order) {
    switch (order) {
    case FolderSortOrder::dateModified: return QStringLiteral("calendar");
    case FolderSortOrder::name: return QStringLiteral("textformat.abc");
    case FolderSortOrder::size: return QStringLiteral("scalemass");
    case FolderSortOrder::kind: return QStringLiteral("doc");
    }
    return {};
}

QString tooltip(FolderSortDirection direction) {
    constexpr QStringView comment = u"Folder sort direction tooltip";
    switch (direction) {
    case FolderSortDirection::ascending: return localizedText(u"Ascending", comment);
    case FolderSortDirection::descending: return localizedText(u"Descending", comment);
    case FolderSortDirection::none: return localizedText(u"No sorting", comment);
    }
    return {};
}

FolderSortDirection successor(FolderSortDirection direction) {
    switch (direction) {
    case FolderSortDirection::descending: return FolderSortDirection::none;
    case FolderSortDirection::none: return FolderSortDirection::ascending;
    case FolderSortDirection::ascending: return FolderSortDirection::descending;
    }
    return FolderSortDirection::descending;
}

FolderSort FolderSort::effective(const QString& path, const QMap<QString, FolderSortOrder>& sortOrders,
                                 const QMap<QString, bool>& sortReversed, const QMap<QString, bool>& sortDisabled) {
    FolderSort sort;
    sort.order = sortOrders.value(path, FolderSortOrder::dateModified);
    if (sortDisabled.value(path, false))
        sort.direction = FolderSortDirection::none;
    else if (sortReversed.value(path, false))
        sort.direction = FolderSortDirection::ascending;
    return sort;
}

FolderSort FolderSort::read(const Defaults& defaults, const QString& path) {
    return effective(path, defaults.get(SettingsKeys::folderSortOrders()), defaults.get(SettingsKeys::folderSortReversed()),
                     defaults.get(SettingsKeys::folderSortDisabled()));
}

namespace {

void setFlag(Defaults& defaults, const SettingsKey<SettingsKeys::FolderFlagMap>& key, const QString& path, bool value) {
    SettingsKeys::FolderFlagMap flags = defaults.get(key);
    flags.insert(path, value);
    defaults.set(key, flags);
}

}  // namespace

void FolderSort::storeDirection(Defaults& defaults, const QString& path, FolderSortDirection direction) {
    switch (direction) {
    case FolderSortDirection::none:
        setFlag(defaults, SettingsKeys::folderSortDisabled(), path, true);
        return;
    case FolderSortDirection::ascending:
    case FolderSortDirection::descending:
        setFlag(defaults, SettingsKeys::folderSortReversed(), path, direction == FolderSortDirection::ascending);
        setFlag(defaults, SettingsKeys::folderSortDisabled(), path, false);
        return;
    }
}

void FolderSort::cycleDirection(Defaults& defaults, const QString& path) {
    storeDirection(defaults, path, successor(read(defaults, path).direction));
}

void FolderSort::chooseOrder(Defaults& defaults, const QString& path, FolderSortOrder order) {
    SettingsKeys::FolderSortOrderMap orders = defaults.get(SettingsKeys::folderSortOrders());
    orders.insert(path, order);
    defaults.set(SettingsKeys::folderSortOrders(), orders);
    if (defaults.get(SettingsKeys::folderSortDisabled()).value(path, false))
        setFlag(defaults, SettingsKeys::folderSortDisabled(), path, false);
}

}  // namespace varomint
