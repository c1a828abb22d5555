#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settingsvalues/DrawerAppSortOrder.h"

#include <QList>

namespace varomint {

// Which applications the control panel drawer lists: the user's own "drawerApps" as stored, or,
// while that is empty, every application pinned in any profile. Pure functions of their inputs.
class DrawerAppList {
public:
    DrawerAppList() = delete;

    // The apps in display order: `stored` unchanged when it holds any, else appsFromProfiles;
    // sorted by display name, stable and case-insensitive, for `alphabetical`.
    static QList<DockItem> displayedApps(const QList<DockItem>& stored, DrawerAppSortOrder order,
                                         const QList<DockProfile>& profiles);
    // The app items and ".app" file items pinned in the profiles (enabled or not, groups not
    // entered), one per identity at its first position; a later copy with a custom icon takes
    // the place of a first one without.
    static QList<DockItem> appsFromProfiles(const QList<DockProfile>& profiles);
    // `stored` without every entry of the item's identity, the others in order.
    static QList<DockItem> removing(const QList<DockItem>& stored, const DockItem& item);
};

}  // namespace varomint
