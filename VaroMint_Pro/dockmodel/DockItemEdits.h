#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class DockProfileManager;

// Edits the pinned items of one profile of the store: replacing, moving, grouping, pinning and
// removing them; the icon files a removed item leaves unused go. Owned by the store. [main]
class DockItemEdits {
public:
    explicit DockItemEdits(DockProfileManager& store);
    DockItemEdits(const DockItemEdits&) = delete;
    DockItemEdits& operator=(const DockItemEdits&) = delete;

    void updateConfiguration(const QString& profileId, const std::function<void(DockConfiguration&)>& change);
    void replaceConfiguration(const QString& profileId, DockConfiguration configuration);
    void ungroupItem(const QString& profileId, const DockItem& group, const QList<DockItem>& members);
    void moveItem(const QString& profileId, qsizetype source, qsizetype destination);
    void moveItemToZone(const QString& profileId, DockZonePlacement placement, const QString& itemId);
    void moveAppIntoGroup(const QString& profileId, const QString& appKey, const DockItem& group);
    void setAppPinned(const QString& profileId, bool pinned, const QString& appKey, const DockItem& item);
    // The items of `items` that addPinnedItems would add now.
    QList<DockItem> pinnableItems(const QList<DockItem>& items, const QString& profileId) const;
    qsizetype addPinnedItems(const QList<DockItem>& items, const QString& profileId, std::optional<qsizetype> index = {});
    void removeFromDock(const QString& itemId, const QString& profileId);
    // Pins or unpins the application of a tile: `item` is the app item it stands for, `key` the
    // tile's key when the item has none.
    void togglePin(const DockItem& item, const QString& key, const QString& profileId);

private:
    DockProfileManager& store_;
};

}  // namespace varomint
