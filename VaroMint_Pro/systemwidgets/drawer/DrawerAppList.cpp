#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppList.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace varomint {

namespace {

bool isLaunchable(const DockItem& item) {
    if (item.is<DockItem::App>()) return true;
    const auto* file = item.as<DockItem::File>();
    return file && file->path.endsWith(QLatin1StringView(".app"));
}

bool hasCustomIcon(const DockItem& item) {
    const std::optional<QString> path = item.storedCustomIconPath();
    return path && !path->isEmpty();
}

QCollator nameCollator() {
    const QStringList languages = platform::Platform::current().localizer().preferredLanguages();
    QCollator collator(languages.isEmpty() ? QLocale::c() : QLocale(languages.front()));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

QList<DockItem> DrawerAppList::displayedApps(const QList<DockItem>& stored, DrawerAppSortOrder order,
                                             const QList<DockProfile>& profiles) {
    QList<DockItem> apps = stored.isEmpty() ? appsFromProfiles(profiles) : stored;
    if (order == DrawerAppSortOrder::alphabetical) {
        const QCollator collator = nameCollator();
        std::stable_sort(apps.begin(), apps.end(), [&collator](const DockItem& a, const DockItem& b) {
            return collator.compare(a.displayName(), b.displayName()) < 0;
        });
    }
    return apps;
}

QList<DockItem> DrawerAppList::appsFromProfiles(const QList<DockProfile>& profiles) {
    QList<DockItem> apps;
    QHash<QString, qsizetype> positions;
    for (const DockProfile& profile : profiles) {
        for (const DockItem& item : profile.configuration.pinnedItems) {
            if (!isLaunchable(item)) continue;
            const QString id = item.id();
            if (const auto it = positions.constFind(id); it != positions.cend()) {
                DockItem& kept = apps[it.value()];
                if (!hasCustomIcon(kept) && hasCustomIcon(item)) kept = item;
                continue;
            }
            positions.insert(id, apps.size());
            apps.append(item);
        }
    }
    return apps;
}

QList<DockItem> DrawerAppList::removing(const QList<DockItem>& stored, const DockItem& item) {
    const QString id = item.id();
    QList<DockItem> kept;
    kept.reserve(stored.size());
    for (const DockItem& entry : stored)
        if (entry.id() != id) kept.append(entry);
    return kept;
}

}  // namespace varomint
