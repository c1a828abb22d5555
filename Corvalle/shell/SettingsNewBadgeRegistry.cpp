#include "Corvalle/shell/SettingsNewBadgeRegistry.h"

namespace corvalle {

SettingsNewBadgeRegistry::SettingsNewBadgeRegistry(const QList<SettingsSearchItem>& newItems,
                                                   std::function<void(const QString&)> onSeen)
    : onSeen_(std::move(onSeen)) {
    for (const SettingsSearchItem& item : newItems) {
        newItemIDs_.insert(item.id);
        byTab_[item.tab].insert(item.id);
    }
}

bool SettingsNewBadgeRegistry::hasNewItems(int tab) const {
    const auto ids = byTab_.constFind(tab);
    return ids != byTab_.cend() && ids->intersects(newItemIDs_);
}

void SettingsNewBadgeRegistry::markSeen(const QString& id) {
    if (!newItemIDs_.contains(id) || seen_.contains(id)) return;
    seen_.insert(id);
    if (onSeen_) onSeen_(id);
}

void SettingsNewBadgeRegistry::markTabSeen(int tab) {
    const auto ids = byTab_.constFind(tab);
    if (ids == byTab_.cend()) return;
    const QSet<QString> stillNew = QSet<QString>(*ids).intersect(newItemIDs_);
    if (stillNew.isEmpty()) return;
    newItemIDs_ -= stillNew;
    const QSet<QString> unreported = stillNew - seen_;
    seen_ -= stillNew;
    emit newItemIDsChanged();
    if (onSeen_)
        for (const QString& id : unreported) onSeen_(id);
}

void SettingsNewBadgeRegistry::markAllSeen() {
    for (const QString& id : QSet<QString>(newItemIDs_)) markSeen(id);
    for (const int tab : byTab_.keys()) markTabSeen(tab);
}

}  // namespace corvalle
