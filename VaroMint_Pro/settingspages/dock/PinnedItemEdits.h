#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

namespace varomint {

class DockSettingsPage;

// The dock page's edits of the selected profile's pinned list and its app groups. Keeps no
// state: each call reads the page's configuration, builds the whole new list and writes it back
// once. Edits do nothing while the page has no profile with its selected id, so no log line or
// selection claims a change the store dropped. [main]
class PinnedItemEdits {
public:
    explicit PinnedItemEdits(DockSettingsPage& page);

    // The pinned list as the editor shows it: everything but the zone boundaries, in order.
    QList<DockItem> listedPinnedItems() const;
    // Offsets into listedPinnedItems(); those outside it are ignored. The moved items keep their
    // order and stand before the listed item at `destinationOffset` (at the very end of the
    // pinned list for the count or beyond), so crossing a boundary's place changes zone.
    void movePinnedItems(const QList<qsizetype>& sourceOffsets, qsizetype destinationOffset);
    DockConfiguration::AppKeyLocation appKeyLocation(const QString& appKey) const;
    // Adds apps, folders, files, links and groups not yet pinned at the top level (by id, and
    // apps also by key) to the end of the centre zone.
    void appendPinnedItems(const QList<DockItem>& items);

    // Gathers the chosen items' apps into the first group that already holds one of them, else
    // into a new "App Group" at the end of the centre zone; selects that group. This and
    // moveAppIntoGroup move the shown list's rows on a spring; the other group edits do not.
    void addAppGroup(const QList<DockItem>& items);
    // Adds the items' apps the group does not hold yet; they stay where else they are pinned.
    void addItemsToGroup(const QList<DockItem>& items, const DockItem& group);
    // Moves the app out of wherever it is pinned into the group and selects the group; groups
    // left empty go, with their custom icon files once nothing refers to them.
    void moveAppIntoGroup(const QString& appKey, const DockItem& group);
    // Puts the group's members in its place, in one write, and selects the first of them.
    void ungroupAppGroup(const DockItem& group);
    // A group losing its last member goes, and the selection with it.
    void removeItemFromGroup(const DockItem& member, const DockItem& group);
    // Offsets into the group's members; out-of-range ones are ignored.
    void moveGroupMembers(const DockItem& group, const QList<qsizetype>& offsets, qsizetype destination);
    void removeGroupMembers(const DockItem& group, const QList<qsizetype>& offsets);

private:
    DockSettingsPage& page_;
};

}  // namespace varomint
