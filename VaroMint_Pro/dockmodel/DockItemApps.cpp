#include "VaroMint_Pro/dockmodel/DockItemApps.h"

#include <QSet>
#include <QString>

namespace varomint {

namespace {

void collectAppItems(const DockItem& item, QList<DockItem>& out) {
    if (const auto* group = item.as<DockItem::AppGroup>()) {
        for (const DockItem& member : group->items) collectAppItems(member, out);
        return;
    }
    if (item.is<DockItem::App>()) out.push_back(item);
}

}  // namespace

QList<DockItem> appItems(const DockItem& item) {
    QList<DockItem> apps;
    collectAppItems(item, apps);
    return apps;
}

QList<DockItem> uniqueAppItems(const QList<DockItem>& items) {
    QList<DockItem> kept;
    QSet<QString> keys;
    for (const DockItem& item : items) {
        const std::optional<QString> key = item.appKey();
        if (!key || keys.contains(*key)) continue;
        keys.insert(*key);
        kept.push_back(item);
    }
    return kept;
}

}  // namespace varomint
