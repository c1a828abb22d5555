#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// The pinned tile list as profile editing reads it: what each tile would place when dragged,
// which profile item it stands for, and the slot rules of a drop. Slots are insertion positions
// 0 ... the list's length; zone boundaries and anchors count.
class ProfileEditTiles {
public:
    explicit ProfileEditTiles(const QList<DockIconModel>& icons) : icons_(icons) {}

    // The item a drag of the tile would place: an app's pinned item, the item of a folder,
    // file, link or group, a widget stack's reference; none for the other cases.
    static std::optional<DockItem> sourceItem(const DockIconModel& icon);
    // The id of the profile item the tile stands for.
    static QString configItemID(const DockIconModel& icon);
    // Zone boundaries and the two anchors: places in the list, not tiles with a frame.
    static bool isMarker(const DockIconModel& icon);

    qsizetype size() const { return icons_.size(); }
    bool contains(qsizetype index) const { return index >= 0 && index < icons_.size(); }
    std::optional<DockItem> sourceItem(qsizetype index) const;

    // A slot between two window tiles of one pinned application snaps to the nearer end of
    // their run (its start on a tie); every other slot stays.
    qsizetype normalizeSlot(qsizetype slot) const;
    // Whether dropping tile `source` at `slot` leaves the profile as it is.
    bool isNoOpMove(qsizetype slot, qsizetype source) const;
    // The index in `pinnedItems` to insert before so that a new item lands at `slot`.
    qsizetype configInsertionIndex(const QList<DockItem>& pinnedItems, qsizetype slot) const;

private:
    // The pinned item id a window tile stands for; none for any other tile.
    std::optional<QString> windowTileItem(qsizetype index) const;

    const QList<DockIconModel>& icons_;
};

}  // namespace varomint
