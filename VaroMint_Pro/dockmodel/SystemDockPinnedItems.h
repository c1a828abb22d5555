#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/AppProcess.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The system Dock's pinned applications, folders, files and web links, read from the Dock's
// preference file for the profile import and the set-up flow. Shares no mutable state, so it
// may run on any thread.
class SystemDockPinnedItems {
public:
    explicit SystemDockPinnedItems(platform::Platform& platform);

    // In Dock order: Finder first when the workspace knows it, the pinned applications, then,
    // when there are any, a separator and the tiles after the Dock's divider.
    QList<DockItem> readPinnedItems() const;
    // The pinned items for replacing a profile's: without the Dock's preference file, the
    // launchers of the desktop's own dock or panel (DesktopDockLaunchers); an error when neither
    // gives any, since the items offered then (Finder alone) would empty the profile.
    [[nodiscard]] platform::Result<QList<DockItem>> importablePinnedItems() const;

    // "<home>/Library/Preferences/com.apple.dock.plist" as a dictionary; none when it is missing,
    // unreadable or not a dictionary.
    std::optional<platform::ValueMap> loadDockPreferenceFile() const;
    QList<AppProcess> readPersistentApps(const std::optional<platform::ValueMap>& dictionary) const;
    QList<DockItem> readPersistentOthers(const std::optional<platform::ValueMap>& dictionary) const;
    std::optional<AppProcess> appFromTile(const platform::Value& tile) const;
    static std::optional<DockItem> itemFromTile(const platform::Value& tile);

private:
    platform::Platform& platform_;
};

}  // namespace varomint
